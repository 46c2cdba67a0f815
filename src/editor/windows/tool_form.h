// The tool palette: tools, brushes, view switches, undo, and the buttons that work on the stage as a whole.
#pragma once

#include <QWidget>
#include <functional>

#include "editor/view/stage_view.h"
#include "editor/windows/text_map_files.h"

class QBoxLayout;
class QGridLayout;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace karto {

class TfmTool : public QWidget {
 public:
  TfmTool(TStageDocument& document, TTools& tools, TStageView& view, QWidget& mainForm);

  // Makes the controls show the state of the document, the tools and the view.
  void Refresh();

  // Raised after every command of the palette.
  std::function<void()> OnChange;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using TAction = std::function<void()>;

  void Run(const TAction& action);
  QToolButton* ToolButton(const QString& name, const QIcon& icon, const QString& caption, const QString& hint,
                          TAction action);
  QPushButton* StageButton(const char* name, const char* caption, const char* hint, TAction action);
  QGridLayout* ToolButtons();
  QGridLayout* BrushButtons();
  QGridLayout* HistoryAndViewButtons();
  QBoxLayout* StageControls();

  void EditOptions();
  void SaveStage();

  TStageDocument& FDocument;
  TTools& FTools;
  TStageView& FView;
  QWidget& FMainForm;
  TTextMapFiles FTextMapFiles;

  QToolButton* tbUndo = nullptr;
  QToolButton* tbRedo = nullptr;
  QToolButton* tbShowAll = nullptr;
  QToolButton* tbShowGird = nullptr;
  QPushButton* btOption = nullptr;
  QSpinBox* udStageNum = nullptr;
};

}  // namespace karto
