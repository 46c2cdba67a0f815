#include <QApplication>
#include <QIcon>

#include "game/play_session.h"
#include "game/windows/mode_select_form.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  tarnvik::SetUpApplication("Tarnvik", tarnvik::TLanguage::Chinese);
  QApplication::setWindowIcon(QIcon(":/ui/icon.png"));
  tarnvik::TPlaySessionOfGame session;
  tarnvik::TfmModeSelect form(session);
  form.show();
  return QApplication::exec();
}
