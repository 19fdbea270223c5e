#pragma once
// The report-style list control of the program: a table view over a NameListModel, whole rows
// selected, no editing in place, fixed row height (so 100,000 rows scroll as fast as 100).
#include <QString>
#include <QTableView>
#include <initializer_list>

#include "name_list_model.h"

namespace lumivo::app {

// Creates the view named `objectName` over a new model with `headers`, owned by the view; the column
// widths (in characters of the view's font) as given, the last column stretching.
QTableView* createNameList(const QString& objectName, const QStringList& headers,
                           std::initializer_list<int> columnChars, QWidget* parent = nullptr);

// The model of a view made by createNameList.
NameListModel* nameListModel(const QTableView* view);

}  // namespace lumivo::app
