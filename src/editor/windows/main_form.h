// The editor's main window. It shows the stage and hands keys, mouse and time to the objects that do the
// work.
#pragma once

#include <QWidget>

#include "editor/sprites/dx_sprite_engine.h"
#include "editor/windows/tool_form.h"
#include "platform/forms/dx_timer.h"
#include "platform/graphics/dx_draw.h"
#include "platform/input/keys.h"

namespace karto {

inline constexpr const char* EditorTitle = "Tarnvik 地图编辑器";

// The stage file and the folder "Map" are taken from the current directory.
class TMainForm : public QWidget {
 public:
  TMainForm();
  ~TMainForm() override;

  // Shows the window and the palette, and loads stage 0.
  void FormShow();

  const TStageDocument& Document() const { return FDocument; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectDisplay();
  void ConnectMouse();
  void FormKeyDown(int key, tarnvik::TShiftState shift);
  void DXTimerTimer(int lagCount);
  void Present();
  void Refresh();
  void UpdateCaption();

  TStageDocument FDocument;
  TTools FTools{FDocument};
  TStageView FView{FDocument, FTools, "Map"};
  tarnvik::TDXDraw DXDraw{this};
  TDXSpriteEngine DXSpriteEngine{FDocument.Engine};
  // One frame for each animation step is about what a display can show.
  tarnvik::TDXTimer DXTimer{TStageView::StepTime};
  TfmTool fmTool{FDocument, FTools, FView, *this};
  tarnvik::TDirectDrawSurface FShown{DXDraw.Surface().Width(), DXDraw.Surface().Height()};
};

}  // namespace karto
