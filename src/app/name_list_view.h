#pragma once
// The report-style list control of the program: a table view, whole rows selected, no editing in
// place, fixed row height (so 100,000 rows scroll as fast as 100).
#include <QString>
#include <QTableView>
#include <initializer_list>

#include "name_list_model.h"
#include "text_list_model.h"

namespace lumivo::app {

// A view named `objectName` over a new list of Chinese names (a NameListModel owned by the view).
QTableView* createNameList(const QString& objectName, QWidget* parent = nullptr);
// A view named `objectName` over a new list of texts with `headers`; the column widths in characters
// of the view's font as given, the last column stretching.
QTableView* createTextList(const QString& objectName, const QStringList& headers,
                           std::initializer_list<int> columnChars, QWidget* parent = nullptr);

// The model of a view made by createNameList or createTextList (null for the other kind).
NameListModel* nameListModel(const QTableView* view);
TextListModel* textListModel(const QTableView* view);

}  // namespace lumivo::app
