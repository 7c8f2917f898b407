#pragma once

#include <map>
#include <vector>

#include "platform/data_source.h"
#include "platform/look.h"
#include "platform/numbers.h"

class QPrinter;
class ReportPreview;

/// One line of text, 240 twips high, at the top of its section.
struct ReportBox {
    /// A caption; in the detail section, the name of the field printed.
    QString text;
    int left;
    int width;
    Font font;
    Qt::Alignment align = Qt::AlignHCenter;
    QColor colour = colour::black;
};

struct ReportSection {
    int height = 360;
    std::vector<ReportBox> boxes{};
};

/// A printout as data. All measures are in twips, inside margins of an inch.
struct ReportLayout {
    QString name;
    QSize previewSize;
    ReportSection reportHeader;    // Section4: once, at the start
    ReportSection pageHeader;      // Section2: on every page
    ReportSection detail;          // Section1: once per row
    ReportSection pageFooter{};    // Section3: on every page
    ReportSection reportFooter{};  // Section5: once, at the end

    /// Adds a caption to the page header and, under it, a field to the detail line. The first column is set left.
    void addColumn(const QString& caption, const QString& field, int left, int width, const Font& font);
};

/// Prints `rows` on the pages that `printer` is set to print. Throws Failure when it cannot.
void printReport(QPrinter& printer, const ReportLayout& layout, const Rows& rows, const Numbers& numbers);

/// The previews of one window: windows of their own, not modal, that show a printout and print it.
/// Each is made when first asked for, and keeps no file open.
class Previews {
public:
    explicit Previews(Numbers numbers);
    ~Previews();

    /// Reads `command` anew and shows its rows.
    void show(const ReportLayout& layout, DataSource& command);

private:
    Numbers numbers_;
    std::map<QString, std::unique_ptr<ReportPreview>> previews_;
};
