// Importing and exporting the stage as a text file, with the dialogs and messages that go with it.
#pragma once

#include <QString>

class QWidget;

namespace karto {

class TStageDocument;

// A file that cannot be read or written throws.
class TTextMapFiles {
 public:
  TTextMapFiles(TStageDocument& document, QWidget& owner);

  void Import();
  void Export();

 private:
  // Empty when the user cancels.
  QString ChooseFile(bool saving);

  TStageDocument& FDocument;
  QWidget& FOwner;
  QString FFolder;  // at first the program's own, then the one last used
};

}  // namespace karto
