// The option dialog: the settings of new games, the players' names and keys, the display, and in a network
// game the players' rights. Its callers fill it, run it and read it back only after OK.
#pragma once

#include <QDialog>

#include "game/network_session.h"
#include "game/storage/options.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace tarnvik {

class TAsciiEdit;
class TKeyGrid;
class TNetworkPage;

class TfmOption : public QDialog {
 public:
  explicit TfmOption(QWidget* owner);

  // The record into the controls and back; names are GBK in the record.
  void ShowOptions(const TOptionData& options);
  void ReadOptions(TOptionData& options) const;
  void ShowInput(int index, const TDXInput& input);
  void StoreInput(int index, TDXInput& input) const;

  void ShowNetworkPage(const TNetworkSession& session, const TPlayerRights& defaults);
  void ReadNetworkPage(TNetworkSession& session, TPlayerRights& defaults) const;
  // Shown, the dialog opens on it.
  void SetNetworkPageVisible(bool visible);
  void EnableControlsByTag(bool enabled, int tag);

  QTabWidget* PageControl1;
  QWidget* tsNetwork;
  QWidget* tsOption;
  QWidget* tsControl;
  QWidget* tsPerform;
  QWidget* tsAbout;
  TNetworkPage* gbNetwork;
  QToolButton* SpeedButton1;
  QButtonGroup* rgDifficult;
  QSpinBox* udCreditCount;
  TAsciiEdit* edPlayer1;
  TAsciiEdit* edPlayer2;
  TKeyGrid* sgControl;
  QCheckBox* cbShowFPS;
  QCheckBox* cbTimeMode;
  QCheckBox* cbDoDrawEx;
  QCheckBox* cbAutoPause;
  QCheckBox* cbShowMsg;
  QSlider* tbGameSpeed;
  QSlider* tbShadowAlpha;
  QSlider* tbNetworkSpeed;
  QLabel* Label12;
  QLabel* Label15;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  QWidget* MakeNetworkPage();
  QWidget* MakeOptionPage();
  QWidget* MakeControlPage();
  QWidget* MakePerformPage();
  QWidget* MakeAboutPage();
  void SpeedButton1Click();
};

}  // namespace tarnvik
