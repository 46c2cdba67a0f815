#include <gmock/gmock.h>

#include <set>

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

// A cell whose mine gives way to one of another level between two frames of the host keeps its place in the
// animation only as far as the new level's row reaches: a weaker mine shows at most its resting picture,
// the strongest fades in and loops on.
TEST(MineClient, AMineOfAnotherLevelOnTheSameCellStaysInItsOwnRow) {
  for (int from = 0; from <= 3; ++from) {
    // Each of these leaves the strongest mine at another picture of its loop.
    for (const int looped : {0, 500, 1000, 1500}) {
      for (int to = 0; to <= 3; ++to) {
        SCOPED_TRACE(testing::Message() << "level " << from << " after " << looped << " ms, then " << to);
        TTestWorld world({.Seed = 1, .FireLayers = true});
        TMineClient& mines = world.Add<TMineClient>();
        mines.SetState(5, 5, from);
        mines.DoMove(300);
        mines.DoMove(looped);
        mines.SetState(5, 5, to);
        const int first = 4 * to;
        const int last = to < 3 ? first + 3 : first + 7;
        std::set<int> shown;
        for (int frame = 0; frame < 60; ++frame) {
          ASSERT_GE(mines.CellFrame(5, 5), first);
          ASSERT_LE(mines.CellFrame(5, 5), last);
          shown.insert(mines.CellFrame(5, 5));
          mines.DoMove(100);
        }
        if (to < 3) {
          EXPECT_EQ(mines.CellFrame(5, 5), last) << "at rest";
        } else {
          EXPECT_THAT(shown, testing::IsSupersetOf({first + 4, first + 5, first + 6, first + 7}))
              << "looping";
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarnvik
