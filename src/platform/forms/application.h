// What both programs set up before their first window: title, language and fonts.
#pragma once

#include <QFont>

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnvik {

enum class TLanguage : std::uint8_t { English, Chinese };

// Call once the QApplication exists. The language is that of stock buttons, menus and dialogs.
// Closing or hiding the last window does not end the program: the main window calls quit().
void SetUpApplication(std::string_view title, TLanguage language);

std::string ApplicationTitle();
TLanguage ApplicationLanguage();

// The named font, with a fallback that has Chinese glyphs.
QFont NamedFont(std::string_view family, int pixelSize);

}  // namespace tarnvik
