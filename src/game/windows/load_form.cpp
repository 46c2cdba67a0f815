#include "game/windows/load_form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "base/date_time.h"
#include "base/format.h"
#include "base/text.h"
#include "game/storage/save_file.h"
#include "platform/files/files.h"
#include "platform/forms/plain_text.h"

namespace tarnvik {
namespace {

constexpr int ColumnWidths[] = {33, 126, 57, 32, 66, 66, 66, 66, 66, 66, 66};
constexpr const char* Headers[] = {" No.",      " 文件位置", " 游戏类型", " 关卡",
                                   " 联网方式", " 游戏名称", " 玩家名称", " 开始时间",
                                   " 存档时间", " 难度级别", " 投币次数"};
constexpr int FileColumn = 1;
constexpr int RowHeight = 22;

QString ModeText(std::uint8_t mode) {
  switch (mode) {
    case gmLocal:
      return "本机游戏";
    case gmHost:
      return "联网游戏";
    default:
      return "(未知的)";
  }
}

}  // namespace

TfmLoad::TfmLoad(QWidget* owner, std::filesystem::path dataFolder)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      FDataFolder(std::move(dataFolder)) {
  setWindowTitle("载入存档……");
  StringGrid1 = new QTableWidget(0, static_cast<int>(std::size(Headers)), this);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
  StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  StringGrid1->setWordWrap(false);
  QStringList headers;
  for (const char* header : Headers) headers << ToQString(header);
  StringGrid1->setHorizontalHeaderLabels(headers);
  // Long enough for the texts of this font; the stored widths were made for a smaller one.
  int width = 0;
  for (int column = 0; column < StringGrid1->columnCount(); ++column) {
    const int needed = StringGrid1->horizontalHeader()->sectionSizeHint(column);
    StringGrid1->setColumnWidth(column, std::max(ColumnWidths[column], needed));
    width += StringGrid1->columnWidth(column);
  }
  StringGrid1->setMinimumSize(std::min(width, 760) + 2 * StringGrid1->frameWidth(), 8 * RowHeight);

  bnOK = new QPushButton("确认", this);
  bnOK->setDefault(true);
  bnCancel = new QPushButton("取消", this);
  bnDelete = new QPushButton("删除(&D)", this);
  connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(bnDelete, &QPushButton::clicked, this, [this] { bnDeleteClick(); });
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row) { SelectRow(row); });
  StringGrid1->viewport()->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bnDelete);
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1, 1);
  layout->addLayout(buttons);
  setTabOrder(StringGrid1, bnOK);
  setTabOrder(bnOK, bnCancel);
  setTabOrder(bnCancel, bnDelete);

  FillList();
  StringGrid1->setCurrentCell(0, FileColumn);
  SelectRow(0);
}

bool TfmLoad::eventFilter(QObject* watched, QEvent* event) {
  // Anywhere in the list, also below its rows, a double click means OK.
  if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

std::filesystem::path TfmLoad::ChosenFile() const {
  return FFileName.empty() ? std::filesystem::path() : FDataFolder / FFileName;
}

void TfmLoad::FillList() {
  StringGrid1->setRowCount(1);
  FCount = 0;
  SetRow(0, {});
  const std::string folder(SaveFolder);
  for (const std::string& name : ListFiles(FDataFolder / folder, ".sav")) AddSaveRow(folder + "\\" + name);
  StringGrid1->setRowCount(std::max(FCount, 1));
}

void TfmLoad::AddSaveRow(const std::string& path) {
  const std::optional<TSaveData> data = LoadGameFile(FDataFolder / path);
  if (!data) return;
  ++FCount;
  if (FCount > StringGrid1->rowCount()) StringGrid1->setRowCount(FCount);
  const auto name = [](const std::string& gbk) { return ToQString(GbkToUtf8(gbk)); };
  const auto time = [](TDateTime value) { return ToQString(FormatTimeOfDay(value)); };
  SetRow(FCount - 1, {ToQString(Format("%3d", FCount)), ToQString(path), ModeText(data->Mode),
                      ToQString(Format("%3d", data->StageNumber)), name(data->ProviderName),
                      name(data->SessionName), name(data->PlayerName), time(data->StartTime),
                      time(data->SaveTime), ToQString(Format("%2d/%2d", data->StartDifficulty, data->Level)),
                      ToQString(Format("%2d/%2d", data->CreditOption, data->Credits))});
}

void TfmLoad::SetRow(int row, const QStringList& cells) {
  for (int column = 0; column < StringGrid1->columnCount(); ++column)
    StringGrid1->setItem(row, column,
                         new QTableWidgetItem(column < cells.size() ? cells[column] : QString()));
}

void TfmLoad::SelectRow(int row) {
  const QTableWidgetItem* cell = StringGrid1->item(row, FileColumn);
  FFileName = cell != nullptr ? cell->text().toStdString() : std::string();
  bnOK->setEnabled(!FFileName.empty());
  bnDelete->setEnabled(!FFileName.empty());
}

void TfmLoad::bnDeleteClick() {
  if (FFileName.empty() || !DeleteFile(FDataFolder / FFileName)) return;
  FillList();
  StringGrid1->setCurrentCell(0, FileColumn);
  SelectRow(0);
}

}  // namespace tarnvik
