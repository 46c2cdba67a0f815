#include "platform/forms/guard.h"

#include "platform/forms/application.h"
#include "platform/forms/message_box.h"

#include <QApplication>

#include <string>

namespace tarnvik {

void ShowException(const std::exception_ptr& error) noexcept {
  std::string text;
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& exception) {
    text = exception.what();
  } catch (...) {
    text = "Unknown error";
  }
  // While a modal window runs, the message must stand over it, or it may open beneath a window that
  // stays on top and block it unseen. The active window is no guide then: it is none for a moment after
  // a dialog of the handler's own has closed.
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  ShowMessageBox(owner, text, ApplicationTitle(), {.Icon = TBoxIcon::Error});
}

}  // namespace tarnvik
