#pragma once

#include <QList>
#include <QString>

class QChartView;
class QWidget;

namespace varnelo {

// A pie of the numbers of a system: one slice per number, its share of all
// the presences, the number written by its slice.
QChartView* makePieChart(const QString& name, QWidget* parent);

struct PieSlice {
    QString label;
    double value = 0;
};
void setPieSlices(QChartView* view, const QString& title, const QList<PieSlice>& slices);

} // namespace varnelo
