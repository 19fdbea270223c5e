/*
 * Builds the 导出 save dialog and writes the chosen file. openPageExportDialog opens a dialog that
 * does not block and deletes itself, starting at folder/fileBase.pdf. Picking a type rewrites the
 * suggested suffix. Accepting calls `page` only then and passes its bytes to exportPageTo.
 * exportPageTo settles the format from the path's suffix, writes the file under a wait cursor, and
 * reports either in the status bar or in a warning box. exportFileBase supplies the default name.
 */
#include "analysis/page_export_dialog.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "message_box.h"
#include "render/page_export.h"

namespace lumivo::app {
namespace {

const QString kPdfFilter = QStringLiteral("PDF 文件 (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG 图片，适合在手机上看 (*.png)");

}  // namespace

// Keeps letters and digits only: "张 子衿" gives 张子衿, while a name made only of spaces and
// punctuation falls back to `fallback`.
QString exportFileBase(const QString& name, const QString& fallback) {
    QString base;
    for (const QChar c : name)
        if (c.isLetterOrNumber()) base += c;
    return base.isEmpty() ? fallback : base;
}

QFileDialog* openPageExportDialog(QWidget* window, QStatusBar* status, const QString& folder,
                                  const QString& fileBase, const std::function<std::string()>& page) {
    auto* dialog = new QFileDialog(window, QStringLiteral("导出"),
                                   QDir(folder).filePath(fileBase + QStringLiteral(".pdf")));
    dialog->setObjectName(QStringLiteral("导出对话框"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The toolkit's own dialog: the same on every desktop, in Chinese with the program's translations.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({kPdfFilter, kPngFilter});
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    // The type picked changes the name's suffix, so that the name shown is the file that will be written.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, fileBase](const QString& filter) {
        const QString suffix = filter == kPngFilter ? QStringLiteral("png") : QStringLiteral("pdf");
        dialog->setDefaultSuffix(suffix);
        dialog->selectFile(fileBase + QLatin1Char('.') + suffix);
    });
    // The page is built only when a file is accepted. The connection's context is `window`, so it
    // is dropped if the window is destroyed first.
    QObject::connect(dialog, &QFileDialog::fileSelected, window, [window, status, page](const QString& path) {
        exportPageTo(window, status, path, page());
    });
    dialog->open();
    return dialog;
}

QString exportPageTo(QWidget* window, QStatusBar* status, const QString& path, const std::string& page) {
    QString target = path;
    // `asked` is empty for a suffix that pageFormatOfPath does not know.
    const std::optional<PageFormat> asked = pageFormatOfPath(QFile::encodeName(target).toStdString());
    // A name the parent typed with another ending gets the PDF's.
    PageFormat format = asked.value_or(PageFormat::Pdf);
    // HTML is not offered for export, so 张子衿.html is written as PDF to 张子衿.html.pdf, just as
    // 张子衿.txt becomes 张子衿.txt.pdf.
    if (format == PageFormat::Html) format = PageFormat::Pdf;
    if (!asked || *asked == PageFormat::Html) target += QStringLiteral(".pdf");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const WriteResult written = exportPage(page, QFile::encodeName(target).toStdString(), format);
    // The cursor is restored before any message box, so the warning is not shown under a wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!written.ok()) {
        QMessageBox* box = showMessage(window, QMessageBox::Warning, QStringLiteral("提示"),
                                       QStringLiteral("导出失败：没能写入“%1”。请换一个文件夹或文件名再试。")
                                           .arg(QDir::toNativeSeparators(target)));
        box->setTextFormat(Qt::PlainText);  // the path may hold what the parent typed
        return {};
    }
    // The status word names the format actually written, which after the fallback is PDF for every
    // path not ending in a known picture suffix.
    const QString kind = format == PageFormat::Pdf ? QStringLiteral("PDF") : QStringLiteral("PNG 图片");
    status->showMessage(QStringLiteral("已导出到 %1（%2）").arg(QDir::toNativeSeparators(target), kind));
    return target;
}

}  // namespace lumivo::app
