#pragma once
// Opening a document or a web address the way the desktop does (its default program or browser).
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace lumivo::app {

// Opens `target`, a local file path or a web address. The parameters and the show mode of the
// original interface have no meaning for a desktop "open" and are accepted and ignored. False only
// when a local file does not exist; otherwise true, whatever the desktop then does.
bool openWithShell(const QString& target, const QString& parameters = {}, int showMode = 0);

// Opens a local file with the desktop's program for it. `failed` runs when the file is missing or the
// desktop has no program to open it, so that the caller can tell the user where the file is: at once,
// or when the desktop's opener gives up (not at all once `context` is gone).
void openDocument(const QString& path, QObject* context, std::function<void()> failed);

// Replaces the desktop's opener (tests record what would be opened); an empty function restores it.
void setShellOpener(std::function<bool(const QUrl&)> opener);

}  // namespace lumivo::app
