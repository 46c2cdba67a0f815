// What a client draws in place of the host's sprites: the host's record lists, and the mines of the map.
#pragma once

#include "engine/sprite.h"
#include "net/net_records.h"
#include "world/map/grid.h"

namespace tarnvik {

class TMsgClient;
class TWorld;

// Covers the whole surface, so that it is drawn every frame.
class TClientSprite : public TSprite {
 public:
  enum TLayer : std::uint8_t { Background, Foreground };

  TClientSprite(TSprite* parent, TWorld& world, TMsgClient& msgClient, TLayer layer);

  TRect GetBoundsRect() const override;
  void DoDraw() override;
  void DrawRecord(const TSpriteRecord& rec);
  // False for a record that names no picture of the list.
  bool RecordBounds(const TSpriteRecord& rec, int& width, int& height, TRect& rect) const;

 private:
  void DrawText(const TSpriteRecord& rec);

  TWorld& FWorld;
  TMsgClient& FMsgClient;
  TLayer FLayer;
};

// What the client knows of the mine on one cell; no mine there while State is below 0.
struct TMineCell {
  int State = -1;
  int Alpha = 0;
  double AnimPos = 0;
};

class TMineClient : public TSprite {
 public:
  static constexpr double FadeSpeed = 0.01;  // patterns per millisecond
  static constexpr double LoopSpeed = 0.002;

  TMineClient(TSprite* parent, TWorld& world);

  void Clear();
  // A state below 0 takes the mine away.
  void SetState(int x, int y, int state);
  void SetAlpha(int x, int y, int alpha);
  int CellFrame(int x, int y) const;
  int State(int x, int y) const { return FCells.Get(x, y).State; }
  double AnimPos(int x, int y) const { return FCells.Get(x, y).AnimPos; }

  TRect GetBoundsRect() const override;
  void DoMove(int moveCount) override;
  void DoDraw() override;

 private:
  TWorld& FWorld;
  TGrid<TMineCell> FCells;
};

}  // namespace tarnvik
