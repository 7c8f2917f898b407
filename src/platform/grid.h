#pragma once

#include <QTableView>
#include <string>
#include <vector>

#include "platform/data_source.h"

class Form;
class GridModel;

struct GridColumn {
    static constexpr int hidden = 0;

    QString caption;
    std::string field;
    int widthTwips = hidden;
};

struct GridLayout {
    QString caption{};
    std::vector<GridColumn> columns{};
    int headerLines = 1;
    bool allowUpdate = true;
    /// Through a blank last row. Such a grid takes typing in its names too.
    bool allowAdd = false;
    /// With the Delete key, on rows picked by their record selectors.
    bool allowDelete = false;
    bool scrollsSideways = false;
    /// Scales the columns' widths to fill the grid.
    bool fillsWidth = false;
};

/// Shows the rows of a data source and shares its current row. Typing or F2 edits a cell, and the edit is stored as
/// soon as the cell is left.
///
/// Typing alone opens no editor where it is more likely a slip: in a sliver, in a name (it looks for the row
/// instead), and after a double-click until a cell has been picked again.
class Grid : public QTableView {
public:
    Grid(Form& form, DataSource& source, GridLayout layout, QWidget* parent);

    void setAllowUpdate(bool allowed);
    /// Runs `handler` with the double-clicked row, which is then current.
    void onDoubleClick(std::function<void(const Row&)> handler);
    /// Stores what an open cell editor holds, and closes it. The form learns of a refusal.
    void finishEditing();
    void keyboardSearch(const QString& typed) override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool holdsNames(int column) const;
    void doubleClickRow(int row);
    void followSource();
    void deleteSelectedRows();

    Form& form_;
    DataSource& source_;
    GridLayout layout_;
    GridModel* model_;
    QWidget* captionBar_ = nullptr;
    int currentColumn_ = 0;
    bool followingSource_ = false;
    bool awaitsPick_ = false;
};
