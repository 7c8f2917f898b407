/*
 * Splits rows into pages and draws them on a printer, for the preview and for paper alike. The
 * painter is scaled so that one unit is a twip; sections are then drawn downwards, each returning
 * its bottom as the top of the next. A preview window keeps the rows it last received and draws
 * them again whenever Qt asks for pages or the user prints. There is one such window per layout
 * name, reused on later calls.
 */
#include "platform/report.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "platform/form.h"

namespace {

constexpr int twipsPerInch = 1440;
constexpr int margin = 1440;
constexpr int boxHeight = 240;

/// Draws the sections of one report with a painter whose unit is the twip.
class SectionPainter {
public:
    SectionPainter(QPainter& painter, const Numbers& numbers) : painter_(painter), numbers_(numbers) {}

    /// Draws `section` at `top` and returns its bottom. With a row, the boxes show its fields.
    int draw(const ReportSection& section, int top, const Row* row = nullptr) {
        constexpr int gap = 20;  // keeps a text that fills its box apart from its neighbour
        for (const ReportBox& box : section.boxes) {
            // The box's text is a caption without a row and a field name with one; a name that the
            // row lacks throws.
            const QString text = row ? numbers_.text((*row)[box.text.toStdString()]) : box.text;
            QFont font = toQFont(box.font, 1);
            // Hinting fits glyphs to the pixels of one size, but the painter scales this type
            // afterwards, so unhinted widths match the measured ones better.
            font.setHintingPreference(QFont::PreferNoHinting);
            painter_.setFont(fitted(font, text, {box.width - gap, section.height}));
            painter_.setPen(box.colour);
            // The text is centred on the 240 twips of the box but was fitted to the section's
            // height, so taller type may reach beyond the box and must not be clipped.
            painter_.drawText(
                QRect(box.left, top, box.width, boxHeight),
                static_cast<int>(box.align) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
        }
        return top + section.height;
    }

private:
    QPainter& painter_;
    const Numbers& numbers_;
};

int contentWidth(const ReportLayout& layout) {
    int width = 0;
    for (const ReportBox& box : layout.detail.boxes)
        width = std::max(width, box.left + box.width);
    return width;
}

/// Qt does not notice that the disk filled up under a PDF.
bool leftTruncatedPdf(const QPrinter& printer) {
    QFile pdf(printer.outputFileName());
    // A complete PDF ends with the marker %%EOF. Output through another engine, or not to a
    // regular file, is passed over, and so is a file that cannot be opened.
    return printer.paintEngine()->type() == QPaintEngine::Pdf && QFileInfo(pdf).isFile() &&
           pdf.open(QFile::ReadOnly) && !pdf.readAll().trimmed().endsWith("%%EOF");
}

}  // namespace

void ReportLayout::addColumn(const QString& caption, const QString& field, int left, int width, const Font& font) {
    // Has to be read before the boxes are added, since an empty detail section is what marks the
    // first column.
    const Qt::Alignment align = detail.boxes.empty() ? Qt::AlignLeft : Qt::AlignHCenter;
    pageHeader.boxes.push_back({caption, left, width, font, align});
    detail.boxes.push_back({field, left, width, font, align});
}

void printReport(QPrinter& printer, const ReportLayout& layout, const Rows& rows, const Numbers& numbers) {
    const Failure notPrinted("Не удалось напечатать. Проверьте принтер или имя файла.");
    // Puts the origin at the corner of the paper, so that the margins come from the translation
    // below and not from the printer's own.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure(notPrinted);

    // On paper too narrow for the columns, the whole page is reduced.
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Inch).size() * twipsPerInch;
    // Columns 12000 twips wide need 14880 with both margins. On paper 11904 wide the reduction is
    // 0.8, and at 1200 dots per inch a twip becomes 0.8 * 1200 / 1440, about 0.67 dots.
    const double reduction = std::min(1.0, paper.width() / (contentWidth(layout) + 2 * margin));
    const double scale = reduction * printer.resolution() / twipsPerInch;
    painter.scale(scale, scale);
    painter.translate(margin, margin);
    // The top of the page footer, counted from the upper margin in reduced units: paper 16800 high
    // at 0.8 gives 21000, less 2880 for the margins and 360 for the footer, so 17760.
    const int bottom = static_cast<int>(paper.height() / reduction) - 2 * margin - layout.pageFooter.height;

