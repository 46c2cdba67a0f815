// Modal message boxes. Texts are UTF-8 and always shown as they are, never as markup.
#pragma once

#include <cstdint>
#include <string_view>

class QWidget;

namespace tarnvik {

enum class TBoxButtons : std::uint8_t { Ok, OkCancel, YesNo };
enum class TBoxIcon : std::uint8_t { None, Information, Question, Warning, Error };
enum class TBoxAnswer : std::uint8_t { Ok, Cancel, Yes, No };

struct TBoxStyle {
  TBoxButtons Buttons = TBoxButtons::Ok;
  TBoxIcon Icon = TBoxIcon::None;
  bool SecondIsDefault = false;  // Enter means Cancel or No
};

// The buttons speak the application's language. Esc or closing the box gives its last button.
// Every TDXTimer stands still while the box is open. `owner` may be null.
TBoxAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                          TBoxStyle style = {});

}  // namespace tarnvik
