#include "net/client_sprites.h"

#include <algorithm>
#include <memory>

#include "base/rounding.h"
#include "engine/sprite_engine.h"
#include "net/msg_client.h"
#include "stage/chips.h"
#include "world/animation/string_sprite.h"
#include "world/world.h"

namespace tarnvik {

namespace {

// The mines of the last column and row lie half off the field and are never shown.
constexpr int FirstMineCell = 1;
constexpr int LastMineColumn = FieldWidth - 1;
constexpr int LastMineRow = FieldHeight - 1;

// Each level has a row of four pictures, the last of which shows the mine at rest; the strongest level
// has a second row that it loops through for ever.
constexpr int RestingPicture = 3;
constexpr int LoopingLevel = 3;
constexpr int LoopLength = 4;
constexpr int LoopEnd = 8;

TRect WholeSurface(const TSprite& sprite) {
  return sprite.Engine() ? sprite.Engine()->SurfaceRect() : TRect{};
}

}  // namespace

TClientSprite::TClientSprite(TSprite* parent, TWorld& world, TMsgClient& msgClient, TLayer layer)
    : TSprite(parent), FWorld(world), FMsgClient(msgClient), FLayer(layer) {
  Movable = false;
  Collidable = false;
  DirtyFollow = false;
}

TRect TClientSprite::GetBoundsRect() const {
  return WholeSurface(*this);
}

void TClientSprite::DoDraw() {
  const TRecordList<TSpriteRecord>& list =
      FLayer == Background ? FMsgClient.BGSprites() : FMsgClient.FGSprites();
  for (const TSpriteRecord& rec : list) DrawRecord(rec);
}

bool TClientSprite::RecordBounds(const TSpriteRecord& rec, int& width, int& height, TRect& rect) const {
  if (rec.ImageNo >= FWorld.ImageList.Count()) return false;
  const TPictureCollectionItem& picture = FWorld.ImageList.Items(rec.ImageNo);
  width = picture.Width();
  height = picture.Height();
  if (rec.Long) {
    width = Round(width * rec.ScaleX16 / 16.0);
    height = Round(height * rec.ScaleY16 / 16.0);
  }
  rect = Bounds(rec.X, rec.Y, width, height);
  return true;
}

void TClientSprite::DrawRecord(const TSpriteRecord& rec) {
  TDirectDrawSurface* surface = Engine() ? Engine()->Surface() : nullptr;
  int width = 0;
  int height = 0;
  TRect rect;
  if (!surface || !RecordBounds(rec, width, height, rect)) return;
  if (rec.IsText) {
    DrawText(rec);
    return;
  }
  const TPictureCollectionItem& picture = FWorld.ImageList.Items(rec.ImageNo);
  if (!picture.HasPattern(rec.Frame)) return;
  if (!rec.Long) {
    picture.Draw(*surface, rec.X, rec.Y, rec.Frame);
  } else if (rec.Angle == 0) {
    picture.DrawAlpha(*surface, rect, rec.Frame, rec.Alpha);
  } else {
    const TRotation rotation{
        (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2, width, height, 0.5, 0.5, rec.Angle};
    if (rec.Alpha == 255) {
      picture.DrawRotate(*surface, rotation, rec.Frame);
    } else {
      picture.DrawRotateAlpha(*surface, rotation, rec.Frame, rec.Alpha);
    }
  }
}

// A text that is not known yet is requested by GetText and drawn in a later frame.
void TClientSprite::DrawText(const TSpriteRecord& rec) {
  const std::string text = FMsgClient.GetText(rec.Frame);
  if (text.empty()) return;
  int width = 0;
  int height = 0;
  TRect rect;
  RecordBounds(rec, width, height, rect);
  const auto sprite = std::make_unique<TStringSprite>(this, FWorld);
  sprite->SetImage(FWorld.ImageList.Items(rec.ImageNo));
  sprite->SetText(text);
  sprite->UseWorld = false;
  sprite->X = rec.X;
  sprite->Y = rec.Y;
  sprite->Effects = rec.Long;
  if (rec.Long) {
    sprite->Width = width;
    sprite->Height = height;
    sprite->Angle = rec.Angle;
    sprite->Alpha = rec.Alpha;
  }
  sprite->DoDraw();
}

TMineClient::TMineClient(TSprite* parent, TWorld& world) : TSprite(parent), FWorld(world) {
  Collidable = false;
  DirtyFollow = false;
}

TRect TMineClient::GetBoundsRect() const {
  return WholeSurface(*this);
}

void TMineClient::Clear() {
  FCells.Clear();
}

void TMineClient::SetState(int x, int y, int state) {
  TMineCell cell = FCells.Get(x, y);
  cell.State = state < 0 ? -1 : state;
  if (state < 0) cell.AnimPos = 0;
  // A mine that took another's place without the cell passing through "no mine" would otherwise be drawn
  // from a later row and stand still there.
  if (state >= 0 && state < LoopingLevel) cell.AnimPos = std::min(cell.AnimPos, double{RestingPicture});
  FCells.Set(x, y, cell);
}

void TMineClient::SetAlpha(int x, int y, int alpha) {
  TMineCell cell = FCells.Get(x, y);
  cell.Alpha = alpha;
  FCells.Set(x, y, cell);
}

int TMineClient::CellFrame(int x, int y) const {
  const TMineCell cell = FCells.Get(x, y);
  return Trunc(cell.AnimPos) + 4 * cell.State;
}

void TMineClient::DoMove(int moveCount) {
  for (int x = FirstMineCell; x <= LastMineColumn; ++x) {
    for (int y = FirstMineCell; y <= LastMineRow; ++y) {
      TMineCell cell = FCells.Get(x, y);
      if (cell.State < 0) continue;
      const bool fading = Trunc(cell.AnimPos) < RestingPicture;
      if (cell.State < LoopingLevel) {
        // A long host frame must not carry the mine into the next level's row.
        if (fading) cell.AnimPos = std::min(cell.AnimPos + moveCount * FadeSpeed, double{RestingPicture});
      } else {
        cell.AnimPos += moveCount * (fading ? FadeSpeed : LoopSpeed);
        while (cell.AnimPos >= LoopEnd) cell.AnimPos -= LoopLength;
      }
      FCells.Set(x, y, cell);
    }
  }
}

void TMineClient::DoDraw() {
  TDirectDrawSurface* surface = Engine() ? Engine()->Surface() : nullptr;
  if (!surface) return;
  const TPictureCollectionItem& picture = FWorld.Image(TImage::Mine);
  for (int x = FirstMineCell; x <= LastMineColumn; ++x) {
    for (int y = FirstMineCell; y <= LastMineRow; ++y) {
      const TMineCell cell = FCells.Get(x, y);
      if (cell.State < 0 || cell.Alpha <= 0) continue;
      const int frame = CellFrame(x, y);
      if (!picture.HasPattern(frame)) continue;
      const int left = CellSize * x - CellSize / 2;
      const int top = CellSize * y - CellSize / 2;
      if (cell.Alpha >= 255) {
        picture.Draw(*surface, left, top, frame);
      } else {
        picture.DrawAlpha(*surface, Bounds(left, top, CellSize, CellSize), frame, cell.Alpha);
      }
    }
  }
}

}  // namespace tarnvik
