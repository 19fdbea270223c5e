// The naming jobs seen from the window: 开始起名 and every mode's generate, pause and export buttons,
// the super-lucky filter rows, the generation-character window, and the poetry source (poets, poems,
// the poem page and the character grid).
#include <QAction>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>

#include "chart/chart_complement.h"
#include "files/file_writer.h"
#include "gbk_text.h"
#include "generation/export.h"
#include "generation/generation_char_window.h"
#include "generation/generation_controller.h"
#include "generation/poetry_browser.h"
#include "main_window.h"
#include "message_box.h"
#include "poetry/poem_collection.h"
#include "shell_open.h"
#include "text/characters.h"
#include "text/name_check.h"

namespace lumivo::app {
namespace {

using Mode = lumivo::NamingMode;

// The core's modes in the order of the radio buttons of the mode choice page.
constexpr Mode kModeOfRadio[] = {Mode::Classic,     Mode::HighScore, Mode::SuperLucky, Mode::Poetry,
                                 Mode::Combination, Mode::PetName,   Mode::English};

const QString kPause = QStringLiteral("暂停");
const QString kContinue = QStringLiteral("继续");
const QString kNotice = QStringLiteral("提示");

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    showMessage(parent, icon, kNotice, text);
}

std::filesystem::path filePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The cells of every row in one GBK conversion: cells apart by 0x1F, rows by 0x1E. Neither byte can
// stand inside a GBK character, so the text splits back exactly. A ninth column is the source.
std::vector<NameCandidate> gbkRows(const NameListModel& list) {
    const int columns = std::min(list.columnCount(), 9);
    QString joined;
    for (int r = 0; r < list.rowCount(); ++r) {
        if (r > 0) joined += QChar(0x1E);
        for (int c = 0; c < columns; ++c) {
            if (c > 0) joined += QChar(0x1F);
            joined += list.cell(r, c);
        }
    }
    std::vector<NameCandidate> rows;
    if (list.rowCount() == 0) return rows;
    const std::string gbk = toGbk(joined);
    rows.emplace_back();
    size_t cell = 0;
    for (char b : gbk) {
        if (b == '\x1E') {
            rows.emplace_back();
            cell = 0;
        } else if (b == '\x1F') {
            ++cell;
        } else if (cell < 8) {
            rows.back().cells[cell] += b;
        } else {
            rows.back().source += b;
        }
    }
    return rows;
}

}  // namespace

// ---- Set-up

void MainWindow::setUpGeneration() {
    generation_ = new GenerationController(*this, context_.store);
    generation_->setObjectName(QStringLiteral("生成任务"));
    poetry_ = new PoetryBrowser(*pages_.poetry, context_.store, context_.paths, this);
    connect(pages_.poetry->poetFilter, &QLineEdit::textChanged, poetry_, &PoetryBrowser::filterPoets);
    connect(pages_.poetry->poemFilter, &QLineEdit::textChanged, poetry_, &PoetryBrowser::filterPoems);
}

// A family name that is typed must be one or two Chinese characters; an empty one is the job's to
// report. False, after telling the user, when the typed name cannot be used.
bool MainWindow::familyNameAccepted() {
    const QString family = pages_.modeChoice->surname->text();
    if (family.isEmpty()) return true;
    const NamePartCheck check = checkNamePartUtf8(family.toStdString(), NamePartKind::Family);
    if (check.ok()) return true;
    tell(this, QMessageBox::Information, fromGbk(check.message));
    return false;
}

// The first page's birth date and hour, as its boxes show it (the chart may still refuse it).
lumivo::BirthMoment namingMoment(const ModeChoicePage& m) {
    return {m.year->currentText().toInt(), m.month->currentText().toInt(), m.day->currentText().toInt(),
            m.hour->currentText().toInt()};
}

GenerationRequest MainWindow::generationRequest(lumivo::NamingMode mode) const {
    GenerationRequest r;
    r.mode = mode;
    const ModeChoicePage& m = *pages_.modeChoice;
    // The family name as the one rule reads it: blanks around it are not part of it.
    r.familyName = checkNamePartUtf8(m.surname->text().toStdString(), NamePartKind::Family).text;
    r.givenLength = m.nameLength->currentText() == QStringLiteral("二字") ? 2 : 1;
    r.sex = toGbk(m.sex->currentText());
    const GenerationCharSetting& g = generationChars_;
    r.generationChar = {g.enabled, g.fixSecond, g.fixThird, toGbk(g.secondChar), toGbk(g.thirdChar)};
    const SuperLuckyPage& s = *pages_.superLucky;
    for (size_t row = 0; row < 4; ++row) {
        r.filters[row].rowChecked = s.rowBoxes[row]->isChecked();
        for (size_t e = 0; e < 5; ++e) r.filters[row].elements[e] = s.elementBoxes[row][e]->isChecked();
    }
    r.avoidUnfit = s.avoidUnfit->isChecked();
    if (mode == lumivo::NamingMode::SuperLucky && s.complementChart->isChecked()) r.complementChart = namingMoment(m);
    r.poemChars = poetry_->chosenChars();
    r.collection =
        collectionNamed(toGbk(pages_.poetry->collection->currentText())).value_or(PoemCollection::All);
    r.combinationText = toGbk(pages_.combination->chars->text());
    const PetNamePage& pet = *pages_.petName;
    r.petStyle = pet.styleAA->isChecked()      ? PetStyle::DoubleA
                 : pet.styleXiaoA->isChecked() ? PetStyle::XiaoA
                 : pet.styleAEr->isChecked()   ? PetStyle::AEr
                 : pet.styleAhA->isChecked()   ? PetStyle::AhA
                                               : PetStyle::None;
    const EnglishNamePage& english = *pages_.englishName;
    r.englishGivenName = toGbk(english.givenName->text());
    r.englishStyle = english.masculine->isChecked()  ? 1
                     : english.feminine->isChecked() ? 2
                     : english.neutral->isChecked()  ? 3
                                                     : 0;
    return r;
}

