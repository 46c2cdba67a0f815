#include "editor/windows/main_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "editor/tools/edit_keys.h"
#include "platform/forms/guard.h"
#include "platform/forms/plain_text.h"
#include "stage/stage_file.h"

namespace karto {

using namespace tarnvik;

TMainForm::TMainForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(EditorTitle);
  setFixedSize(DXDraw.sizeHint());
  DXDraw.setFixedSize(size());
  move(screen()->availableGeometry().center() - rect().center());
  FDocument.Random.Randomize();
  ConnectDisplay();
  ConnectMouse();
  fmTool.OnChange = [this] { Refresh(); };
}

TMainForm::~TMainForm() {
  // A number still being typed is reported when the palette loses the focus on its way out.
  fmTool.OnChange = nullptr;
  DXDraw.Finalize();
}

void TMainForm::ConnectDisplay() {
  DXSpriteEngine.SetDXDraw(&DXDraw);
  DXDraw.OnInitialize = [this] { DXTimer.SetEnabled(true); };
  DXDraw.OnFinalize = [this] { DXTimer.SetEnabled(false); };
  DXDraw.OnRestoreSurface = [this] { FView.Background.Reload(); };
  DXTimer.OnTimer = [this](int lagCount) { DXTimerTimer(lagCount); };
  DXTimer.OnActivate = [this] { DXTimer.SetEnabled(DXDraw.Initialized()); };
  DXTimer.OnDeactivate = [this] { DXTimer.SetEnabled(false); };
}

void TMainForm::ConnectMouse() {
  DXDraw.OnMouseDown = [this](Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    // A press need not follow a move (touch screens), and the box tool paints where the last move went.
    FTools.MouseMove(x, y);
    FTools.MouseDown(x, y);
    Refresh();
  };
  DXDraw.OnMouseMove = [this](int x, int y) { FTools.MouseMove(x, y); };
  DXDraw.OnMouseUp = [this](Qt::MouseButton, int x, int y) {
    FTools.MouseUp(x, y);
    Refresh();
  };
}

void TMainForm::FormShow() {
  show();
  fmTool.show();
  RunGuarded([this] {
    FDocument.LoadStage(StageFileName);
    Refresh();
  });
}

void TMainForm::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  RunGuarded([&] {
    FormKeyDown(VirtualKey(*event, TKeypad::Navigation), ShiftState(*event));
    Refresh();
  });
}

void TMainForm::FormKeyDown(int key, TShiftState shift) {
  switch (key) {
    case vk::F5:
      FView.ShowInfo = !FView.ShowInfo;
      break;
    case vk::F6:
      fmTool.setVisible(!fmTool.isVisible());
      break;
    case vk::F7:
      FTools.SetShowAll(!FTools.ShowAll());
      break;
    case vk::F8:
      FView.ShowGrid = !FView.ShowGrid;
      break;
    default:
      RunEditKey(FDocument, FTools, key, shift);
  }
}

void TMainForm::DXTimerTimer(int lagCount) {
  if (!DXDraw.CanDraw()) return;
  FView.Advance(lagCount * DXTimer.Interval());
  FView.Draw(DXTimer.FrameRate());
  Present();
}

// Most frames repeat the one before, and comparing them costs far less than showing the whole surface.
void TMainForm::Present() {
  const TDirectDrawSurface& surface = DXDraw.Surface();
  const int width = surface.Width();
  TRect changed{0, surface.Height(), width, 0};
  for (int y = 0; y < surface.Height(); ++y) {
    if (std::equal(surface.Row(y), surface.Row(y) + width, FShown.Row(y))) continue;
    std::copy(surface.Row(y), surface.Row(y) + width, FShown.Row(y));
    changed.Top = std::min(changed.Top, y);
    changed.Bottom = y + 1;
  }
  if (!changed.Empty()) DXDraw.Flip({&changed, 1});
}

void TMainForm::Refresh() {
  UpdateCaption();
  fmTool.Refresh();
  // Last, because a damaged picture throws.
  FView.Background.SetBGBitmap(FDocument.Options.BGBitmap);
}

void TMainForm::UpdateCaption() {
  const std::string caption = Format("%s - Stage %2.2d (%s)", EditorTitle, FDocument.StageNum,
                                     GbkToUtf8(FDocument.Options.StageCaption));
  // Qt would take a single "[*]" for its mark of a modified document.
  setWindowTitle(ToQString(caption).replace("[*]", "[*][*]"));
}

}  // namespace karto
