#include "platform/forms/ascii_edit.h"

#include <QKeyEvent>
#include <algorithm>

namespace tarnvik {
namespace {

bool IsHigh(QChar character) {
  return character.unicode() >= 128;
}

}  // namespace

TAsciiEdit::TAsciiEdit(QWidget* parent, TPaste paste) : QLineEdit(parent) {
  setAttribute(Qt::WA_InputMethodEnabled, false);
  if (paste == TPaste::Kept) return;
  connect(this, &QLineEdit::textChanged, this, [this](QString text) {
    const qsizetype length = text.size();
    text.removeIf([](QChar character) { return IsHigh(character) || !character.isPrint(); });
    if (text.size() != length) setText(text);
  });
}

void TAsciiEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (std::none_of(typed.begin(), typed.end(), IsHigh)) QLineEdit::keyPressEvent(event);
}

}  // namespace tarnvik
