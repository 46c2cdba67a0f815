#include "editor/editor_test.h"
#include "editor/sprites/dx_sprite_engine.h"
#include "editor/sprites/image_sprite.h"
#include "platform/graphics/dx_draw.h"
#include "platform/graphics/image_list.h"

namespace karto {
namespace {

using testing::ElementsAre;

// Two 4 x 4 patterns: the left half of pattern 0 has pixel value 1, all of pattern 1 has 2.
TPictureCollectionItem TwoPatterns() {
  TDirectDrawSurface picture(8, 4);
  picture.FillRect({0, 0, 2, 4}, 1);
  picture.FillRect({4, 0, 8, 4}, 2);
  TPictureCollectionItem item("two", 4, 4, true, 0);
  item.SetPicture(picture);
  return item;
}

class EditorSprites : public testing::Test {
 protected:
  EditorSprites() { Engine.SetSurface(&Surface); }

  TImageSprite& AddImage(TSprite& parent, int pattern, int x = 0) {
    auto& sprite = parent.AddChild<TImageSprite>();
    sprite.SetImage(Item);
    sprite.AnimPos = pattern;
    sprite.X = x;
    return sprite;
  }

  TPictureCollectionItem Item = TwoPatterns();
  TDirectDrawSurface Surface{16, 8};
  TSpriteEngine Engine;
};

TEST_F(EditorSprites, DrawInZOrderWithTheNewestOfEqualsBeneath) {
  AddImage(Engine, 0);
  auto& newer = AddImage(Engine, 1);
  AddImage(Engine, 1, 16);  // only touches the surface
  Engine.Draw();
  EXPECT_EQ(Surface.Pixel(0, 0), 1);
  EXPECT_EQ(Engine.AllCount(), 3);
  EXPECT_EQ(Engine.DrawCount(), 2);
  newer.SetZ(1);
  Engine.Draw();
  EXPECT_EQ(Surface.Pixel(0, 0), 2);
}

TEST_F(EditorSprites, AParentHidesAndStopsItsChildren) {
  auto& parent = Engine.AddChild<TSprite>();
  EXPECT_THROW(parent.Items(0), ESpriteError);
  auto& child = AddImage(parent, 0);
  child.AnimSpeed = 1;
  parent.Visible = parent.Movable = false;
  Engine.Move(1);
  Engine.Draw();
  EXPECT_EQ(child.AnimPos, 0);
  EXPECT_EQ(Engine.DrawCount(), 0);
}

TEST_F(EditorSprites, KilledSpritesStayUntilTheEngineFreesThem) {
  auto& parent = Engine.AddChild<TSprite>();
  auto& child = AddImage(parent, 0);
  auto& survivor = AddImage(Engine, 1);
  // The child goes with its parent, and must leave the list on its way.
  child.Kill();
  parent.Kill();
  parent.Kill();
  Engine.Draw();
  EXPECT_EQ(Engine.DrawCount(), 2);
  Engine.Dead();
  EXPECT_EQ(Engine.AllCount(), 1);
  ASSERT_EQ(Engine.Count(), 1);
  EXPECT_EQ(&Engine.Items(0), &survivor);
  Engine.Kill();
  Engine.Dead();
  EXPECT_EQ(Engine.Count(), 1);
}

TEST_F(EditorSprites, TheTreeDrawsOnTheDisplayWhileItIsInitialised) {
  TSpriteEngine engine;
  auto display = std::make_unique<TDXDraw>();
  display->Initialize();
  TDXSpriteEngine component(engine);
  component.SetDXDraw(display.get());
  EXPECT_EQ(engine.Surface(), &display->Surface());
  EXPECT_EQ(engine.SurfaceRect(), (TRect{0, 0, 640, 480}));
  display->Finalize();
  EXPECT_EQ(engine.Surface(), nullptr);
  display->Initialize();
  EXPECT_EQ(engine.Surface(), &display->Surface());
  display.reset();
  EXPECT_EQ(component.DXDraw(), nullptr);
  EXPECT_EQ(engine.Surface(), nullptr);
}

TEST_F(EditorSprites, AnAnimationLoopsOrStopsAtItsLastPattern) {
  auto& looped = AddImage(Engine, 0);
  auto& once = AddImage(Engine, 0);
  looped.AnimLooped = true;
  looped.AnimSpeed = once.AnimSpeed = 0.25;
  Engine.Move(10);
  EXPECT_EQ(looped.AnimPos, 0.5);
  EXPECT_EQ(once.AnimPos, 1);
  EXPECT_EQ(once.AnimSpeed, 0);
}

TEST_F(EditorSprites, ALayerReportsOnlyRealChangesInsideItself) {
  TBackgroundSprite layer;
  layer.SetMapSize(3, 2);
  std::vector<TPoint> changes;
  layer.OnChange = [&](int x, int y) { changes.push_back({x, y}); };
  layer.SetChip(0, 0, 0);
  layer.SetChip(3, 0, 7);
  layer.SetChipQuiet(1, 0, 7);
  layer.SetChip(2, 1, 7);
  EXPECT_THAT(changes, ElementsAre(TPoint{2, 1}));
  EXPECT_EQ(layer.GetChip(0, 1), 0);
  EXPECT_EQ(layer.GetChip(-1, 1), -1);
  layer.SetMapSize(0, 5);
  EXPECT_EQ(layer.MapHeight(), 0);
}

TEST_F(EditorSprites, TiledSpritesWrapAroundTheSurface) {
  auto& layer = Engine.AddChild<TBackgroundSprite>();
  layer.Image = &Item;
  layer.SetMapSize(2, 1);
  layer.SetChip(0, 0, -1);
  layer.SetChip(1, 0, 1);
  layer.X = 2;
  layer.Tile = true;
  Engine.Draw();
  EXPECT_THAT((std::array{Surface.Pixel(1, 7), Surface.Pixel(2, 7), Surface.Pixel(14, 7)}),
              ElementsAre(2, 0, 2));

  auto& image = AddImage(Engine, 0, 18);
  image.Tile = true;
  EXPECT_EQ(image.GetBoundsRect().Left, -2);
}

TEST_F(EditorSprites, CollisionsHeedPixelsAndSolidCells) {
  auto& half = AddImage(Engine, 0);
  auto& full = AddImage(Engine, 1, 2);
  EXPECT_TRUE(half.TestCollision(full));
  half.PixelCheck = true;
  EXPECT_FALSE(half.TestCollision(full));
  full.X = 1;
  EXPECT_TRUE(half.TestCollision(full));

  auto& layer = Engine.AddChild<TBackgroundSprite>();
  layer.Image = &Item;
  layer.SetMapSize(2, 1);
  layer.SetCollisionMap(0, 0, false);
  EXPECT_FALSE(layer.TestCollision(half));
  EXPECT_TRUE(layer.TestCollision(full));
}

}  // namespace
}  // namespace karto
