#include <gmock/gmock.h>

#include "world/animation/roll_num_sprite.h"
#include "world/world_fixture.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;

class KeyFrameTest : public TWorldFixture {
 protected:
  // The box around all that is painted when the sprite draws itself on a clean surface.
  TRect Painted(TSprite& sprite) {
    Surface.Fill(0);
    sprite.NeedRedraw = true;
    sprite.DoDraw();
    TRect box{Surface.Width(), Surface.Height(), 0, 0};
    for (int y = 0; y < Surface.Height(); ++y) {
      for (int x = 0; x < Surface.Width(); ++x) {
        if (Surface.Pixel(x, y) != 0) box = RectUnion(box, Bounds(x, y, 1, 1));
      }
    }
    return box;
  }
};

TEST_F(KeyFrameTest, TimeLeftOverRunsOnIntoTheNextFrame) {
  auto& sprite = Add<TAutoSprite>();
  std::vector<double> reachedAt;
  const auto note = [&](TAutoSprite& sender) { reachedAt.push_back(sender.X); };
  sprite.AddKeyFrame({.X = 100, .Duration = 5, .OnReached = note});
  sprite.AddKeyFrame({.X = 135, .Duration = 35, .OnReached = note});
  sprite.AddKeyFrame({.X = 7, .Duration = 0, .OnReached = &TAutoSprite::RemoveSelf});
  Move();
  EXPECT_DOUBLE_EQ(sprite.X, 115);
  Move();
  EXPECT_THAT(reachedAt, ElementsAre(100, 135));
  EXPECT_FALSE(sprite.IsDead());
  Move();
  EXPECT_TRUE(sprite.IsDead());
}

TEST_F(KeyFrameTest, WholeValuesRoundHalvesToEven) {
  auto& sprite = Add<TAutoSprite>();
  sprite.Width = 10;
  sprite.Height = 10;
  sprite.AddKeyFrame({.Width = 11, .Height = 13, .Angle = -64, .Alpha = 55, .Duration = 40});
  Move();
  EXPECT_THAT((std::array{sprite.Width, sprite.Height, sprite.Angle, sprite.Alpha}),
              ElementsAre(10, 12, -32, 155));
  Move();
  EXPECT_THAT((std::array{sprite.Width, sprite.Height, sprite.Angle, sprite.Alpha}),
              ElementsAre(11, 13, -64, 55));
}

TEST_F(KeyFrameTest, ACallbackMayClearTheScriptAndThenItIsDoneOnEveryMove) {
  auto& sprite = Add<TAutoSprite>();
  int done = 0;
  sprite.OnFramesDone = [&](TAutoSprite&) { ++done; };
  sprite.AddKeyFrame({.Duration = 20, .OnReached = &TAutoSprite::ClearKeyFrames});
  sprite.AddKeyFrame({.X = 50});
  Move(3);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(sprite.X, 0);
}

TEST_F(KeyFrameTest, CodesBeyondTheFontBreakTheLine) {
  auto& text = Add<TStringSprite>();
  text.X = 100;
  text.Y = 50;
  text.SetText(std::string("A\x85") + LineBreak + "C");
  EXPECT_EQ(text.GetBoundsRect(), Bounds(100, 50, 24, 48));
  text.SetImage(World.Image(TImage::Text2));
  text.UseWorld = true;
  EXPECT_EQ(text.GetBoundsRect(), Bounds(84, 34, 8, 48));
}

TEST_F(KeyFrameTest, OnlyANewTextAsksForARepaint) {
  auto& text = Add<TStringSprite>();
  text.SetText("AB");
  const int frame = text.GetDrawFrame();
  text.SetText("AB");
  EXPECT_EQ(text.GetDrawFrame(), frame);
  text.SetText("AC");
  EXPECT_NE(text.GetDrawFrame(), frame);
}

TEST_F(KeyFrameTest, GlyphsArePaintedInTheirCellsAndInsideTheDrawRect) {
  auto& text = Add<TStringSprite>();
  text.X = 100;
  text.Y = 50;
  text.SetText(std::string(" A") + LineBreak + "  B ");
  EXPECT_EQ(Painted(text), Bounds(112, 50, 24, 48));

  text.SetText("AB");
  text.Width = 6;
  text.Height = 12;
  EXPECT_EQ(Painted(text), text.GetDrawRect());
  text.Effects = true;
  EXPECT_EQ(Painted(text), Bounds(100, 50, 12, 12));
  for (text.Angle = 8; text.Angle < 256; text.Angle += 24) {
    EXPECT_TRUE(RectInside(Painted(text), text.GetDrawRect())) << text.Angle;
  }
}

TEST_F(KeyFrameTest, NumbersRollEvenlyHoweverLarge) {
  for (const int target : {1000, 2'000'000'000}) {
    auto& number = Add<TRollNumSprite>();
    number.SetNumber(0);
    EXPECT_EQ(number.Text(), "");
    TKeyFrame frame = number.MakeKeyFrame();
    frame.Number = target;
    number.AddKeyFrame(frame);
    for (int step = 1; step <= 50; ++step) {
      Move();
      ASSERT_EQ(number.Text(), std::to_string(target / 50 * step));
    }
    EXPECT_EQ(number.MakeKeyFrame().Number, target);
  }
}

}  // namespace
}  // namespace tarnvik
