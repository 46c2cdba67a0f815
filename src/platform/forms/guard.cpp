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
  ShowMessageBox(QApplication::activeWindow(), text, ApplicationTitle(), {.Icon = TBoxIcon::Error});
}

}  // namespace tarnvik
