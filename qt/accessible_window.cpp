// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's accessible interface with the frame's table and the catalogue's buttons in it.
#include "qt/accessible_window.h"

#include <QAccessibleWidget>
#include <string_view>
#include <vector>

#include "game/words.h"
#include "qt/accessible_part.h"

namespace qt {

namespace {

// Builds the QString from the view's pointer and explicit size, so the text needs no terminating
// null.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Hands a cell box's twip corners to the window, which returns the box in global screen pixels.
QRect onScreen(const PlayedWindow& window, const game::CellBox& b) {
  return window.onScreen(b.left, b.top, b.right, b.bottom);
}

// col and row start at 1, as frameCellBox takes them; FrameTable asks for 1..kFrameColumns by
// 1..kFrameRows.
QRect cellOnScreen(const PlayedWindow& window, int col, int row) {
  return onScreen(window, game::frameCellBox(window.gameState().geo, col, row));
}

// One cell of the frame, named by what lies on it.
class FrameCell final : public AccessiblePart, public QAccessibleTableCellInterface {
 public:
  FrameCell(QAccessibleInterface* table, PlayedWindow& window, int col, int row)
      : AccessiblePart(table, QAccessible::Cell), window_(window), col_(col), row_(row) {}

  // Only the name has text. It comes from cellWords with the cursor's blink state, so a cell's
  // name can change while the cursor blinks even if no board moves.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return qs(game::cellWords(window_.gameState(), col_, row_, window_.cursorShown()));
  }
  QRect rect() const override { return cellOnScreen(window_, col_, row_); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Qt counts from 0 while col_ and row_ count from 1, so column 1 reads as index 0.
  int columnIndex() const override { return col_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The parent is the FrameTable that created this cell.
  QAccessibleInterface* table() const override { return parent(); }

  // Whether the cell reads differently from the last time this was asked.
  bool nameChanged() {
    // Compares the current name with the one last reported and stores it, so each change is
    // reported once and a repeated call without a change gives false.
    const QString name = text(QAccessible::Name);
    if (name == told_) return false;
    told_ = name;
    return true;
  }

 private:
  PlayedWindow& window_;
  const int col_, row_;
  QString told_;
};

// The frame: 3 rows of 8 cells, row by row.
class FrameTable final : public AccessiblePart, public QAccessibleTableInterface {
 public:
  FrameTable(QAccessibleInterface* parent, PlayedWindow& window)
      : AccessiblePart(parent, QAccessible::Table), window_(window) {
    // Cells are added row by row, so the cell at 0-based row r and column c is child r *
    // columnCount() + c; with 8 columns, row 1, column 2 is child 10. cellAt depends on this
    // order.
    for (int row = 1; row <= game::kFrameRows; ++row) {
      for (int col = 1; col <= game::kFrameColumns; ++col) {
        // children_ owns the cells and removes them from Qt's registry when the table goes; cells_
        // keeps typed pointers so announceFrameChanges can call nameChanged.
        cells_.push_back(children_.add(new FrameCell(this, window, col, row)));
      }
    }
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? qs(game::kFrameName) : QString();
  }
  // The table's box is the union of the screen boxes of its top-left and bottom-right cells.
  QRect rect() const override {
    return cellOnScreen(window_, 1, 1)
        .united(cellOnScreen(window_, game::kFrameColumns, game::kFrameRows));
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Out-of-range indices give null rather than reaching PartList with a wrong flat index.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return children_.at(row * columnCount() + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // Qt passes 0-based indices; the word functions take them from 1.
  QString columnDescription(int column) const override { return qs(game::columnWords(column + 1)); }
  QString rowDescription(int row) const override { return qs(game::rowWords(row + 1)); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return game::kFrameColumns; }
  int rowCount() const override { return game::kFrameRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  const std::vector<FrameCell*>& cells() const { return cells_; }

 private:
  PlayedWindow& window_;
  std::vector<FrameCell*> cells_;
};

// Pattern n of the catalogue. Its box is the pattern's anchor cell, where a left press chooses
// it, so a screen reader that clicks the middle of the button chooses the pattern too.
class PatternButton final : public AccessiblePart, public QAccessibleActionInterface {
 public:
  PatternButton(QAccessibleInterface* parent, PlayedWindow& window, int n)
      : AccessiblePart(parent, QAccessible::PushButton), window_(window), n_(n) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qs(game::patternName(n_));
    if (t == QAccessible::Description) {
      return qs(game::patternWords(window_.gameState(), n_));
    }
    return {};
  }
  // The box is the pattern's anchor cell, the spot where a left press selects that pattern.
  QRect rect() const override {
    return onScreen(window_, game::patternCellBox(window_.gameState().geo, n_));
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  // Only the press action acts; any other name is ignored. The choice goes through the window,
  // which hands it to the game.
  void doAction(const QString& action) override {
    if (action == pressAction()) window_.choosePattern(n_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  PlayedWindow& window_;
  const int n_;
};

// The window: its widgets first, then the frame, then the patterns 1 to 16.
class WindowAccessible final : public QAccessibleWidget {
 public:
  // frame_ is initialised from parts_.add, which works because parts_ is declared before frame_
  // and so is constructed first. The frame is added first, so it is part 0 and the patterns follow
  // in order.
  WindowAccessible(QWidget* widget, PlayedWindow& window)
      : QAccessibleWidget(widget), frame_(parts_.add(new FrameTable(this, window))) {
    for (int n = 1; n <= game::kPatterns; ++n) parts_.add(new PatternButton(this, window, n));
  }

  // Widget children come first, then the parts: with 2 widgets, index 2 is the frame and index 3
  // is pattern 1.
  int childCount() const override { return QAccessibleWidget::childCount() + parts_.size(); }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    return index < widgets ? QAccessibleWidget::child(index) : parts_.at(index - widgets);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int part = parts_.indexOf(child);
    if (part < 0) return QAccessibleWidget::indexOfChild(child);
    return QAccessibleWidget::childCount() + part;
  }
  // Parts are tested before widgets, so a part that lies over a widget is the one found.
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* part = parts_.at({x, y})) return part;
    return QAccessibleWidget::childAt(x, y);
  }

  FrameTable* frame() const { return frame_; }

 private:
  PartList parts_;
  FrameTable* const frame_;
};

// Gives an interface only to an object that is both a QWidget and a PlayedWindow; for any other
// object it returns null, and Qt falls back to its other factories.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (auto* window = dynamic_cast<PlayedWindow*>(object); widget && window) {
    return new WindowAccessible(widget, *window);
  }
  return nullptr;
}

}  // namespace

void installAccessibleWindow() {
  // The static's initialiser runs once, so the factory is installed a single time however often
  // this is called.
  static const bool installed = [] {
    QAccessible::installFactory(accessibleWindow);
    return true;
  }();
  (void)installed;
}

// Screen readers ignore a cell's new name; clients that keep names learn it from the event.
void announceFrameChanges(QWidget& window) {
  // Without active assistive technology nothing is queried, so no interface is created just to
  // announce changes.
  if (!QAccessible::isActive()) return;
  // The cast fails, and nothing is announced, when the window's interface did not come from this
  // factory.
  auto* accessible =
      dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window));
  if (!accessible) return;
  for (FrameCell* cell : accessible->frame()->cells()) {
    // nameChanged records the new name, so a later call announces only cells that changed again.
    if (!cell->nameChanged()) continue;
    QAccessibleEvent renamed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

}  // namespace qt
