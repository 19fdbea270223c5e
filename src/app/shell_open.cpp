#include "shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace lumivo::app {
namespace {

std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> f;
    return f;
}

}  // namespace

bool openWithShell(const QString& target, const QString& parameters, int showMode) {
    Q_UNUSED(parameters);
    Q_UNUSED(showMode);
    QUrl url = QUrl(target, QUrl::StrictMode);
    bool isAddress = url.isValid() && url.scheme().size() > 1;  // "C:" style drive letters are not schemes
    if (!isAddress) {
        if (!QFileInfo::exists(target)) return false;
        url = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    }
    if (opener()) {
        opener()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
    return true;
}

bool openDocument(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

void setShellOpener(std::function<bool(const QUrl&)> f) {
    opener() = std::move(f);
}

}  // namespace lumivo::app
