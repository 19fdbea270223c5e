#pragma once
// The generated pages of the analysis and the reading room: written as GBK files into the program's
// data folder, read back and shown in a page view, printed through the print dialog.
#include <QString>
#include <QTextBrowser>
#include <string>

#include "app_paths.h"

namespace lumivo::app {

// Where a page went: its file, or why it could not be written.
struct WrittenPage {
    QString path;
    QString error;  // "" when the file was written
    bool written() const { return error.isEmpty(); }
};

// Writes `gbkBytes` to `fileName` (temp.html, temp1.html ...) in the data folder, replacing the file
// whole.
WrittenPage writePageFile(const AppPaths& paths, const QString& fileName, const std::string& gbkBytes);

// A page view named `objectName`: it shows pages and never follows their links.
QTextBrowser* createPageView(const QString& objectName, QWidget* parent = nullptr);

// Shows the written page's file, decoded from GBK. A page that was not written, or whose file cannot
// be read, shows a notice of what went wrong instead, never an older page.
void showPageFile(QTextBrowser* view, const WrittenPage& page);

// Opens the print dialog over the view's window (without waiting for it) and prints the shown page
// when the user accepts.
void printPage(QTextBrowser* view);

}  // namespace lumivo::app