    SectionPainter sections(painter, numbers);
    const QPageRanges wanted = printer.pageRanges();
    bool blankSheet = true;
    qsizetype first = 0;
    // The first page is printed even without rows, with its headers and footers.
    for (int page = 1; page == 1 || first < rows.size(); ++page) {
        const int headersHeight = (page == 1 ? layout.reportHeader.height : 0) + layout.pageHeader.height;
        // Room for the report footer is kept on each page, so it fits on whichever is last. With
        // bottom at 17760, a footer of 360 and headers of 720, 16680 remain, or 46 lines of 360.
        // At least one line is taken so that the loop advances; the detail height must not be 0.
        const int lines = std::max(1, (bottom - layout.reportFooter.height - headersHeight) / layout.detail.height);
        const Rows pageRows = rows.mid(first, lines);
        // Counted before the range is checked, so that skipped pages use up their rows and the
        // page breaks do not depend on the range.
        first += pageRows.size();
        if (!wanted.isEmpty() && !wanted.contains(page))
            continue;
        // The painter begins on a fresh sheet, so newPage is called only from the second printed
        // page on, whatever its number.
        if (!std::exchange(blankSheet, false) && !printer.newPage())
            throw Failure(notPrinted);

        int top = page == 1 ? sections.draw(layout.reportHeader, 0) : 0;
        top = sections.draw(layout.pageHeader, top);
        for (const Row& row : pageRows)
            top = sections.draw(layout.detail, top, &row);
        if (first == rows.size())
            sections.draw(layout.reportFooter, top);
        sections.draw(layout.pageFooter, bottom);
    }
    // The order matters: ending the painter finishes the file, and only then can its tail be
    // checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error || leftTruncatedPdf(printer))
        throw Failure(notPrinted);
}

class ReportPreview : public QMainWindow {
public:
    ReportPreview(ReportLayout layout, Numbers numbers)
        : layout_(std::move(layout)), numbers_(std::move(numbers)), pages_(&previewPrinter_, this) {
        setObjectName(layout_.name);
        setWindowTitle(layout_.name);
        setCentralWidget(&pages_);
        // QMainWindow's own context menu would let the user hide the toolbar.
        setContextMenuPolicy(Qt::NoContextMenu);
        resize(toPixels(layout_.previewSize.width()), toPixels(layout_.previewSize.height()));

        QToolBar* tools = addToolBar("Просмотр");
        tools->setMovable(false);
        tools->addAction("Печать...", QKeySequence::Print, this, [this] { print(); })->setObjectName("print");
        tools->addAction("Крупнее", &pages_, [this] { pages_.zoomIn(1.25); })->setObjectName("zoomIn");
        tools->addAction("Мельче", &pages_, [this] { pages_.zoomOut(1.25); })->setObjectName("zoomOut");
        tools->addAction("Закрыть", this, &QWidget::close)->setObjectName("close");

        pages_.fitToWidth();
        connect(&pages_, &QPrintPreviewWidget::paintRequested, this,
                [this](QPrinter* printer) { printOn(*printer); });
    }

    /// Comes to the front with these rows.
    void showRows(Rows rows) {
        rows_ = std::move(rows);
        // The update draws from rows_, which must already hold the new rows.
        pages_.updatePreview();
        showNormal();
        raise();
        activateWindow();
    }

private:
    void print() {
        // A printer of its own, so that a page range chosen here never hides pages from the preview.
        QPrinter printer(QPrinter::HighResolution);
        // Takes the first box of the report header as the job's name, so that section must not be
        // empty.
        printer.setDocName(layout_.reportHeader.boxes.front().text);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            printOn(printer);
    }

    void printOn(QPrinter& printer) {
        if (const std::optional<Failure> failure = attempt([&] { printReport(printer, layout_, rows_, numbers_); }))
            showMessage(this, failure->message());
    }

    ReportLayout layout_;
    Numbers numbers_;
    Rows rows_;
    // Declared before pages_, which holds its address: it is made earlier and destroyed later.
    QPrinter previewPrinter_{QPrinter::HighResolution};
    QPrintPreviewWidget pages_;
};

Previews::Previews(Numbers numbers) : numbers_(std::move(numbers)) {}

// Defined here, where ReportPreview is complete, as the unique_ptr needs to delete it.
Previews::~Previews() = default;

void Previews::show(const ReportLayout& layout, DataSource& command) {
    const WaitCursor waiting;
    command.refresh();
    // A new name yields a null entry, filled below. An existing window keeps the layout it was
    // made with and receives only the new rows.
    std::unique_ptr<ReportPreview>& preview = previews_[layout.name];
    if (!preview)
        preview = std::make_unique<ReportPreview>(layout, numbers_);
    preview->showRows(command.rows());
}
