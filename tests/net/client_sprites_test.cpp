#include <gmock/gmock.h>

#include "net/client_sprites.h"
#include "world/test_world.h"

namespace tarnvik {
namespace {

// However long the host's frames are, a mine shows only pictures of its own level: its four, or for the
// strongest level the eight of its block.
TEST(MineClient, LongFramesKeepEveryLevelInItsOwnRow) {
  const int frameLengths[] = {20, 140, 290, 1000, 65535};
  for (const int frameLength : frameLengths) {
    for (int level = 0; level <= 3; ++level) {
      TTestWorld world({.Seed = 1, .FireLayers = true});
      TMineClient& mines = world.Add<TMineClient>();
      mines.SetState(5, 5, level);
      const int first = 4 * level;
      const int last = level < 3 ? first + 3 : first + 7;
      for (int frame = 1; frame <= 40; ++frame) {
        mines.DoMove(frameLength);
        ASSERT_GE(mines.CellFrame(5, 5), first) << "level " << level << ", frames of " << frameLength;
        ASSERT_LE(mines.CellFrame(5, 5), last) << "level " << level << ", frames of " << frameLength;
      }
      if (level < 3) {
        EXPECT_EQ(mines.CellFrame(5, 5), last) << "at rest on the row's last picture";
      }
    }
  }
}

}  // namespace
}  // namespace tarnvik
