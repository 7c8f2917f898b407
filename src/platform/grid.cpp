/*
 * Shows a data source's rows as a table and writes back what is typed into its cells. The source's
 * signal leads to followSource(), which has the model take a fresh snapshot and puts the current
 * cell on the source's current row; currentChanged() goes the other way, and followingSource_
 * keeps the two from chasing each other. Edited text travels from the delegate's editor through
 * setData() and the form's storeEdit() to the source, so a refusal becomes a message and not an
 * exception inside Qt. After a double-click, awaitsPick_ stops typed keys from opening an editor
 * until a row is picked again.
 */
#include "platform/grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/look.h"

namespace {

constexpr int lineHeight = 20;
constexpr int headerLineHeight = 15;
constexpr int captionHeight = 22;
constexpr int selectorWidth = 16;
/// A narrower column is a sliver, which shows no text.
constexpr int narrowestReadable = 14;
constexpr QColor currentRowColour(214, 228, 246);

/// Draws text set small enough for `cell`. Where the grid's edge would cut it, an ellipsis stands in its place:
/// "1" must not be read for "12,5".
void drawFitted(QPainter& painter, const QFont& font, const QRect& cell, const QString& text, int flags) {
    const QRect inView = cell.intersected({0, cell.top(), painter.window().width(), cell.height()});
    if (inView.width() < narrowestReadable)
        return;
    const QMargins padding(2, 0, 2, 0);
    // The size is chosen for the whole cell, so the text does not shrink as the cell is scrolled
    // out. With a cell 60 wide of which 30 are in view, the room is 26: a text 40 wide fits the
    // cell but gives way to "…", as elidedText() serves only a cell that is entirely in view.
    painter.setFont(fitted(font, text, (cell - padding).size(), flags));
    const QRect room = inView - padding;
    QString shown = text;
    if (painter.boundingRect(room, flags, text).width() > room.width())
        shown = inView == cell ? painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width()) : "…";
    painter.drawText(room, flags, shown);
}

/// The column captions or the record selectors. The top `bandHeight` pixels are left to the grid's caption.
class Header : public QHeaderView {
public:
    Header(Qt::Orientation orientation, int bandHeight, QTableView* grid)
        : QHeaderView(orientation, grid), bandHeight_(bandHeight), grid_(grid) {
        setMinimumSectionSize(1);
    }

protected:
    QSize sectionSizeFromContents(int) const override { return {selectorWidth, lineHeight}; }

    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        const QRect cell = rect.adjusted(0, bandHeight_, -1, -1);
        painter->fillRect(rect, colour::lightGrey);
        painter->fillRect(cell, colour::face);
        painter->setPen(palette().color(QPalette::Text));
        const QString text = model()->headerData(section, orientation()).toString();
        drawFitted(*painter, font(), cell, text, Qt::AlignCenter | Qt::TextWordWrap);

        if (orientation() == Qt::Vertical && text.isEmpty() && section == grid_->currentIndex().row()) {
            const QPoint centre = cell.center();
            painter->setBrush(palette().text());
            painter->drawPolygon(
                QPolygon({centre + QPoint(-2, -4), centre + QPoint(2, 0), centre + QPoint(-2, 4)}));
        }
    }

private:
    int bandHeight_;
    const QTableView* grid_;
};

/// Qt's own handling would take the edges of a row for resize grips, report clicks below the last row, and scroll a
/// half-hidden row away between the two clicks of a double-click.
class RecordSelectors : public Header {
public:
    explicit RecordSelectors(QTableView* grid) : Header(Qt::Vertical, 0, grid), grid_(grid) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (const int row = clickedRow(*event); row >= 0) {
            grid_->setAutoScroll(false);
            emit sectionPressed(row);
            grid_->setAutoScroll(true);
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { emit sectionDoubleClicked(clickedRow(*event)); }

private:
    // Gives -1 for other buttons and below the last row. A press then does nothing, and
    // doubleClickRow() turns the negative row away.
    int clickedRow(const QMouseEvent& event) const {
        return event.button() == Qt::LeftButton ? logicalIndexAt(event.position().toPoint()) : -1;
    }

    QTableView* grid_;
};

class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(Form& form, QTableView* grid) : QStyledItemDelegate(grid), form_(form), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (index.row() == grid_->currentIndex().row())
            painter->fillRect(option.rect, currentRowColour);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        drawFitted(*painter, option.font, option.rect, index.data().toString(),
                   index.data(Qt::TextAlignmentRole).toInt() | Qt::TextSingleLine);
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return new Box(form_, index.model()->headerData(index.column(), Qt::Horizontal).toString(), parent);
    }

    /// Wide enough to be read even over a sliver, and never outside the grid.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        constexpr int narrowestEditor = 44;
        QRect place = option.rect;
        // A cell of 10 pixels starting at 280 in a viewport 300 wide is widened to 44 and would
        // end at 323; moveRight() brings that edge to 299 and the left one to 256.
        place.setWidth(std::max(place.width(), narrowestEditor));
        place.moveRight(std::min(place.right(), editor->parentWidget()->width() - 1));
        editor->setGeometry(place);
    }

