// Keeps Qt from reading markup or accelerators into names and other texts that people typed.
#pragma once

#include <QString>

#include <string_view>

class QLabel;

namespace tarnvik {

QString ToQString(std::string_view utf8);

void SetPlainText(QLabel& label, std::string_view text);

// For the caption of a button, check box, group box or tab: "&" stays "&".
QString PlainCaption(std::string_view text);

QString PlainToolTip(std::string_view text);

}  // namespace tarnvik
