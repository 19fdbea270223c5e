// The main window's part of the naming modes: 开始起名 checks the family name and hands the chosen
// mode to the mode table; the export files of the pages are written here.
#include <QDir>
#include <QFile>
#include <filesystem>

#include "files/file_writer.h"
#include "gbk_text.h"
#include "generation/generation_controller.h"
#include "main_window.h"
#include "message_box.h"
#include "naming_modes.h"
#include "shell_open.h"
#include "text/name_check.h"

namespace lumivo::app {
namespace {

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    showMessage(parent, icon, QStringLiteral("提示"), text);
}

std::filesystem::path filePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

// A family name that is typed must be one or two Chinese characters; an empty one is the job's to
// report.
bool MainWindow::familyNameAccepted() {
    const QString family = pages_.modeChoice->surname->text();
    if (family.isEmpty()) return true;
    const NamePartCheck check = checkNamePartUtf8(family.toStdString(), NamePartKind::Family);
    if (check.ok()) return true;
    tell(this, QMessageBox::Information, fromGbk(check.message));
    return false;
}

void MainWindow::stopGenerationWorker() {
    if (generation_) generation_->cancel();
}

void MainWindow::onStartNaming() {
    const QString family = pages_.modeChoice->surname->text();
    if (family.isEmpty()) {
        tell(this, QMessageBox::Information, QStringLiteral("请输入姓氏!"));
        return;
    }
    if (!familyNameAccepted()) return;
    const int radio = pages_.modeChoice->checkedMode();
    if (radio < 0) return;
    modes_->startFromModeChoice(modeEntries()[static_cast<size_t>(radio)].mode);
}

void MainWindow::setModeChoiceButtonEnabled(bool enabled) {
    modeChoiceButton_->setEnabled(enabled);
}

void MainWindow::writeExport(const QString& fileName, const std::string& bytes) {
    const QString folder = writableDataDirectory(context_.paths);
    if (folder.isEmpty()) {
        tell(this, QMessageBox::Warning, QStringLiteral("找不到可以写入的数据文件夹,名单没有导出。"));
        return;
    }
    const QString path = QDir(folder).filePath(fileName);
    if (!replaceFile(filePath(path), bytes, Durability::Unsynced).ok()) {
        tell(this, QMessageBox::Warning,
             QStringLiteral("名单没有导出:无法写入文件\n%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    // The file is GBK text, as the lists have always been written; an editor that guesses otherwise
    // shows garbage, so the encoding is named with the file.
    setStatus(statusImage_, QStringLiteral("已导出到 %1（GBK 编码的文本文件）").arg(shown));
    openDocument(path, this, [this, shown] {
        tell(this, QMessageBox::Information,
             QStringLiteral("名单已导出到：\n%1\n\n本机没有能打开它的程序，请用文本编辑器打开这个文件"
                            "（文件是 GBK 编码的文本，打开时请选择 GBK 或 GB18030 编码）。")
                 .arg(shown));
    });
}

}  // namespace lumivo::app
