#include "conditions/ui/CondResti.h"

#include "conditions/Remainders.h"
#include "ui/GridFit.h"
#include "ui/Text.h"
#include "ui/ValueGridModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnelo {

namespace {

constexpr int kDivisors = kLastDivisor - kFirstDivisor + 1;
// Remainders 0 .. 8, then the state of the row.
constexpr int kStateColumn = kLastDivisor;
constexpr int kLevelRow = kDivisors;

int divisorOfRow(int row) {
    return kFirstDivisor + row;
}

// A row per divisor and the levels' row; a column per remainder and "Stato".
QTableWidget* makeRemainderGrid(QWidget* parent) {
    auto* grid = new QTableWidget(kDivisors + 1, kStateColumn + 1, parent);
    grid->setObjectName("MSFlResto");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(30);
    grid->horizontalHeader()->resizeSection(
        kStateColumn, grid->fontMetrics().horizontalAdvance("Disattivo") + 16);
    grid->verticalHeader()->setDefaultSectionSize(22);
    QStringList columns;
    for (int r = 0; r < kStateColumn; ++r)
        columns << QString::number(r);
    grid->setHorizontalHeaderLabels(columns << "Stato");
    QStringList rows;
    for (int row = 0; row < kDivisors; ++row)
        rows << QString("Diviso %1").arg(divisorOfRow(row));
    grid->setVerticalHeaderLabels(rows << "Livello -->");
    for (int row = 0; row <= kDivisors; ++row)
        for (int c = 0; c <= kStateColumn; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(row, c, item);
        }
    return grid;
}

} // namespace

CondResti::CondResti(Shell& shell)
    : ValueConditionEditor(shell, "CondResti", "Resti", {47, 49},
                           {{100, "Diviso 2"},
                            {101, "Diviso 3"},
                            {102, "Diviso 4"},
                            {103, "Diviso 5"},
                            {104, "Diviso 6"},
                            {105, "Diviso 7"},
                            {106, "Diviso 8"},
                            {107, "Diviso 9"}},
                           "Restiaa") {
    shown_ = remainderSlot(kFirstDivisor);
    auto* frame = new QGroupBox("Tutti i divisori:", this);
    grid_ = makeRemainderGrid(frame);
    grid_->setToolTip("Clic su un resto: bianco → blu → rosso; clic su \"Stato\": Attivo / "
                      "Disattivo. \"Livello -->\": i livelli del divisore mostrato");
    connect(grid_, &QTableWidget::cellClicked, this, &CondResti::gridClicked);
    for (int row = 0; row < kDivisors; ++row)
        connect(findChild<QCheckBox*>(QString("CheckAttiva(%1)").arg(row)), &QCheckBox::toggled,
                this, &CondResti::fillGrid);
    fitGridToCells(grid_);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(grid_);
    addFamilyFrame(frame, FramePlace::UnderSubConditions);
}

void CondResti::sessionStarted() {
    ValueGridModel* model = valueModel();
    connect(model, &QAbstractItemModel::dataChanged, this, &CondResti::fillGrid);
    connect(model, &QAbstractItemModel::modelReset, this, &CondResti::fillGrid);
}

void CondResti::slotShown(int slot) {
    shown_ = slot;
    fillGrid();
}

void CondResti::fillGrid() {
    const int shownRow = shown_ - remainderSlot(kFirstDivisor);
    for (int row = 0; row < kDivisors; ++row) {
        const int divisor = divisorOfRow(row);
        const int slot = remainderSlot(divisor);
        for (int r = 0; r < kStateColumn; ++r) {
            QTableWidgetItem* cell = grid_->item(row, r);
            QTableWidgetItem* level = grid_->item(kLevelRow, r);
            if (r >= divisor) {
                cell->setBackground(palette().window());
                cell->setFlags(Qt::NoItemFlags);
                if (row == shownRow)
                    level->setText(QString());
                continue;
            }
            const ValueCell c = sessionCell(slot, r);
            cell->setBackground(ValueGridModel::statusColour(c.status));
            cell->setFlags(Qt::ItemIsEnabled);
            if (row == shownRow)
                level->setText(c.status == CellStatus::Recovery && c.level > 0
                                   ? qs(recoveryLevelName(c.level))
                                   : QString("--"));
        }
        const auto* box = findChild<QCheckBox*>(QString("CheckAttiva(%1)").arg(row));
        grid_->item(row, kStateColumn)->setText(box->isChecked() ? "Attivo" : "Disattivo");
        QFont font = grid_->verticalHeaderItem(row)->font();
        font.setBold(row == shownRow);
        grid_->verticalHeaderItem(row)->setFont(font);
    }
}

void CondResti::gridClicked(int row, int column) {
    if (row >= kDivisors)
        return;
    if (column == kStateColumn) {
        findChild<QCheckBox*>(QString("CheckAttiva(%1)").arg(row))->click();
        return;
    }
    if (column < divisorOfRow(row))
        cycleCell(remainderSlot(divisorOfRow(row)), column);
}

} // namespace varnelo
