#include <QApplication>

#include "game/windows/game_window.h"
#include "platform/forms/application.h"
#include "platform/forms/guard.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  tarnvik::SetUpApplication("Tarnvik", tarnvik::TLanguage::Chinese);
  tarnvik::RunGuarded([] { tarnvik::TfmMain().ShowModal(); });
}
