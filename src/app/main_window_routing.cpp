// The main window's routing of the naming modes: 开始起名 brings up the chosen mode's page, a job
// starts on the inputs of the first page and of its mode's page, and what a job shows goes to the
// page it belongs to.
#include <QDir>
#include <QFile>
#include <filesystem>

#include "files/file_writer.h"
#include "gbk_text.h"
#include "generation/export.h"
#include "generation/generation_controller.h"
#include "main_window.h"
#include "message_box.h"
#include "naming_modes.h"
#include "shell_open.h"
#include "text/name_check.h"

namespace lumivo::app {
namespace {

using Mode = lumivo::NamingMode;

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

GenerationRequest MainWindow::generationRequest(lumivo::NamingMode mode) const {
    GenerationRequest r;
    r.mode = mode;
    const ModeChoicePage& m = *pages_.modeChoice;
    // The family name as the one rule reads it: blanks around it are not part of it.
    r.familyName = checkNamePartUtf8(m.surname->text().toStdString(), NamePartKind::Family).text;
    r.givenLength = m.givenLength();
    r.sex = toGbk(m.sex->currentText());
    const GenerationCharSetting& g = m.generationChars();
    r.generationChar = {g.enabled, g.fixSecond, g.fixThird, toGbk(g.secondChar), toGbk(g.thirdChar)};
    r.avoidUnfit = pages_.highScore->avoidUnfitBox()->isChecked();
    pages_.superLucky->fillRequest(r);
    pages_.poetry->fillRequest(r);
    pages_.combination->fillRequest(r);
    pages_.petName->fillRequest(r);
    pages_.englishName->fillRequest(r);
    return r;
}

void MainWindow::startGeneration(lumivo::NamingMode mode) {
    // A new list: what the status bar said of the last one (its export) no longer holds.
    showStatusOfPage(pageControl_->currentIndex());
    generation_->start(generationRequest(mode));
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
    const MainPages& p = pages_;
    switch (modeEntries()[static_cast<size_t>(radio)].mode) {
        case Mode::Classic:
            startGeneration(Mode::Classic);
            break;
        case Mode::Poetry:
            p.poetry->startFromModeChoice();
            pageControl_->setCurrentIndex(kPagePoetry);
            break;
        case Mode::HighScore:
            pageControl_->setCurrentIndex(kPageHighScore);
            p.highScore->startFromModeChoice();
            break;
        case Mode::Combination:
            p.combination->names()->clear();
            pageControl_->setCurrentIndex(kPageCombination);
            break;
        case Mode::PetName:
            p.petName->names()->clear();
            pageControl_->setCurrentIndex(kPagePetName);
            break;
        case Mode::English:
            p.englishName->startFromModeChoice();
            pageControl_->setCurrentIndex(kPageEnglishName);
            break;
        case Mode::SuperLucky:
            pageControl_->setCurrentIndex(kPageSuperLucky);
            p.superLucky->startFromModeChoice();
            break;
        case Mode::PoemSources:  // reached from the poetry page, not from a radio button
            break;
    }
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

// ---- What a job shows

NameListModel* MainWindow::resultList(ResultList list) const {
    switch (list) {
        case ResultList::HighScore:
            return pages_.highScore->names();
        case ResultList::SuperLucky:
            return pages_.superLucky->names();
        case ResultList::Poetry:
            return pages_.poetry->names();
        case ResultList::Combination:
            return pages_.combination->names();
        case ResultList::PetName:
            return pages_.petName->names();
        case ResultList::PoemSources:
            return pages_.poetry->sourceNames();
        case ResultList::English:
            break;  // a list of texts: englishList()
    }
    return nullptr;
}

void MainWindow::showResultPage(ResultPage page) {
    switch (page) {
        case ResultPage::Classic:
            pageControl_->setCurrentIndex(kPageClassic);
            break;
        case ResultPage::HighScore:
            pageControl_->setCurrentIndex(kPageHighScore);
            break;
        case ResultPage::PoetryResults:
            pages_.poetry->showResults();
            break;
        case ResultPage::PoemSources:
            pages_.poetry->showSources();
            break;
        case ResultPage::None:
            break;
    }
}

void MainWindow::setJobControlEnabled(JobControl control, bool enabled) {
    switch (control) {
        case JobControl::ModeChoiceButton:
            modeChoiceButton_->setEnabled(enabled);
            return;
        case JobControl::ModeChoiceMenuItem:
            modeChoiceMenuItem_->setEnabled(enabled);
            return;
        default:
            break;
    }
    pages_.highScore->setJobControlEnabled(control, enabled) ||
        pages_.superLucky->setJobControlEnabled(control, enabled) ||
        pages_.petName->setJobControlEnabled(control, enabled);
}

void MainWindow::resetPauseButtons() {
    pages_.highScore->resetPause();
    pages_.superLucky->resetPause();
}

}  // namespace lumivo::app