private:
    Form& form_;
    const QTableView* grid_;
};

}  // namespace

/// Holds a snapshot of the source's rows, so that the view never sees a transaction half done.
class GridModel : public QAbstractTableModel {
public:
    GridModel(Form& form, DataSource& source, const GridLayout& layout, QObject* parent)
        : QAbstractTableModel(parent), form_(form), source_(source), layout_(layout) {}

    /// Catches up with the source. Changed and appended rows leave an open editor alone; anything else resets.
    void takeRows() {
        Rows rows = source_.rows();
        if (rows.isSharedWith(rows_))
            return;
        const auto sameRow = [](const Row& left, const Row& right) { return left.id() == right.id(); };
        // The size is tested first, since std::equal reads as many rows from the new list as the
        // old one has. With ids 1, 2, 3 shown, a list of 1, 2, 3, 4 is an append, while 1, 3 or 2,
        // 1, 3 resets the model.
        if (rows.size() < rows_.size() || !std::equal(rows_.cbegin(), rows_.cend(), rows.cbegin(), sameRow)) {
            beginResetModel();
            rows_ = std::move(rows);
            endResetModel();
            return;
        }
        if (rows.size() > rows_.size()) {
            // The range is announced behind the blank row, not in front of it. With 3 records and
            // a blank row, two more records insert rows 4 and 5: row 3, until now blank, becomes
            // the first new record, so an editor open there stays on it. rowCount() must be read
            // before rows_ is replaced.
            beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(rows.size() - rows_.size()) - 1);
            rows_ = std::move(rows);
            endInsertRows();
        } else {
            rows_ = std::move(rows);
        }
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + (layout_.allowAdd ? 1 : 0);
    }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(layout_.columns.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return layout_.columns[section].caption;
        return isBlank(section) ? "*" : "";
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const std::string& field = layout_.columns[index.column()].field;
        if (role == Qt::TextAlignmentRole)
            return (Qt::AlignVCenter | (source_.holdsText(field) ? Qt::AlignLeft : Qt::AlignRight)).toInt();
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return isBlank(index.row()) ? QString() : form_.numbers().text(rows_[index.row()][field]);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, layout_.allowUpdate);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int) override {
        if (!index.isValid() || !layout_.allowUpdate)
            return false;
        const QString text = value.toString();
        // Unchanged text counts as stored without touching the source, so opening and leaving an
        // editor in the blank row adds no record. A failed write gives false and is kept by the
        // form.
        return text == index.data().toString() || form_.storeEdit([&] { store(index, text); });
    }

private:
    bool isBlank(int row) const { return row == rows_.size(); }

    void store(const QModelIndex& index, const QString& text) {
        if (!source_.isOpen()) {
            source_.refresh();  // says why the rows are missing, or brings them
            return;
        }
        const GridColumn& column = layout_.columns[index.column()];
        Field field{column.field, text};
        // An emptied number cell is not checked but passed on as an empty string; otherwise the
        // parsed value replaces the text.
        if (!text.isEmpty() && !source_.holdsText(column.field))
            field.value = form_.numbers().require(text, Range::Any, QString("Столбец «%1»").arg(column.caption),
                                                  QString("Набранное «%1» не сохранено.").arg(text));
        if (isBlank(index.row()))
            source_.add({field});
        else
            source_.edit(index.row(), {field});
    }

    Form& form_;
    DataSource& source_;
    const GridLayout& layout_;
    Rows rows_;
};

