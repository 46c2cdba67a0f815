#include "editor/view/stage_view.h"

#include "base/format.h"
#include "editor/sprites/image_sprite.h"
#include "platform/files/files.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"

namespace karto {

using namespace tarnvik;

namespace {

constexpr int GridSpacing = 5 * CellSize;
constexpr int InfoLineHeight = 24;
constexpr TColor Silver = 0xC0C0C0;

constexpr TPen MarkPen(TColor color, TPenStyle style, int width = 1) {
  return {color, width, style, TPenMode::NotMerge};
}

constexpr TPen OddGridPen = MarkPen(Silver, TPenStyle::DashDotDot);
constexpr TPen EvenGridPen = MarkPen(0x00FFFF, TPenStyle::DashDotDot);
constexpr TPen SelectionPen = MarkPen(0x000080, TPenStyle::Dot);
constexpr TPen BoxPen = MarkPen(0x008000, TPenStyle::DashDot);
constexpr TPen FillBandPen = MarkPen(0xFF0000, TPenStyle::Solid, 3);
constexpr TPen SelectBandPen = MarkPen(0x0000FF, TPenStyle::Dash);

TPictureCollectionItem LoadItem(const std::string& name, int patternSize, TColor transparentColor) {
  TPictureCollectionItem item(name, patternSize, patternSize, true, transparentColor);
  item.SetPicture(DecodeBitmap(ReadResource(":/images/" + name + ".bmp")));
  return item;
}

// It only marks where the game will put the base.
void AddFlagMarker(TSpriteEngine& engine, const TPictureCollectionItem& picture) {
  auto& flag = engine.AddChild<TImageSprite>();
  flag.SetImage(picture);
  flag.X = 319;
  flag.Y = 464;
  flag.SetZ(10);
  flag.AnimCount /= 3;  // the first of three rows shows it unharmed
  flag.AnimSpeed = 0.003;
  flag.AnimLooped = true;
  flag.Collidable = false;
}

void DrawGrid(TCanvas& canvas, const TRect& area) {
  const auto pen = [](int position) { return position / GridSpacing % 2 == 1 ? OddGridPen : EvenGridPen; };
  for (int x = GridSpacing; x < area.Right; x += GridSpacing) canvas.Line({x, 0}, {x, area.Bottom}, pen(x));
  for (int y = GridSpacing; y < area.Bottom; y += GridSpacing) canvas.Line({0, y}, {area.Right, y}, pen(y));
}

}  // namespace

TStageView::TStageView(TStageDocument& document, const TTools& tools, std::filesystem::path pictureFolder)
    : Background(std::move(pictureFolder)),
      FDocument(document),
      FTools(tools),
      FFlag(LoadItem("Flag", 2 * CellSize, 0xFF00FF)),
      FChips(LoadItem("Back", CellSize, 0xF800F8)) {
  AddFlagMarker(document.Engine, FFlag);
  document.Layers.SetImage(FChips);
}

void TStageView::Advance(int milliseconds) {
  for (FLag += milliseconds; FLag > 0; FLag -= StepTime) {
    FDocument.Layers.AnimateChips(++FFrame);
    FDocument.Engine.Move(StepTime);
    FDocument.Engine.Dead();
  }
}

void TStageView::Draw(int frameRate) {
  TDirectDrawSurface* surface = FDocument.Engine.Surface();
  if (!surface) return;
  Background.Draw(*surface, FDocument.Options);
  FDocument.Engine.Draw();

  TCanvas canvas(*surface);
  if (ShowGrid) DrawGrid(canvas, surface->ClientRect());
  DrawToolMarks(canvas);
  if (ShowInfo) DrawInfo(canvas, frameRate);
}

void TStageView::DrawToolMarks(TCanvas& canvas) const {
  switch (FTools.ToolMode) {
    case TToolMode::Select:
      canvas.Rectangle(FTools.Selection.Rect(), SelectionPen);
      if (FTools.Pressed()) canvas.Rectangle(FTools.DragRect(), SelectBandPen);
      break;
    case TToolMode::Fill:
      if (FTools.Pressed()) canvas.Rectangle(FTools.DragRect(), FillBandPen);
      break;
    case TToolMode::Box:
      canvas.Rectangle(FTools.BoxRect(), BoxPen);
      break;
    case TToolMode::Pencil:
      break;
  }
}

void TStageView::DrawInfo(TCanvas& canvas, int frameRate) const {
  canvas.SetFont("Fixedsys", 10);
  canvas.TextOut(0, 0, Format("FPS: %d", frameRate), Silver);
  canvas.TextOut(0, InfoLineHeight, Format("Sprite: %d", FDocument.Engine.AllCount()), Silver);
  canvas.TextOut(0, 2 * InfoLineHeight, Format("Draw: %d", FDocument.Engine.DrawCount()), Silver);
  canvas.TextOut(0, 3 * InfoLineHeight, "Time mode: Real time", Silver);
}

}  // namespace karto