void MainWindow::startGeneration(lumivo::NamingMode mode) {
    generation_->start(generationRequest(mode));
}

void MainWindow::stopGenerationWorker() {
    if (generation_) generation_->cancel();
}

// ---- 开始起名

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
    switch (kModeOfRadio[radio]) {
        case Mode::Classic:
            startGeneration(Mode::Classic);
            break;
        case Mode::Poetry:
            poetry_->fillPoetList();
            p.poetry->steps->setCurrentIndex(0);
            pageControl_->setCurrentIndex(kPagePoetry);
            break;
        case Mode::HighScore:
            if (family != lastHighScoreFamilyName) {
                p.highScore->names->clear();
                p.highScore->pauseButton->setText(kPause);
                p.highScore->againButton->setEnabled(true);
                lastHighScoreFamilyName = family;
                stopGenerationWorker();
                pageControl_->setCurrentIndex(kPageHighScore);
                startGeneration(Mode::HighScore);
            } else {
                pageControl_->setCurrentIndex(kPageHighScore);
            }
            break;
        case Mode::Combination:
            p.combination->names->clear();
            pageControl_->setCurrentIndex(kPageCombination);
            break;
        case Mode::PetName:
            p.petName->names->clear();
            pageControl_->setCurrentIndex(kPagePetName);
            break;
        case Mode::English:
            p.englishName->surname->setText(family);
            p.englishName->names->clear();
            pageControl_->setCurrentIndex(kPageEnglishName);
            break;
        case Mode::SuperLucky:
            if (family != lastSuperLuckyFamilyName) {
                p.superLucky->names->clear();
                p.superLucky->pauseButton->setText(kPause);
                p.superLucky->generateButton->setEnabled(true);
                lastSuperLuckyFamilyName = family;
                pageControl_->setCurrentIndex(kPageSuperLucky);
                stopGenerationWorker();
            } else {
                pageControl_->setCurrentIndex(kPageSuperLucky);
            }
            onSuperLuckyRowBox(kMustHaveRow);
            break;
        case Mode::PoemSources:  // reached from the poetry page, not from a radio button
            break;
    }
}

// ---- The mode pages' own buttons

void MainWindow::onHighScoreAgain() {
    if (!familyNameAccepted()) return;
    pages_.highScore->names->clear();
    startGeneration(Mode::HighScore);
}

void MainWindow::onSuperLuckyGenerate() {
    if (!familyNameAccepted()) return;
    // 补八字所缺五行 reads the chart of the first page's date: a date the chart refuses starts no run.
    if (pages_.superLucky->complementChart->isChecked()) {
        const std::string refusal = chartRefusal(namingMoment(*pages_.modeChoice));
        if (!refusal.empty()) return tell(this, QMessageBox::Warning, fromGbk(refusal));
    }
    pages_.superLucky->names->clear();
    startGeneration(Mode::SuperLucky);
}

void MainWindow::onClassicAgain() {
    if (!familyNameAccepted()) return;
    startGeneration(Mode::Classic);
}

void MainWindow::onCombinationGenerate() {
    if (!familyNameAccepted()) return;
    if (keepHanzi(toGbk(pages_.combination->chars->text())).empty()) {
        tell(this, QMessageBox::Information, QStringLiteral("请在上面的框里输入要组合的汉字!"));
        return;
    }
    pages_.combination->names->clear();
    startGeneration(Mode::Combination);
}

void MainWindow::onPetNameGenerate() {
    if (!familyNameAccepted()) return;
    pages_.petName->names->clear();
    startGeneration(Mode::PetName);
}

void MainWindow::onEnglishGenerate() {
    const EnglishNamePage& page = *pages_.englishName;
    if (page.surname->text().isEmpty()) {
        tell(this, QMessageBox::NoIcon, QStringLiteral("请输入姓氏"));
        return;
    }
    if (page.givenName->text().isEmpty()) {
        tell(this, QMessageBox::NoIcon, QStringLiteral("请输入名字"));
        return;
    }
    if (!familyNameAccepted()) return;
    page.names->clear();
    startGeneration(Mode::English);
}

