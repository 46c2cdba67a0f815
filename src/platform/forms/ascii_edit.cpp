#include "platform/forms/ascii_edit.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace tarnvik {
namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t ControlBits = 0x1F;

bool MayAdd(char16_t code) {
  return code >= 32 && code <= 127;
}

bool IsHigh(QChar character) {
  return character.unicode() >= 128;
}

// What the key types, as the keyboard has it: with Ctrl a letter or one of "@[\]^_" is a control character,
// whatever text the platform puts in the event.
char16_t Typed(QChar character, Qt::KeyboardModifiers modifiers) {
  const char16_t code = character.unicode();
  const bool controlled = (code >= '@' && code <= '_') || (code >= 'a' && code <= 'z');
  return modifiers.testFlag(Qt::ControlModifier) && controlled ? code & ControlBits : code;
}

}  // namespace

// Every change an edit makes replaces one run of its text: typing, a paste, a drop, a cut. That run lies
// between the longest start and the longest end that the text before and after have in common, and only its
// characters are the player's.
class TAddedTextFilter : public QValidator {
 public:
  explicit TAddedTextFilter(QLineEdit& edit) : QValidator(&edit) {
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { FBefore = text; });
  }

  // Takes `text` as the edit's present text, so that showing it changes nothing.
  void Expect(const QString& text) { FBefore = text; }

  State validate(QString& input, int& cursor) const override {
    const qsizetype common = std::min(input.size(), FBefore.size());
    qsizetype start = 0;
    while (start < common && input[start] == FBefore[start]) ++start;
    qsizetype end = 0;
    while (end < common - start && input[input.size() - 1 - end] == FBefore[FBefore.size() - 1 - end]) ++end;

    QString kept = input.first(start);
    for (qsizetype i = start; i < input.size() - end; ++i) {
      if (MayAdd(input[i].unicode())) {
        kept += input[i];
      } else if (i < cursor) {
        --cursor;
      }
    }
    kept += input.last(end);
    input = kept;
    return Acceptable;
  }

 private:
  QString FBefore;
};

TAsciiEdit::TAsciiEdit(QWidget* parent, TGiven given)
    : QLineEdit(parent), FFilter(new TAddedTextFilter(*this)) {
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setValidator(FFilter);
  if (given == TGiven::Kept) return;
  connect(this, &QLineEdit::textChanged, this, [this](QString text) {
    const qsizetype length = text.size();
    text.removeIf([](QChar character) { return IsHigh(character) || !character.isPrint(); });
    if (text.size() != length) setText(text);
  });
}

void TAsciiEdit::ShowName(const QString& name) {
  FFilter->Expect(name);
  setText(name);
}

// A key that the edit drops goes on to the dialog, as Enter and Esc must.
void TAsciiEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool types = std::all_of(text.begin(), text.end(), [event](QChar character) {
    const char16_t code = Typed(character, event->modifiers());
    return code == Backspace || MayAdd(code);
  });
  if (types) {
    QLineEdit::keyPressEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace tarnvik
