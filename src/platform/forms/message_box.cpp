#include "platform/forms/message_box.h"

#include "platform/forms/application.h"
#include "platform/forms/plain_text.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

#include <array>
#include <vector>

namespace tarnvik {

namespace {

struct TButton {
  TBoxAnswer Answer;
  QMessageBox::StandardButton Stock;
  const char* English;
  const char* Chinese;
};

constexpr TButton OkButton{TBoxAnswer::Ok, QMessageBox::Ok, "OK", "确定"};
constexpr TButton CancelButton{TBoxAnswer::Cancel, QMessageBox::Cancel, "Cancel", "取消"};
constexpr TButton YesButton{TBoxAnswer::Yes, QMessageBox::Yes, "&Yes", "是(&Y)"};
constexpr TButton NoButton{TBoxAnswer::No, QMessageBox::No, "&No", "否(&N)"};

// In the order of TBoxIcon.
constexpr std::array Icons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                           QMessageBox::Warning, QMessageBox::Critical};

std::vector<TButton> ButtonsOf(TBoxButtons buttons) {
  if (buttons == TBoxButtons::OkCancel) {
    return {OkButton, CancelButton};
  }
  if (buttons == TBoxButtons::YesNo) {
    return {YesButton, NoButton};
  }
  return {OkButton};
}

}  // namespace

TBoxAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, TBoxStyle style) {
  // On the heap: an owner that is destroyed while the box is open takes the box with it.
  const QPointer<QMessageBox> box = new QMessageBox(owner);
  box->setTextFormat(Qt::PlainText);
  box->setText(ToQString(text));
  box->setWindowTitle(ToQString(caption));
  box->setIcon(Icons.at(static_cast<std::size_t>(style.Icon)));

  const std::vector<TButton> buttons = ButtonsOf(style.Buttons);
  const bool chinese = ApplicationLanguage() == TLanguage::Chinese;
  for (const TButton& button : buttons) {
    box->addButton(button.Stock);
    box->button(button.Stock)->setText(ToQString(chinese ? button.Chinese : button.English));
  }
  box->setDefaultButton((style.SecondIsDefault ? buttons.back() : buttons.front()).Stock);
  box->setEscapeButton(buttons.back().Stock);

  const int pressed = box->exec();
  delete box.data();
  return (pressed == buttons.front().Stock ? buttons.front() : buttons.back()).Answer;
}

}  // namespace tarnvik
