#include "editor/windows/enemy_count_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/document/stage_document.h"
#include "editor/windows/up_down_edit.h"
#include "platform/forms/guard.h"

namespace karto {

using namespace tarnvik;

namespace {

constexpr int Columns = 1 + EditedEnemyKinds / 2;
constexpr int Rows = 4;
constexpr int ColumnWidth = 37;  // these three include the grid line
constexpr int PictureRowHeight = 33;
constexpr int CountRowHeight = 24;
constexpr int PictureSize = 32;
constexpr int UpDownWidth = 15;
constexpr int PageStep = 10;

constexpr int ColumnOf(int kind) {
  return kind / 2 + 1;
}
constexpr int CountRowOf(int kind) {
  return kind % 2 == 0 ? 1 : 3;
}

// Disabled, so that the cursor passes it by; its looks are set explicitly to keep it from being greyed.
QTableWidgetItem* FixedItem(const QPalette& palette) {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::NoItemFlags);
  item->setForeground(palette.brush(QPalette::Active, QPalette::Text));
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

QIcon EnemyIcon(int kind) {
  const QPixmap picture(QString(":/editor/enemy%1.png").arg(kind));
  QIcon icon(picture);
  icon.addPixmap(picture, QIcon::Disabled);
  return icon;
}

}  // namespace

TEnemyCountGrid::TEnemyCountGrid(const TEnemyCounts& counts)
    : QTableWidget(Rows, Columns), FInitialCounts(counts) {
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
  }
  horizontalHeader()->setDefaultSectionSize(ColumnWidth);
  for (int row = 0; row < Rows; ++row) setRowHeight(row, row % 2 == 0 ? PictureRowHeight : CountRowHeight);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(ContiguousSelection);
  setTabKeyNavigation(false);
  setIconSize({PictureSize, PictureSize});
  AddCells();
  AddUpDown();
  // Nothing is selected yet, but the arrow keys need somewhere to start from.
  setCurrentCell(CountRowOf(0), ColumnOf(0), QItemSelectionModel::NoUpdate);
  resizeColumnToContents(0);
  setFixedSize(horizontalHeader()->length() + 2 * frameWidth(),
               verticalHeader()->length() + 2 * frameWidth());

  connect(this, &QTableWidget::itemSelectionChanged, this, [this] { FollowSelection(); });
  connect(this, &QTableWidget::currentCellChanged, this, [this] { FollowSelection(); });
}

void TEnemyCountGrid::AddCells() {
  for (int row = 0; row < Rows; ++row) {
    auto* heading = FixedItem(palette());
    heading->setText(row % 2 == 0 ? "Type" : "Count");
    setItem(row, 0, heading);
  }
  for (int kind = 0; kind < EditedEnemyKinds; ++kind) {
    auto* picture = FixedItem(palette());
    picture->setIcon(EnemyIcon(kind));
    setItem(CountRowOf(kind) - 1, ColumnOf(kind), picture);
    setItem(CountRowOf(kind), ColumnOf(kind),
            new QTableWidgetItem(QString::asprintf("%2.2d", FInitialCounts[kind])));
  }
}

void TEnemyCountGrid::AddUpDown() {
  FUpDown = new QWidget(viewport());
  auto* layout = new QVBoxLayout(FUpDown);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  for (const int step : {-1, 1}) {
    auto* button = new QToolButton;
    button->setObjectName(step < 0 ? "countUp" : "countDown");
    button->setArrowType(step < 0 ? Qt::UpArrow : Qt::DownArrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(UpDownWidth, CountRowHeight / 2);
    connect(button, &QToolButton::clicked, this, [this, step] { SetPosition(FPosition + step); });
    layout->addWidget(button);
  }
  FUpDown->hide();
}

TEnemyCounts TEnemyCountGrid::Counts() const {
  TEnemyCounts counts = FInitialCounts;
  for (int kind = 0; kind < EditedEnemyKinds; ++kind) {
    counts[kind] = item(CountRowOf(kind), ColumnOf(kind))->text().toUShort();
  }
  return counts;
}

void TEnemyCountGrid::FollowSelection() {
  const QTableWidgetItem* cell = currentItem();
  const bool selected = cell && cell->isSelected();
  FUpDown->setVisible(selected && hasFocus());
  if (!selected) return;
  FPosition = std::min(cell->text().toInt(), UpDownMax);
  const QRect rect = visualItemRect(cell);
  FUpDown->setGeometry(rect.right() + 1 - UpDownWidth, rect.top(), UpDownWidth, CountRowHeight);
}

void TEnemyCountGrid::SetPosition(int position) {
  position = std::clamp(position, 0, UpDownMax);
  const QList<QTableWidgetItem*> cells = selectedItems();
  if (position == FPosition || cells.isEmpty()) return;
  FPosition = position;
  for (QTableWidgetItem* cell : cells) cell->setText(QString::number(position));
  RaiseGuarded(OnChange);
}

void TEnemyCountGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      return SetPosition(FPosition - 1);
    case Qt::Key_Down:
      return SetPosition(FPosition + 1);
    case Qt::Key_PageUp:
      return SetPosition(FPosition - PageStep);
    case Qt::Key_PageDown:
      return SetPosition(FPosition + PageStep);
    case Qt::Key_Home:
      return SetPosition(0);
    case Qt::Key_End:
      return SetPosition(UpDownMax);
    default:
      QTableWidget::keyPressEvent(event);
  }
}

// A press on a picture would otherwise become the corner from which a selection is extended.
void TEnemyCountGrid::mousePressEvent(QMouseEvent* event) {
  if (indexAt(event->pos()).flags().testFlag(Qt::ItemIsSelectable)) QTableWidget::mousePressEvent(event);
}

void TEnemyCountGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  FollowSelection();
}

void TEnemyCountGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  FUpDown->hide();
}

}  // namespace karto
