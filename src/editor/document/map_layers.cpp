#include "editor/document/map_layers.h"

#include "stage/chips.h"

namespace karto {

using namespace tarnvik;

namespace {

constexpr int GroundZ = -2;
constexpr int ShadowZ = -1;
constexpr int ObjectZ = 4;

// Named for the walls that cast them.
enum TShadow : int {
  FromCorner = ChipShadow,
  FromLeft,
  FromLeftAndCorner,
  FromAbove,
  FromAboveAndCorner,
  FromAboveAndLeft,
  FromRightHalfAbove,
  FromLeftHalfAbove,
};

constexpr bool IsHalf(int chip, int half) {
  return chip == half || chip == half + 1;
}
constexpr bool CastsDown(int chip) {
  return IsFullWall(chip) || IsHalf(chip, ChipHalfBrickBottom);
}
constexpr bool CastsRight(int chip) {
  return IsFullWall(chip) || IsHalf(chip, ChipHalfBrickRight);
}
constexpr bool HidesShadow(int chip) {
  return (chip >= 0 && chip < ChipBurntTrees) || IsFullWall(chip) || IsHalf(chip, ChipHalfBrickTop);
}

constexpr int ShadowOn(int self, int up, int left, int diagonal) {
  if (HidesShadow(self)) return ChipNone;
  if (IsHalf(up, ChipHalfBrickLeft) || up == ChipQuarterBrickBottomLeft) return FromLeftHalfAbove;
  if (IsHalf(up, ChipHalfBrickRight) || up == ChipQuarterBrickBottomRight) return FromRightHalfAbove;
  const bool corner = CastsDown(diagonal) || CastsRight(diagonal);
  if (CastsDown(up)) {
    if (CastsRight(left)) return FromAboveAndLeft;
    return corner ? FromAboveAndCorner : FromAbove;
  }
  if (CastsRight(left)) return corner ? FromLeftAndCorner : FromLeft;
  if (corner) return FromCorner;
  return ChipNone;
}

TBackgroundSprite& AddLayer(TSpriteEngine& engine, int width, int height, int z) {
  auto& layer = engine.AddChild<TBackgroundSprite>();
  layer.SetMapSize(width, height);
  layer.SetZ(z);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) layer.SetCollisionMap(x, y, false);
  }
  return layer;
}

void Advance(TBackgroundSprite& layer, bool (*animated)(int chip)) {
  for (int y = 0; y < layer.MapHeight(); ++y) {
    for (int x = 0; x < layer.MapWidth(); ++x) {
      if (const int chip = layer.GetChip(x, y); animated(chip))
        layer.SetChipQuiet(x, y, ChipVariant(chip, 1));
    }
  }
}

}  // namespace

void FillChips(TBackgroundSprite& layer, int x, int y, int width, int height, int chip) {
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) layer.SetChip(x + i, y + j, ChipVariant(chip, i + j));
  }
}

TMapLayers::TMapLayers(TSpriteEngine& engine)
    : ShadowLayer(AddLayer(engine, FieldWidth, FieldHeight, ShadowZ)),
      BGLayer(AddLayer(engine, MapWidth, MapHeight, GroundZ)),
      FGLayer(AddLayer(engine, MapWidth, MapHeight, ObjectZ)) {
  ShadowLayer.X = CellSize;
  ShadowLayer.Y = CellSize;
  ClearMap();
  BGLayer.OnChange = [this](int x, int y) { BGChipChanged(x, y); };
  FGLayer.OnChange = [this](int x, int y) { FGChipChanged(x, y); };
}

void TMapLayers::SetImage(const TPictureCollectionItem& chips) {
  for (auto* layer : {&BGLayer, &ShadowLayer, &FGLayer}) layer->Image = &chips;
}

void TMapLayers::ShowObjects(bool visible) {
  FGLayer.Visible = visible;
  ShadowLayer.Visible = visible;
}

void TMapLayers::SetCell(int x, int y, int ground, int object) {
  BGLayer.SetChip(x, y, ground);
  FGLayer.SetChip(x, y, object);
}

void TMapLayers::ClearMap() {
  for (int y = 0; y < MapHeight; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      for (auto* layer : {&BGLayer, &FGLayer, &ShadowLayer}) layer->SetChipQuiet(x, y, ChipNone);
    }
  }
}

void TMapLayers::AnimateChips(unsigned frame) {
  // Water ripples evenly; the masks make ice glint in bursts and the indestructible walls at odd intervals.
  if ((frame & 31) == 15) Advance(BGLayer, [](int chip) { return chip >= ChipWater; });
  if ((frame & 0xAC) == 0) Advance(BGLayer, IsIce);
  if ((frame & 0x5F) == 0) Advance(FGLayer, IsIndestructible);
}

bool TMapLayers::WallOnWater(int x, int y) const {
  return IsWater(BGLayer.GetChip(x, y)) && IsWall(FGLayer.GetChip(x, y));
}

void TMapLayers::BGChipChanged(int x, int y) {
  if (WallOnWater(x, y)) FGLayer.SetChip(x, y, ChipNone);
}

void TMapLayers::FGChipChanged(int x, int y) {
  if (WallOnWater(x, y)) BGLayer.SetChipQuiet(x, y, ChipNone);
  UpdateShadow(x, y);
  UpdateShadow(x + 1, y);
  UpdateShadow(x, y + 1);
  UpdateShadow(x + 1, y + 1);
}

void TMapLayers::UpdateShadow(int x, int y) {
  ShadowLayer.SetChipQuiet(x - 1, y - 1,
                           ShadowOn(FGLayer.GetChip(x, y), FGLayer.GetChip(x, y - 1),
                                    FGLayer.GetChip(x - 1, y), FGLayer.GetChip(x - 1, y - 1)));
}

}  // namespace karto
