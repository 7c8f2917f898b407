#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

#include "platform/data_source.h"
#include "platform/panel.h"

class QCategoryAxis;
class QLineSeries;

struct ChartLayout {
    QString title;
    QString xTitle;
    std::string xField;
    std::string yField;
    int xEnd;
    int xStep;
};

/// Draws one field of a data source over another as a filled curve, anew at each refresh of the source.
/// Both axes start from 0.
class Chart : public QWidget {
public:
    Chart(Panel& parent, const QString& name, DataSource& source, const Twips& place, const ChartLayout& layout);

private:
    void draw(const QList<QPointF>& points);

    const Numbers& numbers_;
    QLineSeries* curve_;
    QCategoryAxis* valueAxis_;
};
