#include "editor/windows/tool_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "editor/windows/option_form.h"
#include "editor/windows/up_down_edit.h"
#include "platform/forms/guard.h"
#include "platform/forms/message_box.h"
#include "stage/stage_file.h"

namespace karto {

using namespace tarnvik;

namespace {

constexpr QPoint StartPosition(13, 10);
constexpr int ButtonColumns = 4;
constexpr int IconSize = 16;

struct TToolInfo {
  TToolMode Mode;
  const char* Name;
  const char* Caption;
  const char* Hint;
};

constexpr std::array<TToolInfo, 4> ToolInfos{{
    {TToolMode::Select, "select", "Select Tool", "Select Tool ( work with Alt, Ctrl, Shift + Arrow )"},
    {TToolMode::Fill, "fill", "Fill Tool", "Fill Tool"},
    {TToolMode::Pencil, "pencil", "Pencil Tool", "Pencil Tool"},
    {TToolMode::Box, "box", "Box Tool", "Box Tool"},
}};

QIcon BuiltInIcon(const QString& name) {
  return QIcon(QPixmap(":/editor/" + name + ".png"));
}

QGridLayout* ButtonGrid(const QList<QAbstractButton*>& buttons) {
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  for (int i = 0; i < buttons.size(); ++i) grid->addWidget(buttons[i], i / ButtonColumns, i % ButtonColumns);
  return grid;
}

QFrame* Separator() {
  auto* line = new QFrame;
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  return line;
}

}  // namespace

TfmTool::TfmTool(TStageDocument& document, TTools& tools, TStageView& view, QWidget& mainForm)
    : QWidget(&mainForm, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      FDocument(document),
      FTools(tools),
      FView(view),
      FMainForm(mainForm),
      FTextMapFiles(document, mainForm) {
  setObjectName("fmTool");
  setWindowTitle("Tool");
  // The keyboard belongs to the main window, so the palette is hardly ever the active one.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_AlwaysShowToolTips);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(3, 3, 3, 3);
  column->setSpacing(2);
  column->setSizeConstraint(QLayout::SetFixedSize);
  for (QGridLayout* buttons : {ToolButtons(), BrushButtons(), HistoryAndViewButtons()}) {
    column->addLayout(buttons);
    column->addWidget(Separator());
  }
  column->addLayout(StageControls());
  // The position is that of the client area, so the title bar needs room above it.
  setGeometry({StartPosition + QPoint(0, style()->pixelMetric(QStyle::PM_TitleBarHeight)), sizeHint()});
}

// Some window managers add a close box although none is asked for.
void TfmTool::closeEvent(QCloseEvent* event) {
  event->setAccepted(!event->spontaneous());
}

void TfmTool::Run(const TAction& action) {
  RunGuarded(action);
  RaiseGuarded(OnChange);
}

QToolButton* TfmTool::ToolButton(const QString& name, const QIcon& icon, const QString& caption,
                                 const QString& hint, TAction action) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize({IconSize, IconSize});
  button->setText(caption);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, action = std::move(action)] {
    Run(action);
    FMainForm.activateWindow();
  });
  return button;
}

QPushButton* TfmTool::StageButton(const char* name, const char* caption, const char* hint, TAction action) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setToolTip(hint);
  connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { Run(action); });
  return button;
}

QGridLayout* TfmTool::ToolButtons() {
  auto* group = new QButtonGroup(this);
  for (const TToolInfo& tool : ToolInfos) {
    auto* button = ToolButton(tool.Name, BuiltInIcon(tool.Name), tool.Caption, tool.Hint,
                              [this, mode = tool.Mode] { FTools.ToolMode = mode; });
    button->setCheckable(true);
    button->setChecked(tool.Mode == FTools.ToolMode);
    group->addButton(button);
  }
  return ButtonGrid(group->buttons());
}

QGridLayout* TfmTool::BrushButtons() {
  auto* group = new QButtonGroup(this);
  for (int brush = 0; brush < BrushCount; ++brush) {
    const QString name = QString("brush%1").arg(brush);
    auto* button = ToolButton(name, BuiltInIcon(name), {}, {}, [this, brush] { FTools.BrushIndex = brush; });
    button->setCheckable(true);
    button->setChecked(brush == FTools.BrushIndex);
    group->addButton(button);
  }
  return ButtonGrid(group->buttons());
}

QGridLayout* TfmTool::HistoryAndViewButtons() {
  tbUndo = ToolButton("tbUndo", BuiltInIcon("undo"), "Undo", "Undo last action (Ctrl+Z)",
                      [this] { FDocument.Undo(); });
  tbRedo = ToolButton("tbRedo", BuiltInIcon("redo"), "Redo", "Redo next action (Ctrl+Shift+Z)",
                      [this] { FDocument.Redo(); });
  tbShowAll = ToolButton("tbShowAll", BuiltInIcon("layers"), "All layer", "show All layer (F7)",
                         [this] { FTools.SetShowAll(tbShowAll->isChecked()); });
  tbShowGird = ToolButton("tbShowGird", BuiltInIcon("grid"), "Gird", "show Gird (F8)",
                          [this] { FView.ShowGrid = tbShowGird->isChecked(); });
  tbShowAll->setCheckable(true);
  tbShowGird->setCheckable(true);
  return ButtonGrid({tbUndo, tbRedo, tbShowAll, tbShowGird});
}

QBoxLayout* TfmTool::StageControls() {
  btOption = StageButton("btOption", "&Option", "Option for this stage", [this] { EditOptions(); });
  udStageNum = new TUpDownEdit;
  udStageNum->setObjectName("udStageNum");
  udStageNum->setToolTip("StageNum");
  connect(udStageNum, &QSpinBox::valueChanged, this,
          [this](int number) { Run([&] { FDocument.StageNum = number; }); });

  auto* column = new QVBoxLayout;
  column->addWidget(btOption);
  column->addWidget(udStageNum);
  column->addWidget(StageButton("btLoad", "Load", "Load this stage from STAGE.DAT",
                                [this] { FDocument.LoadStage(StageFileName); }));
  column->addWidget(StageButton("btSave", "Save", "Save this stage to STAGE.DAT", [this] { SaveStage(); }));
  column->addWidget(StageButton("btLoadFile", "Load T...", "Load this stage form text file",
                                [this] { FTextMapFiles.Import(); }));
  column->addWidget(StageButton("btSaveFile", "Save T...", "Save this stage to text file",
                                [this] { FTextMapFiles.Export(); }));
  return column;
}

void TfmTool::Refresh() {
  tbUndo->setEnabled(FDocument.History().CanUndo());
  tbRedo->setEnabled(FDocument.History().CanRedo());
  tbShowAll->setChecked(FTools.ShowAll());
  tbShowGird->setChecked(FView.ShowGrid);
  btOption->setText(QString::asprintf("&EC=%2.2d", FDocument.Options.EnemyTotal()));
  // Setting the same number again would rewrite the text while it is being typed.
  if (udStageNum->value() != FDocument.StageNum) {
    const QSignalBlocker quiet(udStageNum);
    udStageNum->setValue(FDocument.StageNum);
  }
}

void TfmTool::EditOptions() {
  TfmOption dialog(FDocument.Options, this);
  if (dialog.exec() != QDialog::Accepted) return;
  FDocument.SaveHistory();
  FDocument.Options = dialog.Options();
}

void TfmTool::SaveStage() {
  if (!FDocument.SaveToStageFile(StageFileName)) {
    ShowMessageBox(&FMainForm, "Cannot Save to File \"Stage.Dat\"!", "Saving Stage", {TBoxButtons::OkCancel});
  }
}

}  // namespace karto
