#include "program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "app_context.h"
#include "main_window.h"
#include "render/page_look.h"
#include "resources_icons.h"
#include "shutdown_signals.h"

// The images live in a static library: its resources are registered by hand (outside any namespace,
// as the resource system requires).
static void registerResources() {
    Q_INIT_RESOURCE(lumivo);
}

namespace lumivo::app {

void setUpApplication() {
    registerResources();
    QApplication::setApplicationName(QStringLiteral("Lumivo"));
    // No display name: Qt would add " — Lumivo" to every caption, cutting short the titles of small
    // message boxes; the windows carry their own captions.
    QApplication::setApplicationVersion(QStringLiteral("1.8"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lumivo"));
    QApplication::setWindowIcon(programIcon());
    // The toolkit's own texts (the buttons of message boxes, the menus of edit boxes) in Chinese too.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // One style on every desktop, so that the looks' palettes and style sheets come out the same.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Simplified Chinese glyphs first: without a Chinese locale the desktop's fallback may pick the
    // Japanese forms of the same characters.
    if (const QFont chinese = withChineseFamily(QApplication::font()); chinese != QApplication::font())
        QApplication::setFont(chinese);
}

int startProgram(int argc, char** argv, const std::function<void(MainWindow&)>& started) {
    QApplication application(argc, argv);
    setUpApplication();
    AppContext context;
    context.paths = AppPaths::forThisProgram();
    MainWindow window(context);
    // A signal to end, from here on, takes the way that closing the window takes: the workers stop,
    // the store closes and the settings are saved before the process ends.
    ShutdownSignals endSignals;
    QObject::connect(&endSignals, &ShutdownSignals::received, &window, &MainWindow::onMainWindowDestroyed);
    // The desktop session is about to end (a logout): save now, the session may not wait for the end.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window, &MainWindow::saveSettings);
    if (!window.onMainWindowCreated()) return 0;
    if (started) started(window);
    return QApplication::exec();
}

}  // namespace lumivo::app
