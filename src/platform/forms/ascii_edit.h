// A line edit for players' names, which the bitmap fonts can show only in plain ASCII.
#pragma once

#include <QLineEdit>

namespace tarnvik {

class TAddedTextFilter;

class TAsciiEdit : public QLineEdit {
 public:
  // What becomes of other characters in a name that the program shows: they stay until the player edits them
  // away, or they go at once, whichever way they came.
  enum class TGiven { Kept, Stripped };

  // The player adds nothing but the characters 32 to 127: other keys type nothing, and of what is pasted or
  // dropped only those characters stay. Ctrl with a letter types a control character, so Ctrl+V, Ctrl+A and
  // the like are no commands here.
  TAsciiEdit(QWidget* parent, TGiven given);

  // A name from the game's files. `setText` would keep only what a player could have typed.
  void ShowName(const QString& name);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TAddedTextFilter* FFilter;
};

}  // namespace tarnvik
