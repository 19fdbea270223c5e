// The name analysis of the main window: the detail window opened from the Chinese name lists, the
// records list, the scoring page; and the reading room's windows (articles, character lookup).
#include "analysis/article_window.h"
#include "analysis/char_lookup_window.h"
#include "analysis/character_page.h"
#include "analysis/name_detail_window.h"
#include "analysis/name_report.h"
#include "analysis/page_view.h"
#include "chart/chart_complement.h"
#include "gbk_text.h"
#include "generation/name_candidate.h"
#include "main_window.h"
#include "message_box.h"
#include "name_list_view.h"
#include "text/characters.h"
#include "text/name_check.h"

namespace lumivo::app {

// The first page's birth date and hour (main_window_generation.cpp).
lumivo::BirthMoment namingMoment(const ModeChoicePage& m);

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

void tell(QWidget* parent, const QString& text) {
    QMessageBox* box = showMessage(parent, QMessageBox::NoIcon, QStringLiteral("提示"), text);
    box->setTextFormat(Qt::PlainText);  // the text may hold what the user typed
}

// Characters of a typed name part by the program's own cut (a blank inside counts, blanks alone do
// not).
size_t characterCount(const QString& part) {
    return splitCharacters(toGbk(part)).size();
}

}  // namespace

void MainWindow::setUpAnalysis() {
    connect(this, &MainWindow::articleCategoryRequested, this, &MainWindow::showArticleCategory);
    connect(this, &MainWindow::charLookupRequested, this, &MainWindow::openCharLookup);
    // The rows of a generated list keep the family name they were made with. A job takes the surname
    // box's text when it starts, and the box cannot be reached while a job runs, so the box's text at
    // the time rows arrive is the one they were made with.
    const QList<NameListModel*> generated = {pages_.highScore->names, pages_.superLucky->names,
                                             pages_.poetry->names, pages_.petName->names,
                                             pages_.combination->names};
    auto keepFamilyName = [generated](const QString& familyName) {
        for (NameListModel* model : generated) model->setFamilyNameOfNewRows(familyName);
    };
    connect(pages_.modeChoice->surname, &QLineEdit::textChanged, this, keepFamilyName);
    keepFamilyName(pages_.modeChoice->surname->text());
}

void MainWindow::onNameDoubleClicked(QTableView* list) {
    NameListModel* model = nameListModel(list);
    const int row = list->currentIndex().row();
    if (model == nullptr || row < 0 || row >= model->rowCount()) return;
    const QString name = model->cell(row, 1);
    if (name.isEmpty()) return;

    // Scored names and records hold family and given name apart; a generated row knows the family
    // name it was made with (rows from elsewhere go by the surname box).
    const bool generated = list != pages_.scoring->list && list != pages_.records->list;
    QString familyName, givenName;
    if (!generated) {
        const qsizetype at = name.indexOf(kLineBreak);
        if (at >= 0) {
            familyName = name.left(at);
            givenName = name.mid(at + kLineBreak.size());
        }
    } else {
        familyName = model->familyName(row);
        if (familyName.isEmpty()) familyName = pages_.modeChoice->surname->text();
        if (!familyName.isEmpty() && name.startsWith(familyName)) givenName = name.mid(familyName.size());
    }
    if (characterCount(familyName) == 0 || characterCount(givenName) == 0) {
        QString shown = name;
        tell(this, QStringLiteral("分不出“%1”的姓氏和名字，请在“姓氏”框中输入它的姓氏后重新起名。")
                       .arg(shown.replace(kLineBreak, QStringLiteral(" "))));
        return;
    }

    QString caption = name;
    openNameDetail(caption.replace(kLineBreak, QStringLiteral(" ")), familyName, givenName);

    if (!generated) return;
    NameListModel* records = pages_.records->records;
    const QString record = familyName + kLineBreak + givenName;
    if (records->findRow(1, record) >= 0) return;
    NameListModel::Row cells = model->row(row);
    cells[0] = QString::number(records->rowCount() + 1);
    cells[1] = record;
    records->appendRow(cells, model->sortValue(row));
}

