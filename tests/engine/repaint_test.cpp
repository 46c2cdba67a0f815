#include <gtest/gtest.h>

#include <cstdlib>

#include "base/random.h"
#include "engine/chips_sprite.h"
#include "engine/image_sprite.h"
#include "engine/sprite_engine.h"

namespace tarnvik {
namespace {

constexpr int ScreenWidth = 192, ScreenHeight = 128;
constexpr int DefaultSeedCount = 200;

TDirectDrawSurface Noise(int width, int height, std::uint64_t seed) {
  TRandom random(seed);
  TDirectDrawSurface noise(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) noise.Row(y)[x] = random(4) == 0 ? 0 : static_cast<TPixel>(random(65536));
  }
  return noise;
}

// Sprites that move, fade, turn and die between two changing maps. The seed decides all that happens.
class TScene {
 public:
  explicit TScene(int seed) : FRandom(seed) {
    for (int i = 0; i < 2; ++i) FImages[i].SetPicture(Noise(64, 32, i));
    Engine.X = Engine.Y = -16;
    Engine.DrawRects.Bounds = Pages[0].ClientRect();
    Engine.DrawRects.MinMergeArea = 1024;
    for (TChipsSprite* map : {&Ground, &FWalls}) {
      map->ChipWidth = map->ChipHeight = 16;
      map->SetMapSize(14, 10, map == &Ground ? 2 : 1);
      map->SetLayerImage(0, &FImages[0]);
      map->Fill(-1);
    }
    Ground.SetLayerImage(1, &FImages[1]);
    Ground.SetLayerAlpha(1, 160);
    Ground.SetZ(-3);
    Ground.BackOrigin = {16, 16};
    Ground.BackSurface = &FBackground;
    Ground.CacheSurface = &FCache;
    Ground.Refresh();
    FWalls.SetZ(8);
  }

  void Step() {
    if (FRandom(3) == 0) Spawn();
    for (const auto& sprite : FSprites) {
      if (sprite && !sprite->IsDead()) Disturb(*sprite);
    }
    TChipsSprite& map = FRandom(2) == 0 ? Ground : FWalls;
    map.SetLayer(FRandom(2));
    // Half of the changes flip one cell back and forth, which a page may see only every other time.
    const TPoint cell = FRandom(2) == 0 ? TPoint{3, 3} : TPoint{FRandom(14), FRandom(10)};
    map.SetChip(cell.X, cell.Y, FRandom(3) - 1);
    Ground.UpdateTiles();
    FWalls.UpdateTiles();
    Engine.Move(20);
    Engine.Dead();
  }

  std::array<TDirectDrawSurface, 2> Pages{{{ScreenWidth, ScreenHeight}, {ScreenWidth, ScreenHeight}}};
  TSpriteEngine Engine;
  TChipsSprite& Ground = Engine.Add<TChipsSprite>();

 private:
  void Spawn() {
    const bool child = !FSprites.empty() && FSprites.back() && FRandom(5) == 0;
    auto& sprite = (child ? static_cast<TSprite&>(*FSprites.back()) : Engine).Add<TImageSprite>();
    sprite.SetImage(FImages[0]);
    sprite.X = FRandom(child ? 30 : ScreenWidth + 32);
    sprite.Y = FRandom(child ? 30 : ScreenHeight + 32);
    sprite.Effects = FRandom(2) == 0;
    sprite.Additive = FRandom(4) == 0;
    sprite.AnimLooped = true;
    sprite.AnimSpeed = FRandom(2) * 0.004;
    FSprites.emplace_back(&sprite);
  }

  void Disturb(TImageSprite& sprite) {
    switch (FRandom(40)) {
      case 0:
        sprite.Dead();
        break;
      case 1:
        sprite.X += FRandom(21) - 10.5;
        break;
      case 2:
        sprite.Y += FRandom(21) - 10.5;
        break;
      case 3:
        sprite.Alpha = FRandom(257);
        break;
      case 4:
        sprite.Angle = FRandom(600) - 300;
        break;
      case 5:
        sprite.Width = 4 + FRandom(50);
        break;
      case 6:
        sprite.Visible = !sprite.Visible;
        break;
      case 7:
        sprite.SetZ(FRandom(12));
        break;
      case 8:
        sprite.Image = &FImages[FRandom(2)];
        break;
      case 9:
        sprite.Height = 4 + FRandom(50);
        break;
      default:
        break;
    }
  }

