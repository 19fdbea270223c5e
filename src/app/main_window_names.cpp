// The name analysis seen from the main window: the detail window opened from a Chinese name list, the
// records list that a generated name goes into, and the reading room's windows (articles, character
// lookup).
#include "analysis/character_page.h"
#include "analysis/name_detail_window.h"
#include "analysis/name_report.h"
#include "analysis/page_view.h"
#include "chart/chart_complement.h"
#include "gbk_text.h"
#include "generation/name_candidate.h"
#include "main_window.h"
#include "message_box.h"
#include "name_list_model.h"
#include "read_failure.h"
#include "reading/article_window.h"
#include "reading/char_lookup_window.h"
#include "text/characters.h"
#include "window_placement.h"

namespace lumivo::app {
namespace {

// Characters of a typed name part by the program's own cut (a blank inside counts, blanks alone do
// not).
size_t characterCount(const QString& part) {
    return splitCharacters(toGbk(part)).size();
}

}  // namespace

void MainWindow::openNameOfRow(const NameListModel& list, int row, bool generated) {
    if (row < 0 || row >= list.rowCount()) return;
    // Every row holds its family and given name apart; a record the settings file holds without them
    // cannot be opened.
    const NameCandidate& candidate = list.candidate(row);
    const QString familyName = fromGbk(candidate.familyName);
    const QString givenName = fromGbk(candidate.givenName);
    QString shown = list.cell(row, NameColumn::Name);
    if (shown.isEmpty()) return;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (characterCount(familyName) == 0 || characterCount(givenName) == 0) {
        QMessageBox* box = showMessage(
            this, QMessageBox::NoIcon, QStringLiteral("提示"),
            QStringLiteral("分不出“%1”的姓氏和名字，请在“姓氏”框中输入它的姓氏后重新起名。").arg(shown));
        box->setTextFormat(Qt::PlainText);  // the text may hold what the user typed
        return;
    }

    openNameDetail(shown, familyName, givenName, candidate.poemId);

    if (!generated) return;
    NameListModel* records = pages_.records->records;
    if (records->findName(candidate.familyName, candidate.givenName) >= 0) return;
    NameCandidate copy = candidate;
    copy.number = records->rowCount() + 1;
    copy.nameOnTwoLines = true;
    records->appendRow(std::move(copy));
}

void MainWindow::openGeneratedName(const QString& familyName, const QString& givenName) {
    if (characterCount(familyName) == 0 || characterCount(givenName) == 0) return;
    const lumivo::NameScore score = openNameDetail(familyName + givenName, familyName, givenName);
    NameListModel* records = pages_.records->records;
    const std::string family = toGbk(familyName), given = toGbk(givenName);
    if (records->findName(family, given) >= 0) return;
    // The text of the classic names holds no figures: the record takes the report's.
    NameCandidate record = makeNameCandidate(records->rowCount() + 1, family, given, score);
    record.nameOnTwoLines = true;
    records->appendRow(std::move(record));
}

lumivo::NameScore MainWindow::openNameDetail(const QString& caption, const QString& familyName,
                                             const QString& givenName, int32_t citedPoem) {
    const std::string family = toGbk(familyName);
    const std::string given = toGbk(givenName);
    const AppPaths& paths = context_.paths;
    // The report tells what the chart of the first page's date asks of the name, when the chart takes it.
    // A date the chart cannot take is said so in the report; the 名字评价 counts the classic names of
    // the sex the first page holds.
    const std::optional<lumivo::BirthMoment> birth = pages_.modeChoice->birthMoment();
    const std::string sex = toGbk(pages_.modeChoice->sex->currentText());
    context_.store.takeFailure();  // only this name's failures are its own
    const NameReport built =
        buildNameReport(context_.store, family, given, birth, sex, chosenFavour(), citedPoem);
    const WrittenPage report = writePageFile(paths, QStringLiteral("temp.html"), built.page);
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
    if (!nameDetailWindow_) {
        nameDetailWindow_ = new NameDetailWindow(this);
        placeOver(nameDetailWindow_, this);
    }
    nameDetailWindow_->showName(caption, report, characters, surname);
    nameDetailWindow_->setReportForSharing(reportForSharing(built.page, family, given),
                                           familyName + givenName);
    nameDetailWindow_->show();
    nameDetailWindow_->raise();
    nameDetailWindow_->activateWindow();
    tellReadFailure(nameDetailWindow_, context_.store);
    return built.score;
}

void MainWindow::showArticleCategory(const QString& tableWord, const QString& category) {
    // One reading window: a further category fills the open one.
    if (!articleWindow_) {
        articleWindow_ = new ArticleWindow(context_, this);
        placeOver(articleWindow_, this);
    }
    articleWindow_->showArticleCategory(tableWord, category);
    articleWindow_->show();
    articleWindow_->raise();
    articleWindow_->activateWindow();
}

void MainWindow::openCharLookup() {
    if (!charLookupWindow_) {
        charLookupWindow_ = new CharLookupWindow(context_, this);
        placeOver(charLookupWindow_, this);
    }
    charLookupWindow_->show();
    charLookupWindow_->raise();
    charLookupWindow_->activateWindow();
}

}  // namespace lumivo::app