Grid::Grid(Form& form, DataSource& source, GridLayout layout, QWidget* parent)
    : QTableView(parent),
      form_(form),
      source_(source),
      layout_(std::move(layout)),
      model_(new GridModel(form, source, layout_, this)) {
    const int bandHeight = layout_.caption.isEmpty() ? 0 : captionHeight;
    setHorizontalHeader(new Header(Qt::Horizontal, bandHeight, this));
    setVerticalHeader(new RecordSelectors(this));
    setItemDelegate(new CellDelegate(form, this));
    QTableView::setModel(model_);

    setAccessibleName(layout_.caption);
    setEditTriggers(AnyKeyPressed | EditKeyPressed);
    setSelectionMode(layout_.allowDelete ? ContiguousSelection : SingleSelection);
    // Without a blank row, Tab leaves the grid for the next control.
    setTabKeyNavigation(layout_.allowAdd);
    setCornerButtonEnabled(false);
    setAutoScrollMargin(0);  // the rows must not slide away between the two clicks of a double-click
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(layout_.scrollsSideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setFixedHeight(bandHeight + layout_.headerLines * headerLineHeight + 5);
    verticalHeader()->setFixedWidth(selectorWidth);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Widths are set after setModel(), which gives the header its sections; before that there is
    // no column to size.
    for (int position = 0; const GridColumn& column : layout_.columns) {
        source_.expect(column.field);
        setColumnWidth(position, toPixels(column.widthTwips));
        setColumnHidden(position++, column.widthTwips == GridColumn::hidden);
    }

    if (bandHeight > 0) {
        auto* bar = new Label(this);
        bar->setText(layout_.caption);
        bar->setFont(toQFont(bold()));
        bar->setAlignment(Qt::AlignCenter);
        bar->setAutoFillBackground(true);
        bar->setBackgroundRole(QPalette::Midlight);
        captionBar_ = bar;
    }

    // Where rows may be deleted, QTableView's own slot for this signal selects the whole row,
    // which deleteSelectedRows() relies on. Single selection of cells allows no whole row, so
    // there the current cell is moved to the pressed row instead, in the column last used.
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
        awaitsPick_ = false;
        if (!layout_.allowDelete)
            setCurrentIndex(model_->index(row, currentColumn_));
    });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, &Grid::doubleClickRow);
    connect(&source_, &DataSource::changed, this, &Grid::followSource);
    connect(&source_, &DataSource::refreshed, this, &Grid::scrollToTop);
    followSource();
}

// The model holds a reference to this same layout_, so its flags() and setData() follow the change
// without being told.
void Grid::setAllowUpdate(bool allowed) {
    layout_.allowUpdate = allowed;
}

void Grid::onDoubleClick(std::function<void(const Row&)> handler) {
    connect(this, &QTableView::doubleClicked, this, [this, handler = std::move(handler)](const QModelIndex& index) {
        // act() first stores open editors, and a refusal keeps the handler from running. The
        // source is moved before the handler, which is skipped if that leaves no current row.
        form_.act([&] {
            source_.moveTo(index.row());
            if (const std::optional<Row> row = source_.current())
                handler(*row);
        });
    });
}

