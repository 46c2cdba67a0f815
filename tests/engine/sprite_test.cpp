#include <gmock/gmock.h>

#include "engine/chips_sprite.h"
#include "engine/dx_sprite_engine.h"
#include "engine/image_sprite.h"
#include "platform/graphics/dx_draw.h"

namespace tarnvik {
namespace {

// Writes its name into a log whenever it moves, paints or is hit.
struct TProbe : TSprite {
  TProbe(TSprite* parent, char name, std::string& log) : TSprite(parent), Name(name), Log(log) {
    Width = Height = 8;
  }
  void DoDraw() override { Log += Name; }
  void DoMove(int) override {
    Log += Name;
    if (Action) Action();
  }
  void DoCollision(TSprite& other, bool&) override {
    Log += static_cast<TProbe&>(other).Name;
    if (Action) Action();
  }

  char Name;
  std::string& Log;
  std::function<void()> Action;
};

struct SpriteTree : testing::Test {
  SpriteTree() { Engine.SetSurface(&Surface); }
  TProbe& Probe(TSprite& parent, char name) { return parent.Add<TProbe>(name, Log); }
  std::string Logged() { return std::exchange(Log, {}); }

  std::string Log;
  TDirectDrawSurface Surface{64, 64};
  TSpriteEngine Engine;
};

TEST_F(SpriteTree, PaintsByZWithTheNewestUnderneath) {
  TProbe& a = Probe(Engine, 'a');
  TProbe& b = Probe(Engine, 'b');
  TProbe& c = Probe(Engine, 'c');
  Probe(b, 'd');
  Engine.Draw();
  EXPECT_EQ(Logged(), "cbda");
  c.SetZ(1);
  a.SetZ(1);
  b.X = 64;
  Engine.Draw();
  EXPECT_EQ(Logged(), "ac");
  EXPECT_EQ(Engine.DrawCount(), 2);
}

TEST_F(SpriteTree, ASpriteAddedDuringAMoveWaitsForTheNextAndADeadSubtreeStandsStill) {
  TProbe& a = Probe(Engine, 'a');
  Probe(a, 'b');
  a.Action = [&] { Probe(Engine, 'n'); };
  Engine.Move(20);
  EXPECT_EQ(Logged(), "ab");
  a.Dead();
  Engine.Move(20);
  EXPECT_EQ(Logged(), "n");
}

TEST_F(SpriteTree, TheThirdSweepFreesASpriteOnceAndClearsReferences) {
  TProbe& parent = Probe(Engine, 'p');
  const TSpriteRef<TProbe> child = &Probe(parent, 'c');
  parent.Dead();
  parent.Dead();
  Engine.Dead();
  child->Dead();
  Engine.Dead();
  EXPECT_TRUE(child);
  Engine.Dead();
  EXPECT_FALSE(child);
  Engine.Dead();
  EXPECT_THAT([&] { Engine.Items(0); }, testing::ThrowsMessage<ESpriteError>(
                                            testing::StrEq("Index of the list exceeds the range. (0)")));
}

TEST_F(SpriteTree, ACollisionThatKillsStopsOnlyTheDescent) {
  TProbe& shot = Probe(Engine, 's');
  Probe(Probe(Engine, 'a'), 'b');
  Probe(Engine, 't').X = 8;
  Probe(Engine, 'u').Collidable = false;
  Probe(Engine, 'c');
  EXPECT_EQ(shot.Collision(), 3);
  EXPECT_EQ(Logged(), "abc");
  shot.Action = [&] { shot.Dead(); };
  EXPECT_EQ(shot.Collision(), 2);
  EXPECT_EQ(Logged(), "ac");
  EXPECT_EQ(shot.Collision(), 0);
}

TEST_F(SpriteTree, FollowsTheDisplaysSurface) {
  TDXSpriteEngine binding(Engine);
  auto display = std::make_unique<TDXDraw>();
  binding.SetDXDraw(display.get());
  EXPECT_EQ(Engine.Surface(), nullptr);
  display->Initialize();
  EXPECT_EQ(Engine.Surface(), &display->Surface());
  display->Finalize();
  EXPECT_EQ(Engine.Surface(), nullptr);
  display->Initialize();
  display.reset();
  EXPECT_EQ(Engine.Surface(), nullptr);
}

TEST(SpriteSides, PlayersStandTogetherAndSoDoTheComputersTanksButANeutralSpriteWithNobody) {
  const struct {
    int A, B;
    bool Same;
  } cases[] = {{1, 2, true}, {2, 2, true}, {0, 0, true}, {0, 1, false}, {-1, -1, false}, {-1, 0, false}};
  for (const auto& c : cases) {
    TSprite a(nullptr), b(nullptr);
    a.Side = c.A;
    b.Side = c.B;
    EXPECT_EQ(SameSide(a, b), c.Same) << c.A << " and " << c.B;
    EXPECT_EQ(SameSide(b, a), c.Same) << c.B << " and " << c.A;
  }
}

TEST(ImageSprite, AnimationsWrapOrStop) {
  struct TCase {
    bool Looped;
    int Count;
    double From, Speed, To, SpeedAfter;
  };
  for (const TCase& c : {TCase{true, 4, 3.5, 0.01, 0.5, 0.01},
                         {true, 4, 0.5, -0.01, 3.5, -0.01},
                         {true, 0, 1, 0.01, 0, 0.01},
                         {false, 6, 5.2, 0.01, 5, 0},
                         {false, 6, 0.5, -0.01, 0, 0}}) {
    TImageSprite sprite(nullptr);
    sprite.AnimLooped = c.Looped;
    sprite.AnimCount = c.Count;
    sprite.AnimPos = c.From;
    sprite.AnimSpeed = c.Speed;
    sprite.Move(100);
    EXPECT_DOUBLE_EQ(sprite.AnimPos, c.To);
    EXPECT_EQ(sprite.AnimSpeed, c.SpeedAfter);
  }
}

TEST(ImageSprite, BoundsGrowWithTheTurn) {
  TImageSprite sprite(nullptr);
  sprite.Width = 32;
  sprite.Height = 16;
  sprite.Effects = true;
  sprite.Angle = 64;
  EXPECT_EQ(sprite.GetBoundsRect(), (TRect{7, -8, 24, 24}));
  sprite.Angle = 128;
  EXPECT_EQ(sprite.GetBoundsRect(), (TRect{0, 0, 32, 16}));
}

TEST_F(SpriteTree, ThePixelTestIgnoresKeyedPixels) {
  TDirectDrawSurface picture(8, 8);
  picture.FillRect({0, 0, 2, 8}, 0xFFFF);
  TPictureCollectionItem bar("bar", 8, 8, true, 0);
  bar.SetPicture(picture);
  auto& a = Engine.Add<TImageSprite>();
  auto& b = Engine.Add<TImageSprite>();
  a.SetImage(bar);
  b.SetImage(bar);
  a.PixelCheck = true;
  b.X = 1;
  EXPECT_EQ(a.Collision(), 1);
  b.X = 2;
  EXPECT_EQ(a.Collision(), 0);
}

TEST_F(SpriteTree, AMapReportsRealChangesOnce) {
  Engine.DrawRects.Bounds = Surface.ClientRect();
  auto& map = Engine.Add<TChipsSprite>();
  map.ChipWidth = map.ChipHeight = 16;
  map.SetMapSize(6, 6, 2);
  int changes = 0;
  map.OnChange = [&](TChipsSprite&, int, int) { ++changes; };
  map.SetLayer(5);
  EXPECT_EQ(map.CurrentLayer(), 1);
  map.SetChip(1, 2, 0xFFFF);
  map.SetChip(1, 2, -1);
  map.SetChip(6, 0, 3);
  map.SetChipQuiet(5, 5, 3);
  EXPECT_EQ(changes, 1);
  map.UpdateTiles();
  EXPECT_THAT(Engine.DrawRects.Rects(), testing::ElementsAre(TRect{16, 32, 32, 48}));
  Engine.DrawRects.Clear();
  map.UpdateTiles();
  EXPECT_EQ(Engine.DrawRects.Count(), 0);
}

TEST_F(SpriteTree, PageStatesReportTheOldAndTheNewPlaceOfAChange) {
  Engine.DrawRects.Bounds = Surface.ClientRect();
  auto& map = Engine.Add<TChipsSprite>();
  map.ChipWidth = map.ChipHeight = 16;
  map.SetMapSize(4, 4, 1);
  TProbe& probe = Probe(Engine, 'p');
  probe.X = probe.Y = 8;
  const auto frame = [&] {
    Engine.PrepareDraw();
    Engine.Draw();
    const std::vector<TRect> dirty = Engine.DrawRects.Rects();
    Engine.DrawRects.Clear();
    return dirty;
  };
  frame();
  EXPECT_THAT(frame(), testing::IsEmpty());
  probe.X = 24;
  EXPECT_THAT(frame(), testing::ElementsAre(TRect{8, 8, 16, 16}, TRect{24, 8, 32, 16}));
  probe.Visible = false;
  EXPECT_THAT(frame(), testing::ElementsAre(TRect{24, 8, 32, 16}));
  EXPECT_THAT(frame(), testing::IsEmpty());

  // Neither a hidden sprite nor one under a hidden parent spreads a dirty rectangle.
  TProbe& parent = Probe(Engine, 'q');
  parent.Visible = false;
  auto& child = parent.Add<TImageSprite>();
  child.Width = child.Height = 20;
  frame();
  map.SetChip(0, 0, 1);
  map.UpdateTiles();
  EXPECT_THAT(frame(), testing::ElementsAre(TRect{0, 0, 16, 16}));

  map.RequestFullRedraw();
  EXPECT_THAT(Engine.DrawRects.Rects(), testing::ElementsAre(Surface.ClientRect()));
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    frames.push_back(map.GetDrawFrame());
    frame();
  }
  EXPECT_THAT(frames, testing::ElementsAre(-2, -1, 0, 0));
  EXPECT_THAT(frame(), testing::IsEmpty());
  Logged();
}

TEST(DrawRect, ClipsDropsAndMerges) {
  using TRects = std::vector<TRect>;
  const std::pair<TRects, TRects> cases[] = {
      {{{-10, -10, 5, 5}, {640, 0, 660, 10}}, {{0, 0, 5, 5}}},
      {{{0, 0, 16, 16}, {0, 16, 16, 32}, {4, 4, 8, 8}}, {{0, 0, 16, 32}}},
      {{{16, 0, 32, 16}, {0, 0, 16, 16}}, {{0, 0, 32, 16}}},
      {{{0, 0, 16, 16}, {0, 0, 32, 32}}, {{0, 0, 32, 32}}},
      {{{100, 100, 140, 140}, {110, 110, 150, 150}}, {{100, 100, 150, 150}}},
      {{{100, 100, 140, 140}, {120, 120, 160, 160}}, {{100, 100, 140, 140}, {120, 120, 160, 160}}},
      {{{0, 0, 21, 21}, {2, 2, 22, 22}}, {{2, 2, 22, 22}, {0, 0, 21, 21}}},
  };
  for (const auto& [added, kept] : cases) {
    TDrawRect list;
    list.Bounds = {0, 0, 640, 480};
    list.MinMergeArea = 1024;
    for (const TRect& rect : added) list.Add(rect);
    EXPECT_EQ(list.Rects(), kept);
  }
}

}  // namespace
}  // namespace tarnvik
