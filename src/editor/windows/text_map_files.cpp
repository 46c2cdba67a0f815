#include "editor/windows/text_map_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <stdexcept>

#include "editor/document/text_map.h"
#include "platform/files/files.h"
#include "platform/forms/message_box.h"

namespace karto {

using namespace tarnvik;

TTextMapFiles::TTextMapFiles(TStageDocument& document, QWidget& owner)
    : FDocument(document), FOwner(owner), FFolder(QCoreApplication::applicationDirPath()) {}

QString TTextMapFiles::ChooseFile(bool saving) {
  QFileDialog dialog(&FOwner, {}, FFolder, "Stage Text Map (*.txt);;All File (*.*)");
  dialog.setDefaultSuffix("txt");
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted) return {};
  QString file = dialog.selectedFiles().value(0);
  FFolder = QFileInfo(file).absolutePath();
  return file;
}

void TTextMapFiles::Import() {
  const std::string file = ChooseFile(false).toStdString();
  if (file.empty()) return;
  const auto text = ReadTextFile(file);
  if (!text) throw std::runtime_error("Cannot open file " + file);
  if (!LoadFromText(FDocument, *text)) {
    ShowMessageBox(&FOwner, "Cannot Load Text Map Data!", "loading Stage", {TBoxButtons::OkCancel});
  }
}

void TTextMapFiles::Export() {
  const QString name = ChooseFile(true);
  if (name.isEmpty()) return;
  if (!ReplaceChosenFile(QFile::encodeName(name).toStdString(), SaveToText(FDocument))) {
    throw std::runtime_error("Cannot create file " + name.toStdString());
  }
}

}  // namespace karto