void MainWindow::onPoetryGenerate() {
    if (!familyNameAccepted()) return;
    bool ticked = false;
    for (const QCheckBox* box : poetry_->charBoxes()) ticked = ticked || box->isChecked();
    if (!ticked) {
        tell(this, QMessageBox::Information, QStringLiteral("请先在诗词里勾选用来起名的字!"));
        return;
    }
    pages_.poetry->names->clear();
    startGeneration(Mode::Poetry);
}

void MainWindow::onSourcesGenerate() {
    if (!familyNameAccepted()) return;
    pages_.poetry->sourceNames->clear();
    startGeneration(Mode::PoemSources);
}

// Pause and continue act on the job of their own mode; with none they only turn the caption and the
// export button. Continuing a job shuts the mode choice again, as for a job that runs.
void MainWindow::togglePause(lumivo::NamingMode mode, QPushButton* pause, QPushButton* exportButton) {
    const bool ours = generation_->activeMode() == mode;
    if (pause->text() == kPause) {
        if (ours) generation_->pause();
        toolbar_->actions().at(0)->setEnabled(true);
        exportButton->setEnabled(true);
        pause->setText(kContinue);
    } else {
        if (ours) {
            generation_->resume();
            toolbar_->actions().at(0)->setEnabled(false);
        }
        pause->setText(kPause);
        exportButton->setEnabled(false);
    }
}

void MainWindow::onHighScorePause() {
    togglePause(Mode::HighScore, pages_.highScore->pauseButton, pages_.highScore->exportButton);
}

void MainWindow::onSuperLuckyPause() {
    togglePause(Mode::SuperLucky, pages_.superLucky->pauseButton, pages_.superLucky->exportButton);
}

// The click rule of a filter row box: the position rows (0, 1) and the all-character rows (2, 3)
// shut each other out; a row's element boxes are live while its row box is checked.
void MainWindow::onSuperLuckyRowBox(int row) {
    SuperLuckyPage& p = *pages_.superLucky;
    const auto at = [](int i) { return static_cast<size_t>(i); };
    const int partner = row ^ 1;
    const int others = row < 2 ? 2 : 0;
    if (p.rowBoxes[at(row)]->isChecked()) {
        for (int z : {others, others + 1}) {
            p.rowBoxes[at(z)]->setEnabled(false);
            p.rowBoxes[at(z)]->setChecked(false);
        }
        for (QCheckBox* box : p.elementBoxes[at(row)]) box->setEnabled(true);
    } else {
        if (!p.rowBoxes[at(partner)]->isChecked())
            for (int z : {others, others + 1}) p.rowBoxes[at(z)]->setEnabled(true);
        for (QCheckBox* box : p.elementBoxes[at(row)]) box->setEnabled(false);
    }
}

// ---- Export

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
    openWithShell(path);
}

void MainWindow::onHighScoreExport() {
    const bool paused = generation_->activeMode() == Mode::HighScore && generation_->isPaused();
    writeExport(QStringLiteral("NameList.txt"), nameListFileText(gbkRows(*pages_.highScore->names), paused));
}

void MainWindow::onSuperLuckyExport() {
    const bool paused = generation_->activeMode() == Mode::SuperLucky && generation_->isPaused();
    writeExport(QStringLiteral("100NameList.txt"),
                nameListFileText(gbkRows(*pages_.superLucky->names), paused));
}

void MainWindow::onSourcesExport() {
    writeExport(QStringLiteral("SourceNameList.txt"),
                sourcedNameListFileText(gbkRows(*pages_.poetry->sourceNames)));
}

void MainWindow::onClassicExport() {
    // The box shows line ends as "\n"; the file has the "\r\n" of the generated text.
    QString text = pages_.classic->names->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    writeExport(QStringLiteral("ClassNameList.txt"), toGbk(text));
}

// ---- The generation character

void MainWindow::onGenerationCharMarker() {
    if (generationCharWindow_) {
        generationCharWindow_->raise();
        return;
    }
    auto* window = new GenerationCharWindow(generationChars_, this);
    connect(window, &GenerationCharWindow::settingChanged, this,
            [this](bool enabled) { pages_.modeChoice->showGenerationCharSet(enabled); });
    generationCharWindow_ = window;
    window->open();
}

// ---- The poetry source

void MainWindow::onPoetChosen() {
    poetry_->showPoemsOfPoet();
}

void MainWindow::onPoemChosen() {
    poetry_->showPoem();
}

void MainWindow::onUsePoem() {
    if (!poetry_->usePoem()) tell(this, QMessageBox::NoIcon, QStringLiteral("请选择一首诗词"));
}

void MainWindow::onCheckAllChars() {
    poetry_->checkAllChars();
}

void MainWindow::onInvertChars() {
    poetry_->invertChars();
}

void MainWindow::onClearChars() {
    poetry_->clearChars();
}

}  // namespace lumivo::app
