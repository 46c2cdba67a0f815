// The dialog for everything of a stage but its cells. It works on a copy, which the caller takes after OK.
#pragma once

#include <QDialog>

#include "editor/document/stage_document.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

namespace karto {

class TEnemyCountGrid;

class TfmOption : public QDialog {
 public:
  TfmOption(const TStageOptions& options, QWidget* owner);

  TStageOptions Options() const;

 private:
  void LayOut();
  void LimitCaption();
  void SetColor(tarnvik::TColor color);
  void ChooseColor();

  TStageOptions FStored;  // what the fields were filled from
  QPlainTextEdit* mmCaption;
  QLineEdit* edSI_Bitmap;
  TEnemyCountGrid* sgCount;
  QSpinBox* udMaxCount;
  QLineEdit* edBG_Bitmap;
  QToolButton* stBG_Color;
  QCheckBox* cbBG_VTile;
  QCheckBox* cbBG_HTile;
  tarnvik::TColor FColor = 0;
};

}  // namespace karto
