#include "platform/forms/plain_text.h"

#include <QLabel>

namespace tarnvik {

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void SetPlainText(QLabel& label, std::string_view text) {
  label.setTextFormat(Qt::PlainText);
  label.setText(label.buddy() == nullptr ? ToQString(text) : PlainCaption(text));
}

QString PlainCaption(std::string_view text) {
  return ToQString(text).replace('&', QStringLiteral("&&"));
}

QString PlainToolTip(std::string_view text) {
  // A tool tip has no plain mode, so the text is escaped into markup.
  return text.empty()
             ? QString()
             : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(ToQString(text).toHtmlEscaped());
}

}  // namespace tarnvik
