#include "editor/windows/option_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <optional>

#include "base/text.h"
#include "editor/document/stage_caption.h"
#include "editor/windows/enemy_count_grid.h"
#include "editor/windows/up_down_edit.h"
#include "platform/forms/application.h"
#include "platform/forms/guard.h"
#include "platform/forms/plain_text.h"

namespace karto {

using namespace tarnvik;

namespace {

constexpr QSize ClientSize(357, 388);
constexpr int MaxTextLength = StageTextLength;

template <class TControl>
TControl* Named(TControl* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// The character that the bytes make, when they make exactly one that converts back to them and is no
// private-use character, which shows as an empty box.
std::optional<QString> ShownCharacter(const std::string& bytes) {
  const QString text = ToQString(GbkToUtf8(bytes));
  if (text.size() != 1 || text[0].category() == QChar::Other_PrivateUse ||
      Utf8ToGbk(text.toStdString()) != bytes)
    return std::nullopt;
  return text;
}

// A byte that starts no character that can be shown appears as a replacement mark, so that a name which is no
// GBK text is still seen, and seen to be odd, rather than shortened or shown as an empty box.
QString ShownName(const std::string& name) {
  constexpr unsigned char FirstLeadByte = 0x81;
  QString shown;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t length = static_cast<unsigned char>(name[at]) >= FirstLeadByte ? 2 : 1;
    if (const auto character = ShownCharacter(name.substr(at, length))) {
      shown += *character;
      at += length;
    } else {
      shown += QChar::ReplacementCharacter;
      ++at;
    }
  }
  return shown;
}

QLineEdit* PictureNameEdit(const std::string& name) {
  auto* edit = new QLineEdit(ShownName(name));
  edit->setMaxLength(MaxTextLength);
  return edit;
}

// What is shown is not always what is stored, so a name that the user left as shown keeps its stored bytes.
std::string PictureName(const QLineEdit& edit, const std::string& stored) {
  if (edit.text() == ShownName(stored)) return stored;
  return CutGbk(Utf8ToGbk(edit.text().toStdString()), StageTextLength);
}

// The stored byte may be any non-zero value for "on"; only a change of state writes a new one.
std::uint8_t TileByte(const QCheckBox& box, std::uint8_t stored) {
  return box.isChecked() == (stored != 0) ? stored : static_cast<std::uint8_t>(box.isChecked());
}

void AddLabelled(QBoxLayout& layout, const char* caption, QWidget* control) {
  auto* label = new QLabel(caption);
  label->setBuddy(control);
  layout.addWidget(label);
  layout.addWidget(control);
}

QColor ToQColor(TColor color) {
  return {RedOf(color), GreenOf(color), BlueOf(color)};
}

}  // namespace

TfmOption::TfmOption(const TStageOptions& options, QWidget* owner)
    : QDialog(owner),
      FStored(options),
      mmCaption(Named(new QPlainTextEdit(ToQString(StageCaptionToText(options.StageCaption))), "mmCaption")),
      edSI_Bitmap(Named(PictureNameEdit(options.SIBitmap), "edSI_Bitmap")),
      sgCount(Named(new TEnemyCountGrid(options.EnemyCount), "sgCount")),
      udMaxCount(Named(new TUpDownEdit, "udMaxCount")),
      edBG_Bitmap(Named(PictureNameEdit(options.BGBitmap), "edBG_Bitmap")),
      stBG_Color(Named(new QToolButton, "stBG_Color")),
      cbBG_VTile(Named(new QCheckBox("BG &V Tile"), "cbBG_VTile")),
      cbBG_HTile(Named(new QCheckBox("BG &H Tile"), "cbBG_HTile")) {
  setWindowTitle("Option");
  QFont captionFont = NamedFont("Fixedsys", 15);
  captionFont.setStyleHint(QFont::Monospace);
  mmCaption->setFont(captionFont);
  mmCaption->setTabChangesFocus(true);
  udMaxCount->setValue(options.MaxCount);
  stBG_Color->setText(" BG COLOR ");
  SetColor(options.BGColor);
  cbBG_VTile->setChecked(options.BGVTile);
  cbBG_HTile->setChecked(options.BGHTile);
  LayOut();

  connect(mmCaption, &QPlainTextEdit::textChanged, this, [this] { LimitCaption(); });
  connect(stBG_Color, &QToolButton::clicked, this, Guarded([this] { ChooseColor(); }));
  sgCount->OnChange = [this] {
    setWindowTitle(QString::asprintf("Option ( EC=%2.2d )", Options().EnemyTotal()));
  };
}

void TfmOption::LayOut() {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 8, 8, 8);
  page->setSpacing(4);
  mmCaption->setFixedHeight(4 * mmCaption->fontMetrics().lineSpacing());
  AddLabelled(*page, "Stage &Caption:  (English Only)", mmCaption);
  AddLabelled(*page, "Stage &In PIC: ( Must be 640*480, and placed in folder 'Map\\' )", edSI_Bitmap);
  AddLabelled(*page, "&Enemy Count: (By Type)", sgCount);

  auto* maxCount = new QHBoxLayout;
  page->addLayout(maxCount);
  AddLabelled(*maxCount, "Enemy appear &Max Count:", udMaxCount);
  maxCount->addStretch();

  AddLabelled(*page, "&BG PIC: (Must be placed in folder 'Map\\' )", edBG_Bitmap);
  auto* background = new QHBoxLayout;
  page->addLayout(background);
  background->setSpacing(16);
  background->addWidget(stBG_Color);
  background->addWidget(cbBG_VTile);
  background->addWidget(cbBG_HTile);
  background->addStretch();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  page->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setFixedSize(ClientSize.expandedTo(sizeHint()));
}

TStageOptions TfmOption::Options() const {
  const QString caption = mmCaption->toPlainText().replace("\n", "\r\n");
  return {.StageCaption = TextToStageCaption(Utf8ToGbk(caption.toStdString())),
          .MaxCount = static_cast<std::uint16_t>(udMaxCount->value()),
          .EnemyCount = sgCount->Counts(),
          .BGColor = FColor,
          .BGHTile = TileByte(*cbBG_HTile, FStored.BGHTile),
          .BGVTile = TileByte(*cbBG_VTile, FStored.BGVTile),
          .BGBitmap = PictureName(*edBG_Bitmap, FStored.BGBitmap),
          .SIBitmap = PictureName(*edSI_Bitmap, FStored.SIBitmap)};
}

// Takes back the end of what was just typed or pasted, so that the text behind the cursor is safe.
void TfmOption::LimitCaption() {
  const int excess = static_cast<int>(mmCaption->toPlainText().size()) - MaxTextLength;
  if (excess <= 0) return;
  QTextCursor cursor = mmCaption->textCursor();
  if (cursor.position() < excess) cursor.movePosition(QTextCursor::End);
  cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void TfmOption::SetColor(TColor color) {
  FColor = color;
  const QColor shown = ToQColor(color);
  stBG_Color->setStyleSheet(
      QString("QToolButton { background: %1; color: %2; border: 1px solid gray; padding: 3px }")
          .arg(shown.name(), qGray(shown.rgb()) < 128 ? "white" : "black"));
}

void TfmOption::ChooseColor() {
  const QColor color = QColorDialog::getColor(ToQColor(FColor), this);
  if (color.isValid()) SetColor(Rgb(color.red(), color.green(), color.blue()));
}

}  // namespace karto