void Grid::finishEditing() {
    // For a cell being edited, indexWidget() returns its editor. The editor is closed even if the
    // text was refused; the refusal waits in the form until act() shows it.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// In a grid without a blank row, typing into a text column looks up a row instead of changing one:
// edit() declines the key and keyboardSearch() then takes it.
bool Grid::holdsNames(int column) const {
    return !layout_.allowAdd && source_.holdsText(layout_.columns[column].field);
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Only typing is turned away; the edit key can still open an editor in these columns.
    if (trigger == AnyKeyPressed && index.isValid() &&
        (awaitsPick_ || holdsNames(index.column()) || columnWidth(index.column()) < narrowestReadable))
        return false;
    return QTableView::edit(index, trigger, event);
}

void Grid::keyboardSearch(const QString& typed) {
    // Qt searches with whatever opened no editor. Digits that were not taken must not move to another row.
    if (!layout_.allowUpdate || holdsNames(std::max(currentIndex().column(), 0)))
        QTableView::keyboardSearch(typed);
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (target.isValid() && target != currentIndex())
        awaitsPick_ = false;
    return target;
}

void Grid::followSource() {
    // While this is set, currentChanged() does not send the source to the row that the source
    // itself has just given.
    const QScopedValueRollback following(followingSource_, true);
    model_->takeRows();

    // Read after takeRows(), because a reset drops the current cell.
    const int shownRow = currentIndex().row();
    if (const std::optional<qsizetype> row = source_.currentIndex()) {
        if (*row != shownRow)
            setCurrentIndex(model_->index(static_cast<int>(*row), currentColumn_));
    } else if (shownRow < source_.count()) {
        // The source has no current row here. A shown row equal to count() is the blank one and
        // keeps the cursor: with 3 records, row 3 stays, while rows 0 to 2 are cleared.
        selectionModel()->clear();
    }
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The source moves first: leaving a cell stores it, and the grid then follows the source.
    if (current.isValid() && !followingSource_) {
        currentColumn_ = current.column();
        form_.storeEdit([&] { source_.moveTo(current.row()); });
    }
    QTableView::currentChanged(current, previous);

    // Without a scroll bar, this is the way back after the keys have led beyond the right edge.
    const int rightEdge = horizontalHeader()->sectionPosition(currentColumn_) + columnWidth(currentColumn_);
    // With three columns of 100 in a viewport of 250, the first two end at 100 and 200 and scroll
    // back; the third ends at 300 and leaves the position alone.
    if (!layout_.scrollsSideways && rightEdge <= viewport()->width())
        horizontalScrollBar()->setValue(0);
    // The tint and the triangle mark a whole row, while Qt by itself would repaint only the cells
    // whose state changed.
    viewport()->update();
    verticalHeader()->viewport()->update();
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab moves on without opening the next cell's editor.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem)
        setCurrentIndex(moveCursor(MoveNext, Qt::NoModifier));
    if (hint == QAbstractItemDelegate::EditPreviousItem)
        setCurrentIndex(moveCursor(MovePrevious, Qt::NoModifier));
}

void Grid::mousePressEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()).isValid())
        awaitsPick_ = false;
    QTableView::mousePressEvent(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        doubleClickRow(indexAt(event->position().toPoint()).row());
}

// Double-clicks on cells and on record selectors both come here in place of Qt's own handling, so
// doubleClicked is emitted under the same conditions for both.
void Grid::doubleClickRow(int row) {
    // The handler may leave the cursor of any grid of the window on a row that the user has not chosen.
    for (QTableView* view : form_.findChildren<QTableView*>()) {
        if (auto* grid = dynamic_cast<Grid*>(view))
            grid->awaitsPick_ = true;
    }
    // The first click has made its row current. If the second fell on another, neither was clearly meant.
    if (row >= 0 && row == currentIndex().row())
        emit doubleClicked(currentIndex());
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // Delete counts as typing to Qt, which would open an editor.
    if (event->key() != Qt::Key_Delete)
        QTableView::keyPressEvent(event);
    else if (layout_.allowDelete)
        form_.act([this] { deleteSelectedRows(); });
}

void Grid::deleteSelectedRows() {
    // Ids are gathered before the removal, which shifts the row numbers. selectedRows() gives only
    // rows selected across every column, and the blank row, whose number equals count(), is left
    // out.
    QList<Value> doomed;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (index.row() < source_.count())
            doomed.append(source_.rows().at(index.row()).id());
    }
    if (doomed.isEmpty())
        return;
    source_.removeIf([&doomed](const Row& row) { return doomed.contains(row.id()); });
    source_.moveNext();
}

void Grid::focusInEvent(QFocusEvent* event) {
    // Qt would make the first row current when there is none, and a button would then act on it.
    if (currentIndex().isValid())
        QTableView::focusInEvent(event);
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The cells at the edges are drawn differently from the others.
    if (dx != 0) {
        // Qt would otherwise shift the pixels already painted and draw only the strip that comes
        // into view, so an ellipsis from the edge would travel inwards with its cell.
        viewport()->update();
        horizontalHeader()->viewport()->update();
    }
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (captionBar_)
        captionBar_->setGeometry(frameWidth(), frameWidth(), selectorWidth + viewport()->width(), captionHeight);
    if (!layout_.fillsWidth)
        return;

    int totalTwips = 0;
    for (const GridColumn& column : layout_.columns)
        totalTwips += column.widthTwips;
    int twipsSoFar = 0;
    int leftEdge = 0;
    for (int position = 0; const GridColumn& column : layout_.columns) {
        twipsSoFar += column.widthTwips;
        // Each edge is computed from the running total and the width is the difference of two
        // edges, so rounding does not add up. Three equal columns in 100 pixels get edges 33, 66
        // and 100, hence widths 33, 33 and 34, with no gap left. The maximum prevents a division
        // by zero.
        const int rightEdge = twipsSoFar * viewport()->width() / std::max(totalTwips, 1);
        setColumnWidth(position++, rightEdge - std::exchange(leftEdge, rightEdge));
    }
}
