#pragma once
// Opening a document or a web address the way the desktop does (its default program or browser).
#include <QString>
#include <QUrl>
#include <functional>

namespace lumivo::app {

// Opens `target`, a local file path or a web address. The parameters and the show mode of the
// original interface have no meaning for a desktop "open" and are accepted and ignored. False only
// when a local file does not exist; otherwise true, whatever the desktop then does.
bool openWithShell(const QString& target, const QString& parameters = {}, int showMode = 0);

// Opens a local file with the desktop's program for it. False when the file is missing or the desktop
// has no program to open it, so that the caller can tell the user where the file is.
bool openDocument(const QString& path);

// Replaces the desktop's opener (tests record what would be opened); an empty function restores it.
void setShellOpener(std::function<bool(const QUrl&)> opener);

}  // namespace lumivo::app