  TRandom FRandom;
  TChipsSprite& FWalls = Engine.Add<TChipsSprite>();
  std::array<TPictureCollectionItem, 2> FImages{{{"a", 16, 16, true, 0}, {"b", 16, 16, true, 0}}};
  TDirectDrawSurface FBackground = Noise(50, 37, 9);
  TDirectDrawSurface FCache{ScreenWidth, ScreenHeight};
  std::vector<TSpriteRef<TImageSprite>> FSprites;
};

// TARNVIK_REPAINT_SEEDS runs more scenes than the default.
int SeedCount() {
  const char* text = std::getenv("TARNVIK_REPAINT_SEEDS");
  return text && *text ? std::atoi(text) : DefaultSeedCount;
}

TEST(Repaint, EveryPartialFrameEqualsTheFullOne) {
  for (int seed = 0, seeds = SeedCount(); seed < seeds; ++seed) {
    const int pages = 1 + seed % 2;
    TScene partial(seed), full(seed);
    full.Engine.SetSurface(&full.Pages[0]);
    int partialFrames = 0;
    for (int frame = 0; frame < 250; ++frame) {
      TSpriteEngine& engine = partial.Engine;
      engine.DrawPage = frame % pages;
      engine.SetSurface(&partial.Pages[engine.DrawPage]);
      partial.Step();
      engine.PrepareDraw();
      engine.Draw();
      partialFrames += engine.DrawRects.Rects() != std::vector{engine.DrawRects.Bounds};
      engine.DrawRects.Clear();

      full.Step();
      full.Ground.Refresh();
      full.Engine.Draw();
      ASSERT_TRUE(*engine.Surface() == full.Pages[0]) << "seed " << seed << ", frame " << frame;
    }
    EXPECT_GT(partialFrames, 200);
  }
}

// One sprite over a background, on a page that keeps whatever it was last given.
struct TStill {
  TStill(int pictureSize, bool transparent) : Image("a", 0, 0, transparent, 0) {
    Image.SetPicture(Noise(pictureSize, pictureSize, 3));
    Engine.SetSurface(&Page);
    Engine.DrawRects.Bounds = Page.ClientRect();
    Ground.ChipWidth = Ground.ChipHeight = 16;
    Ground.SetMapSize(4, 4, 1);
    Ground.Fill(-1);
    Ground.SetZ(-3);
    Ground.BackSurface = &Background;
    Ground.CacheSurface = &Cache;
    Ground.Refresh();
    Sprite.SetImage(Image);
  }

  void Draw(bool partial) {
    if (partial) {
      Engine.PrepareDraw();
    } else {
      Ground.Refresh();
    }
    Engine.Draw();
    Engine.DrawRects.Clear();
  }

  TPictureCollectionItem Image;
  TDirectDrawSurface Page{64, 64};
  TDirectDrawSurface Cache{64, 64};
  TDirectDrawSurface Background = Noise(64, 64, 4);
  TSpriteEngine Engine;
  TChipsSprite& Ground = Engine.Add<TChipsSprite>();
  TImageSprite& Sprite = Engine.Add<TImageSprite>();
};

// The same scene twice, repainted in part and in full.
struct TStills {
  explicit TStills(int pictureSize = 16, bool transparent = true)
      : Partial(pictureSize, transparent), Full(pictureSize, transparent) {}

  // True when both pages are alike after the change.
  template <class TChange>
  bool Draw(TChange change) {
    for (TStill* scene : {&Partial, &Full}) {
      change(scene->Sprite);
      scene->Draw(scene == &Partial);
    }
    return Partial.Page == Full.Page;
  }

  // The map repaints in full for the first few frames after it was set up.
  void Settle() {
    for (int i = 0; i < 3; ++i) Draw([](TImageSprite&) {});
  }

  TStill Partial;
  TStill Full;
};

// Each change leaves the rectangle that the sprite last painted as it was, yet changes what it paints.
TEST(Repaint, AChangeInsideTheSameRectangleStillRepaints) {
  struct TCase {
    const char* Name;
    TRect Box;
    int Angle;
    TPoint NewSize;
  };
  const TCase cases[] = {
      {"a turned sprite grows wider", Bounds(40, 40, 19, 16), 32, {20, 16}},
      {"a turned sprite grows taller", Bounds(40, 40, 16, 19), 32, {16, 20}},
      {"the box leaves the screen at the left, the picture does not", Bounds(-15, 30, 16, 16), 0, {15, 16}},
      {"the box leaves the screen at the top, the picture does not", Bounds(30, -15, 16, 16), 0, {16, 15}},
  };
  for (const TCase& c : cases) {
    TStills stills;
    stills.Draw([&](TImageSprite& sprite) {
      sprite.X = c.Box.Left;
      sprite.Y = c.Box.Top;
      sprite.Width = c.Box.Width();
      sprite.Height = c.Box.Height();
      sprite.Effects = c.Angle != 0;
      sprite.Angle = c.Angle;
    });
    stills.Settle();
    EXPECT_TRUE(stills.Draw([&](TImageSprite& sprite) {
      sprite.Width = c.NewSize.X;
      sprite.Height = c.NewSize.Y;
    })) << c.Name;
  }
}

// An opaque picture turned by every angle in turn and moved a little each time, always wholly on the page:
// the page shows the whole turn over the background, and a partial repaint leaves none of the last one.
TEST(Repaint, ATurnedSpriteIsDrawnWholeAndLeavesNoTrail) {
  TStills stills(32, false);
  stills.Draw([](TImageSprite& sprite) { sprite.Effects = true; });
  stills.Settle();
  for (int angle = 1; angle < 256; ++angle) {
    const bool alike = stills.Draw([&](TImageSprite& sprite) {
      sprite.Angle = angle;
      sprite.X = 10 + angle % 7;
      sprite.Y = 12 + angle % 5;
    });
    const TStill& full = stills.Full;
    TDirectDrawSurface whole = full.Cache;
    const TRect box = full.Sprite.TSprite::GetBoundsRect();
    full.Image.DrawRotate(
        whole, {.X = box.Centre().X, .Y = box.Centre().Y, .Width = 32, .Height = 32, .Angle = angle}, 0);
    int wrong = 0;
    for (int y = 0; y < whole.Height(); ++y) {
      for (int x = 0; x < whole.Width(); ++x) wrong += whole.Pixel(x, y) != full.Page.Pixel(x, y);
    }
    EXPECT_EQ(wrong, 0) << "angle " << angle;
    EXPECT_TRUE(alike) << "angle " << angle;
  }
}

}  // namespace
}  // namespace tarnvik
