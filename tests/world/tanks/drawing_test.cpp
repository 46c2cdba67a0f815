#include "world/tanks/tank_fixture.h"

namespace tarnvik {
namespace {

// Plain black ground, restored wherever the engine reports a change.
class TankDrawing : public TTankFixture {
 protected:
  void Repaint() {
    World.Engine.PrepareDraw();
    for (int i = 0; i < World.Engine.DrawRects.Count(); ++i)
      Surface.FillRect(World.Engine.DrawRects.GetRect(i), 0);
    for (TTankSprite* tank : State.TankList()) tank->Draw();
    World.Engine.DrawRects.Clear();
  }

  int PaintedPixels() const {
    return static_cast<int>(std::count(Surface.Row(0), Surface.Row(Surface.Height()), BlankPixel));
  }
};

TEST_F(TankDrawing, TheOverlayLeavesNoTrail) {
  TTankSprite& tank = Player();
  for (const auto& [armour, overhang] :
       {std::pair{TArmour::Shield, 4}, {TArmour::MemoryOfSea, 2}, {TArmour::None, 0}}) {
    tank.SetArmour(armour);
    for (const TCommand command : {TCommand::Up, TCommand::Right, TCommand::Down, TCommand::Left}) {
      // The first frame turns the tank on the spot, where nothing else repaints its surroundings.
      tank.Speed = 0;
      for (int i = 0; i < 8; ++i) {
        tank.Control(command);
        if (i > 0) Move();
        Repaint();
        ASSERT_EQ(PaintedPixels(), TankSize * (TankSize + overhang));
      }
    }
  }
}

TEST_F(TankDrawing, AStandingTankBlinksAwayItsInvincibilityAndStaysVisible) {
  TTankSprite& tank = Player();
  // Odd and even numbers of frames, so that a blink starts from either phase.
  for (const int frames : {20, 21, 20, 21}) {
    tank.SetInvincible(frames * StepTime + 1);
    tank.Flash = frames == 20;
    for (int i = 0; i < frames; ++i) {
      const bool wasShown = tank.IsShown();
      Move();
      Repaint();
      ASSERT_NE(tank.IsShown(), wasShown);
      ASSERT_EQ(PaintedPixels() > 0, tank.IsShown());
    }
    Move();
    Repaint();
    EXPECT_EQ(PaintedPixels(), TankSize * TankSize);
  }
}

TEST_F(TankDrawing, AHitFlashesForAQuarterOfASecond) {
  TEnemyTank& tank = Enemy(12);
  tank.Hit(1, 1);
  for (int i = 0; i < 12; ++i) {
    Move();
    Repaint();
    EXPECT_EQ(tank.GetDrawFrame(), i % 2 == 0 ? 4 * LookCount + 16 : 16);
  }
  Repaint();
  Move();
  EXPECT_EQ(tank.GetDrawFrame(), 16);
}

TEST_F(TankDrawing, TheOverlayFollowsArmourAndDirection) {
  TTankSprite& tank = Player();
  EXPECT_FALSE(tank.GetOverlayRecord());
  tank.SetDirection(TDirection::Right);
  const std::pair<TArmour, std::array<int, 3>> cases[] = {{TArmour::Amphibious, {143, 144, 1}},
                                                          {TArmour::AntiSkid, {143, 144, 5}},
                                                          {TArmour::Shield, {148, 144, 9}},
                                                          {TArmour::MemoryOfSea, {142, 144, 14}}};
  for (const auto& [armour, expected] : cases) {
    tank.SetArmour(armour);
    Move(20);
    const TOverlayRecord overlay = tank.GetOverlayRecord().value();
    EXPECT_EQ((std::array{overlay.X, overlay.Y, overlay.Frame}), expected);
  }
}

TEST_F(TankDrawing, NothingBlanksTheExplosion) {
  TTankSprite& tank = Player(2);
  tank.SetDirection(TDirection::Down);
  tank.SetLife(0);
  EXPECT_EQ(tank.GetDrawFrame(), 0);
  tank.SetDirection(TDirection::Left);
  Repaint();
  EXPECT_EQ(Surface.Pixel(136, 136), BlankPixel);
  EXPECT_EQ(Surface.Pixel(183, 183), BlankPixel);
}

}  // namespace
}  // namespace tarnvik
