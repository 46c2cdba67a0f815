// karto, the stage editor.
#include <QApplication>
#include <QIcon>

#include "editor/windows/main_form.h"
#include "editor/windows/splash_form.h"
#include "platform/forms/application.h"
#include "platform/forms/guard.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  tarnvik::SetUpApplication(karto::EditorTitle, tarnvik::TLanguage::English);
  QApplication::setWindowIcon(QIcon(":/editor/icon.png"));

  int result = EXIT_FAILURE;
  tarnvik::RunGuarded([&result] {
    karto::TMainForm mainForm;
    karto::TfmSplash().ShowFor(std::chrono::milliseconds(1500));
    mainForm.FormShow();
    result = QApplication::exec();
  });
  return result;
}
