// The grid of the options dialog: a picture of each enemy kind above its count, stepped by keys or arrows.
#pragma once

#include <QTableWidget>
#include <functional>

#include "stage/stage_data.h"

namespace karto {

class TEnemyCountGrid : public QTableWidget {
 public:
  explicit TEnemyCountGrid(const tarnvik::TEnemyCounts& counts);

  // The counts given at the start, with the edited kinds as the grid shows them.
  tarnvik::TEnemyCounts Counts() const;

  std::function<void()> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void AddCells();
  void AddUpDown();
  void FollowSelection();
  void SetPosition(int position);

  tarnvik::TEnemyCounts FInitialCounts;
  QWidget* FUpDown = nullptr;
  int FPosition = 0;
};

}  // namespace karto
