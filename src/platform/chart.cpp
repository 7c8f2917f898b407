/*
 * Shows two fields of a data source as a filled curve with Qt Charts. The constructor builds the
 * axes, the series and the view once and subscribes to the source; each refresh then collects the
 * points from the rows, and draw() fits the value axis to them and replaces the curve. The time
 * axis keeps its fixed range, and the curve stays empty until the first refresh.
 */
#include "platform/chart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <cmath>

namespace {

/// The smallest of 1, 2, 5, 10, 20, ... (or their tenths and hundredths) that covers `peak` in six steps.
double markStep(double peak) {
    // The lower limit keeps the logarithm away from 0. A peak of 45 wants 7.5: the magnitude is 1,
    // even 5 is too small, and the step becomes 10.
    const double wanted = std::max(peak / 6, 0.01);
    const double magnitude = std::pow(10, std::floor(std::log10(wanted)));
    for (const double factor : {1, 2, 5}) {
        if (factor * magnitude >= wanted)
            return factor * magnitude;
    }
    return 10 * magnitude;
}

}  // namespace

Chart::Chart(Panel& parent, const QString& name, DataSource& source, const Twips& place, const ChartLayout& layout)
    : QWidget(&parent), numbers_(parent.numbers()), curve_(new QLineSeries(this)), valueAxis_(new QCategoryAxis) {
    setObjectName(name);
    setGeometry(toPixels(place));

    auto* timeAxis = new QValueAxis;
    timeAxis->setRange(0, layout.xEnd);
    // Both ends have a tick: 24 in steps of 3 gives 9. The division is of whole numbers, so xEnd
    // should be a multiple of xStep for the ticks to fall on the steps.
    timeAxis->setTickCount(layout.xEnd / layout.xStep + 1);
    timeAxis->setLabelFormat("%d");
    timeAxis->setTitleText(layout.xTitle);
    timeAxis->setTitleFont(toQFont(bold()));
    valueAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);

    auto* area = new QAreaSeries(curve_);
    auto* chart = new QChart;
    chart->setTitle(layout.title);
    chart->setTitleFont(toQFont(bold(10.2)));
    chart->legend()->hide();
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->addSeries(area);
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    // An axis can be attached only once both it and the series belong to the chart, so this
    // follows addSeries and addAxis.
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(toQFont({}));
        area->attachAxis(axis);
    }
    area->setPen(QPen(colour::darkBlue, 1.5));
    area->setBrush(QColor(48, 104, 176, 110));

    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    view->setGeometry(rect());

    source.expect(layout.xField);
    source.expect(layout.yField);
    // The layout is captured by copy because the handler outlives the constructor's argument. A
    // missing value is drawn as 0.
    connect(&source, &DataSource::refreshed, this, [this, &source, layout] {
        QList<QPointF> points;
        for (const Row& row : source.rows())
            points.append({row.number(layout.xField).value_or(0), row.number(layout.yField).value_or(0)});
        draw(points);
    });
}

void Chart::draw(const QList<QPointF>& points) {
    double peak = 0;
    for (const QPointF& point : points)
        peak = std::max(peak, point.y());
    // Without a positive value the axis runs from 0 to 1 in five steps of 0.2. Otherwise the top
    // mark lies above the peak: 45 with a step of 10 gives five marks over 0, up to 50.
    const double step = markStep(peak > 0 ? peak : 1);
    const int marks = peak > 0 ? static_cast<int>(peak / step) + 1 : 5;

    // The marks are written here, as every other number is.
    for (const QString& label : valueAxis_->categoriesLabels())
        valueAxis_->remove(label);
    // The axis takes each label only once and in rising order, so the old marks have to be gone
    // before these are added.
    for (int mark = 0; mark <= marks; ++mark)
        valueAxis_->append(numbers_.text(mark * step), mark * step);
    valueAxis_->setRange(0, marks * step);
    curve_->replace(points);
}
