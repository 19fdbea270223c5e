#include "shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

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

void openDocument(const QString& path, QObject* context, std::function<void()> failed) {
    if (!QFileInfo::exists(path)) return failed();
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (opener()) {
        if (!opener()(url)) failed();
        return;
    }
    // The desktop's opener says by its exit status whether a program took the file; the toolkit's own
    // call only says that the opener started.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) failed();
        return;
    }
    // Without a parent: the program it starts may stay open after this one ends.
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({url.toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QPointer<QObject> alive(context);
    auto gaveUp = [alive, failed = std::move(failed)] {
        if (alive) failed();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, gaveUp](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0) gaveUp();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, gaveUp](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         gaveUp();
                         process->deleteLater();
                     });
    process->start();
}

void setShellOpener(std::function<bool(const QUrl&)> f) {
    opener() = std::move(f);
}

}  // namespace lumivo::app
