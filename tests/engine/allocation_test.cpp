// Moving, testing and drawing run several times a frame over the whole tree, so they must not allocate. This
// program replaces the global allocation functions to count every allocation that passes through them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/chips_sprite.h"
#include "engine/image_sprite.h"
#include "engine/sprite_engine.h"

namespace {

std::atomic<long> Allocations{0};

void* Allocate(std::size_t size) {
  ++Allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++Allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++Allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace tarnvik {
namespace {

// Runs `calls` and gives the number of allocations made meanwhile.
template <class TCalls>
long AllocationsIn(TCalls calls) {
  const long before = Allocations;
  calls();
  return Allocations - before;
}

// Touches another sprite on every hit, as shots and tanks do.
struct TBumper : TImageSprite {
  using TImageSprite::TImageSprite;
  void DoCollision(TSprite& other, bool& /*done*/) override { other.Alpha = 100 + Hits++ % 100; }
  void DoMove(int moveCount) override {
    TImageSprite::DoMove(moveCount);
    X += 1.5;
    Angle += 3;
  }
  int Hits = 0;
};

TEST(Allocation, MovingTestingAndDrawingAllocateNothing) {
  TDirectDrawSurface screen(160, 120), cache(160, 120), back(24, 24), picture(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x)
      picture.Row(y)[x] = static_cast<TPixel>((x * 7 + y * 131) % 5 == 0 ? 0 : x * y);
  }
  TPictureCollectionItem image("sheet", 16, 16, true, 0);
  image.SetPicture(picture);

  TSpriteEngine engine;
  engine.X = engine.Y = -16;
  engine.SetSurface(&screen);
  engine.DrawRects.Bounds = screen.ClientRect();
  engine.DrawRects.MinMergeArea = 1024;
  auto& ground = engine.Add<TChipsSprite>();
  auto& walls = engine.Add<TChipsSprite>();
  for (TChipsSprite* map : {&ground, &walls}) {
    map->ChipWidth = map->ChipHeight = 16;
    map->SetMapSize(12, 10, 2);
    map->SetLayerImage(0, &image);
    map->SetLayerImage(1, &image);
    map->SetLayerAlpha(1, 120);
    map->Fill(3);
  }
  ground.SetZ(-3);
  ground.BackSurface = &back;
  ground.CacheSurface = &cache;
  ground.Refresh();
  walls.SetZ(8);

  for (int i = 0; i < 24; ++i) {
    TImageSprite& sprite = i % 3 == 0 ? engine.Add<TBumper>() : engine.Add<TImageSprite>();
    sprite.SetImage(image);
    sprite.X = i * 7 % 150;
    sprite.Y = i * 11 % 110;
    sprite.AnimSpeed = 0.01;
    sprite.AnimLooped = true;
    sprite.Effects = i % 2 == 0;
    sprite.Additive = i % 4 == 0;
    sprite.PixelCheck = i % 5 == 0;
    sprite.Alpha = 90 + i * 7;
    sprite.Angle = i * 19;
    sprite.Add<TImageSprite>().SetImage(image);
  }

  for (int frame = 0; frame < 30; ++frame) {
    walls.SetChip(frame % 12, frame % 10, frame % 5 - 1);
    ground.UpdateTiles();
    walls.UpdateTiles();
    EXPECT_EQ(AllocationsIn([&] { engine.Move(20); }), 0) << "frame " << frame;
    long hits = 0;
    EXPECT_EQ(AllocationsIn([&] {
                for (int i = 0; i < engine.Count(); ++i) hits += engine.Items(i).Collision();
              }),
              0)
        << "frame " << frame;
    EXPECT_GT(hits, 0);
    engine.Dead();
    engine.PrepareDraw();
    EXPECT_EQ(AllocationsIn([&] { engine.Draw(); }), 0) << "frame " << frame;
    EXPECT_GT(engine.DrawCount(), 10);
    engine.DrawRects.Clear();
  }
  // The counting itself works.
  EXPECT_GT(AllocationsIn([] { delete new int(1); }), 0);
}

}  // namespace
}  // namespace tarnvik
