#include "analysis/page_view.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include "files/file_writer.h"
#include "gbk_text.h"

namespace lumivo::app {
namespace {

// Rich text of the page view: a little more air than the toolkit's defaults. The pages themselves
// stay as they are; only what they leave open is set here.
const QString kPageStyle =
    QStringLiteral("p { margin-top: 6px; margin-bottom: 8px; line-height: 150%; } li { line-height: 150%; }");

void showNotice(QTextBrowser* view, const QString& what, const QString& why) {
    view->setHtml(
        QStringLiteral("<html><body bgcolor=\"#FFFFEC\"><table width=\"100%\" cellpadding=\"24\"><tr><td>"
                       "<p><font size=\"4\" color=\"#B00000\"><b>%1</b></font></p><p>%2</p>"
                       "</td></tr></table></body></html>")
            .arg(what.toHtmlEscaped(), why.toHtmlEscaped()));
}

}  // namespace

WrittenPage writePageFile(const AppPaths& paths, const QString& fileName, const std::string& gbkBytes) {
    WrittenPage page;
    const QString folder = writableDataDirectory(paths);
    if (folder.isEmpty()) {
        page.path = fileName;
        page.error = QStringLiteral("没有可以写入的数据文件夹。");
        return page;
    }
    page.path = QDir(folder).filePath(fileName);
    // A scratch page needs no trip to the disk's platter (no sync): it is read back at once. A write
    // that fails is reported and leaves the page before it whole.
    const WriteResult written =
        replaceFile(QFile::encodeName(page.path).toStdString(), gbkBytes, Durability::Unsynced);
    if (!written.ok()) page.error = QStringLiteral("写入失败：%1").arg(QString::fromStdString(written.error));
    return page;
}

QTextBrowser* createPageView(const QString& objectName, QWidget* parent) {
    auto* view = new QTextBrowser(parent);
    view->setObjectName(objectName);
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    view->document()->setDefaultStyleSheet(kPageStyle);
    view->document()->setDocumentMargin(0);
    return view;
}

void showPageFile(QTextBrowser* view, const WrittenPage& page) {
    if (!page.written()) {
        showNotice(view, QStringLiteral("这一页无法显示：页面文件写不进去。"),
                   page.path + QStringLiteral("：") + page.error);
        return;
    }
    QFile file(page.path);
    if (!file.open(QIODevice::ReadOnly)) {
        showNotice(view, QStringLiteral("这一页无法显示：页面文件读不出来。"),
                   page.path + QStringLiteral("：") + file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    view->setHtml(fromGbk(std::string(bytes.constData(), static_cast<size_t>(bytes.size()))));
}

void printPage(QTextBrowser* view) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer, view->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, view, [view, printer](int result) {
        if (result == QDialog::Accepted) view->print(printer);
    });
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    dialog->open();
}

}  // namespace lumivo::app
