#pragma once
// 导出 of the page windows (the name's report, the comparison of names): a save dialog that opens in the
// data folder with the name as the file name, PDF or PNG picture by the type the parent picks, and a
// word in the window's status bar of where the file went (a message when it could not be written).
#include <QFileDialog>
#include <QStatusBar>
#include <QString>
#include <functional>
#include <string>

namespace lumivo::app {

// A file name made of the letters of `name` (张子衿 from "张 子衿"), or `fallback` when it has none.
QString exportFileBase(const QString& name, const QString& fallback);

// Opens the dialog over `window` without waiting for it (the dialog deletes itself) and returns it. When
// the parent accepts, `page` gives the GBK page, which is written in the chosen form.
QFileDialog* openPageExportDialog(QWidget* window, QStatusBar* status, const QString& folder,
                                  const QString& fileBase, const std::function<std::string()>& page);

// Writes the page to `path` as PDF or PNG (by the suffix, else `pdf`) and tells the parent how it went.
// Returns the path written, or "" when it failed.
QString exportPageTo(QWidget* window, QStatusBar* status, const QString& path, const std::string& page);

}  // namespace lumivo::app
