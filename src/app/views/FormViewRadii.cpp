// The grid of radii beside the picture: a row for each traversal finished,
// and one empty row while there is none.
#include "FormView.h"

#include "Lesson.h"

#include <QHeaderView>
#include <QTableWidget>

void FormView::createRadiusGrid()
{
    Radiuses = new QTableWidget(1, 2, this);
    Radiuses->setGeometry(536, 312, 153, 177);
    Radiuses->verticalHeader()->hide();
    Radiuses->verticalHeader()->setDefaultSectionSize(18);
    Radiuses->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Radiuses->horizontalHeader()->setStretchLastSection(true);
    Radiuses->horizontalHeader()->setHighlightSections(false);
    Radiuses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Radiuses->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Radiuses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Radiuses->setSelectionMode(QAbstractItemView::SingleSelection);
    Radiuses->setShowGrid(true);
    Radiuses->setTabKeyNavigation(false); // Tab leaves the grid, as everywhere else
    clearRadiusRows();
}

void FormView::showRadiusRows()
{
    clearRadiusRows();
    for (int step = 1; step <= lesson_.step(); ++step) {
        const StepOutcome& outcome = lesson_.history().outcomeAt(step);
        if (outcome.RadiusRecorded)
            appendRadiusRow(outcome.Source, outcome.Radius);
    }
}

void FormView::clearRadiusRows()
{
    // An empty grid still shows one empty row, which the first appended
    // row then takes over.
    Radiuses->setRowCount(1);
    for (int column = 0; column < 2; ++column)
        Radiuses->setItem(0, column, new QTableWidgetItem());
    gridHasPlaceholderRow_ = true;
}

void FormView::removeLastRadiusRow()
{
    if (Radiuses->rowCount() == 1)
        clearRadiusRows();
    else
        Radiuses->removeRow(Radiuses->rowCount() - 1);
}

void FormView::appendRadiusRow(int vertex, int radius)
{
    int row = Radiuses->rowCount();
    if (gridHasPlaceholderRow_)
        row = 0;
    else
        Radiuses->insertRow(row);
    gridHasPlaceholderRow_ = false;

    auto* key = new QTableWidgetItem(QString::number(vertex));
    // The key column looks like the grid's fixed column.
    key->setBackground(palette().color(QPalette::Button));
    key->setFlags(Qt::ItemIsEnabled);
    Radiuses->setItem(row, 0, key);
    Radiuses->setItem(row, 1, new QTableWidgetItem(QString::number(radius)));
    Radiuses->scrollToItem(key);
}