void MainWindow::openNameDetail(const QString& caption, const QString& familyName, const QString& givenName) {
    const std::string family = toGbk(familyName);
    const std::string given = toGbk(givenName);
    const AppPaths& paths = context_.paths;
    // The report tells what the chart of the first page's date asks of the name, when the chart takes it.
    std::optional<lumivo::BirthMoment> birth = namingMoment(*pages_.modeChoice);
    if (!chartRefusal(*birth).empty()) birth.reset();
    const WrittenPage report = writePageFile(paths, QStringLiteral("temp.html"),
                                             buildNameReport(context_.store, family, given, birth).page);
    QList<NameDetailWindow::CharacterPage> characters;
    const std::vector<std::string> chars = splitCharacters(family + given);
    for (size_t i = 0; i < chars.size() && i < 4; ++i) {
        const QString file = QStringLiteral("temp%1.html").arg(i + 1);
        characters.append(
            {fromGbk(chars[i]), writePageFile(paths, file, buildCharacterPage(context_.store, chars[i]))});
    }
    const WrittenPage surname =
        writePageFile(paths, QStringLiteral("temp5.html"), buildSurnamePage(context_.store, family));
    // One detail window: a second name replaces the first, so no page can show another name's file.
    if (!nameDetailWindow_) nameDetailWindow_ = new NameDetailWindow(this);
    nameDetailWindow_->showName(caption, report, characters, surname);
    nameDetailWindow_->show();
    nameDetailWindow_->raise();
    nameDetailWindow_->activateWindow();
}

void MainWindow::onDeleteRecord() {
    QTableView* list = pages_.records->list;
    NameListModel* records = pages_.records->records;
    const int row = list->currentIndex().row();
    if (row < 0 || row >= records->rowCount() || records->cell(row, 1).isEmpty()) return;
    records->removeRowAt(row);
    records->renumber();
}

void MainWindow::onScoreName() {
    ScoringPage& page = *pages_.scoring;
    // The program's one rule for a typed name; blanks around a part are not part of it.
    const NamePartCheck familyCheck =
        checkNamePartUtf8(page.surname->text().toStdString(), NamePartKind::Family);
    if (!familyCheck.ok()) return tell(this, fromGbk(familyCheck.message));
    const NamePartCheck givenCheck =
        checkNamePartUtf8(page.givenName->text().toStdString(), NamePartKind::Given);
    if (!givenCheck.ok()) return tell(this, fromGbk(givenCheck.message));

    const std::string& family = familyCheck.text;
    const std::string& given = givenCheck.text;
    const QString familyName = fromGbk(family);
    const QString givenName = fromGbk(given);
    const NameReport report = buildNameReport(context_.store, family, given);
    // The report page is rewritten as the name is scored; nothing shows it here.
    writePageFile(context_.paths, QStringLiteral("temp.html"), report.page);
    NameListModel* names = page.names;
    if (names->findRow(1, familyName + kLineBreak + givenName) >= 0) return;
    const NameCandidate row = makeNameCandidate(names->rowCount() + 1, family + "\r\n", given, report.score);
    NameListModel::Row cells;
    for (const std::string& cell : row.cells) cells.append(fromGbk(cell));
    names->appendRow(cells, row.sortValue);
}

void MainWindow::showArticleCategory(const QString& tableWord, const QString& category) {
    // One reading window: a further category fills the open one.
    if (!articleWindow_) articleWindow_ = new ArticleWindow(context_, this);
    articleWindow_->showArticleCategory(tableWord, category);
    articleWindow_->show();
    articleWindow_->raise();
    articleWindow_->activateWindow();
}

void MainWindow::openCharLookup() {
    if (!charLookupWindow_) charLookupWindow_ = new CharLookupWindow(context_, this);
    charLookupWindow_->show();
    charLookupWindow_->raise();
    charLookupWindow_->activateWindow();
}

}  // namespace lumivo::app
