#include "ui/PieChart.h"

#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>

#include <algorithm>

namespace varnelo {

QChartView* makePieChart(const QString& name, QWidget* parent) {
    auto* view = new QChartView(new QChart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 300);
    view->chart()->legend()->hide();
    return view;
}

void setPieSlices(QChartView* view, const QString& title, const QList<PieSlice>& slices) {
    QChart* chart = view->chart();
    chart->removeAllSeries();
    chart->setTitle(title);
    auto* series = new QPieSeries;
    const auto count = static_cast<int>(std::max<qsizetype>(1, slices.size()));
    int at = 0;
    for (const PieSlice& s : slices) {
        QPieSlice* slice = series->append(s.label, s.value);
        // Neighbours far apart on the colour wheel, so that no two look alike.
        slice->setColor(QColor::fromHsv(at++ * 360 / count, 120, 235));
        slice->setBorderColor(Qt::white);
        slice->setLabelVisible(true);
    }
    series->setPieSize(0.72);
    chart->addSeries(series);
}

} // namespace varnelo
