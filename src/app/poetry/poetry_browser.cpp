/*
 * Drives the poetry source of the PoetryPage. It holds the poet names, the listed poet's titles
 * and the index lists that map visible rows back into them, and it writes into the page's tables,
 * view and character area. Data flows from the store into poets_, through shownPoets_ to the
 * current poet, then into poems_, titles_ and findableTitles_, through shownPoems_ to the current
 * poem, which is rendered as HTML. Filters rebuild an index list and its table, then re-select a
 * row with makeCurrent, which leads to showPoemsOfPoet or showPoem. listedPoet_ and shownPoem_
 * turn those calls into no-ops when the selection did not really change. usePoem replaces any
 * earlier grid of character boxes with one for the current poem.
 */
#include "poetry/poetry_browser.h"

#include <QFile>
#include <QTextDocument>
#include <filesystem>

#include "files/file_writer.h"
#include "gbk_text.h"
#include "generation/export.h"
#include "pages/poetry_page.h"
#include "text_list_model.h"

namespace lumivo::app {
namespace {

std::filesystem::path filePath(const QString& path) {
    // encodeName gives the local filesystem encoding, so non-ASCII folder names reach
    // std::filesystem as the right bytes.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Makes `row` the current and selected row of `view`. Making a row current runs the page's handler
// of that list (the poems of a poet, the page of a poem), as a click would.
void makeCurrent(QTableView* view, int row) {
    QModelIndex index = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(index,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index);
}

void setQuietly(QLineEdit* box, const QString& text) {
    // blockSignals returns the earlier state, which is restored afterwards; while blocked, setting
    // the text emits no signal from the box.
    const bool blocked = box->blockSignals(true);
    box->setText(text);
    box->blockSignals(blocked);
}

}  // namespace

PoetryBrowser::PoetryBrowser(PoetryPage& page, ReferenceStore& store, const AppPaths& paths, QObject* parent)
    : QObject(parent), page_(page), store_(store), paths_(paths) {
    setObjectName(QStringLiteral("诗词来源"));
    // The poem page itself is plain; the view gives it a reading size and a quiet heading.
    page_.poemView_->document()->setDefaultStyleSheet(
        QStringLiteral("body { font-size: 15pt; } b { font-size: 16pt; color: #8a3b12; }"));
    page_.poemView_->document()->setDocumentMargin(14);
}

QList<int> PoetryBrowser::matching(const QStringList& all, const QString& text) {
    // Matches are case-insensitive substrings of the trimmed text, and an empty text keeps every
    // row: for {"李白", "杜甫"} and " 杜 " the result is {1}.
    const QString wanted = text.trimmed();
    QList<int> rows;
    rows.reserve(all.size());
    for (int i = 0; i < all.size(); ++i)
        if (wanted.isEmpty() || all[i].contains(wanted, Qt::CaseInsensitive)) rows.append(i);
    return rows;
}

void PoetryBrowser::fillPoetList() {
    setQuietly(page_.poetFilter_, {});
    setQuietly(page_.poemFilter_, {});
    poets_.clear();
    for (const std::string& poet : poetList(store_)) poets_.append(fromGbk(poet));
    shownPoets_ = matching(poets_, {});
    // Clearing listedPoet_ keeps showPoemsOfPoet from skipping the first poet as already listed.
    listedPoet_.clear();
    poems_.clear();
    titles_.clear();
    findableTitles_.clear();
    shownPoems_.clear();
    page_.poems_->clear();
    fillPoets();
    // Making row 0 current lists the first poet's poems, as a click would.
    if (!shownPoets_.isEmpty()) makeCurrent(page_.poetList_, 0);
}

void PoetryBrowser::fillPoets() {
    QList<QStringList> rows;
    rows.reserve(shownPoets_.size());
    // The number column is the 1-based position in the full list, not in the filtered one: index 4
    // shows "5" even as the first visible row.
    for (int i : std::as_const(shownPoets_)) rows.append({QString::number(i + 1), poets_[i]});
    page_.poets_->clear();
    page_.poets_->appendRows(rows);
}

void PoetryBrowser::fillPoems() {
    QList<QStringList> rows;
    rows.reserve(shownPoems_.size());
    for (int i : std::as_const(shownPoems_)) rows.append({QString::number(i + 1), titles_[i]});
    page_.poems_->clear();
    page_.poems_->appendRows(rows);
}

void PoetryBrowser::showPoemsOfPoet() {
    const int row = page_.poetList_->currentIndex().row();
    // currentIndex() gives row -1 when nothing is current; this check also catches a stale row
    // beyond the shown list.
    if (row < 0 || row >= shownPoets_.size()) return;
    const QString poet = poets_[shownPoets_[row]];
    // A filter that keeps the same poet selected re-selects it; this check keeps its poem list and
    // selection as they are.
    if (poet == listedPoet_) return;
    listedPoet_ = poet;
    poems_ = poemsOfPoet(store_, toGbk(poet));
    titles_.clear();
    findableTitles_.clear();
    for (const PoemTitle& p : poems_) {
        titles_.append(fromGbk(p.title));
        QString findable = titles_.back();
        // Alternative titles are joined with newlines, so the poem filter finds a poem by any of
        // its titles.
        for (const std::string& other : p.otherTitles) findable += QLatin1Char('\n') + fromGbk(other);
        findableTitles_.append(findable);
    }
    setQuietly(page_.poemFilter_, {});
    shownPoems_ = matching(findableTitles_, {});
    // Reset so that showPoem for row 0 is not skipped when index 0 equals the previous poet's
    // shown poem.
    shownPoem_ = -1;
    fillPoems();
    if (shownPoems_.isEmpty())
        page_.poemView_->clear();
    else
        makeCurrent(page_.poemList_, 0);
}

void PoetryBrowser::showPoem() {
    const int row = page_.poemList_->currentIndex().row();
    if (row < 0 || row >= shownPoems_.size()) return;
    const int index = shownPoems_[row];
    if (index == shownPoem_) return;
    shownPoem_ = index;
    const std::string poet = toGbk(listedPoet_);
    const std::string& title = poems_[static_cast<size_t>(index)].title;
    const Poem poem = findPoem(store_, poet, title);
    const std::string page = poemPage(poet, title, poem.content);
    // The page goes to the data folder like every page of the program; the view shows the same bytes.
    if (QString folder = writableDataDirectory(paths_); !folder.isEmpty())
        replaceFile(filePath(folder + QStringLiteral("/temp.html")), page, Durability::Unsynced);
    page_.poemView_->setHtml(fromGbk(page));
}

bool PoetryBrowser::usePoem() {
    // The old grid and id go first, so a false return leaves no boxes and usedPoemId_ at 0.
    qDeleteAll(boxes_);
    boxes_.clear();
    usedPoemId_ = 0;
    page_.charArea_->resize(0, 0);
    const int row = page_.poemList_->currentIndex().row();
    if (row < 0 || row >= shownPoems_.size()) return false;
    const std::string& title = poems_[static_cast<size_t>(shownPoems_[row])].title;
    const Poem poem = findPoem(store_, toGbk(listedPoet_), title);
    usedPoemId_ = poems_[static_cast<size_t>(shownPoems_[row])].id;
    // k counts boxes from 1 and feeds both the object names and poemBoxPlace.
    int k = 0;
    for (const PoemCharBox& c : poemCharBoxes(poem.content, poem.nameChars)) {
        ++k;
        auto* box = new QCheckBox(fromGbk(c.caption), page_.charArea_);
        box->setObjectName(QStringLiteral("诗词字_%1").arg(k));
        box->setFont(page_.templateBox_->font());
        box->setChecked(c.checked);
        const BoxPlace at = poemBoxPlace(k, kGridLeft, kGridTop);
        box->setGeometry(at.left, at.top, 70, 20);
        box->show();
        boxes_.append(box);
    }
    // The area grows with the grid; the scroll area around it scrolls once it is taller than the group.
    const int rows = (k + 14) / 15;
    // Width is the left margin plus 14 steps of 40, one 70-wide box and the right margin: 10 + 560
    // + 70 + 10 = 650. Three rows give a height of 8 + 60 + 8 = 76.
    page_.charArea_->resize(kGridLeft + 40 * 14 + 70 + kGridLeft, kGridTop + 20 * rows + kGridTop);
    page_.steps_->setCurrentIndex(1);
    return true;
}

void PoetryBrowser::checkAllChars() {
    for (QCheckBox* box : std::as_const(boxes_)) box->setChecked(true);
}

void PoetryBrowser::invertChars() {
    for (QCheckBox* box : std::as_const(boxes_)) box->setChecked(!box->isChecked());
}

void PoetryBrowser::clearChars() {
    for (QCheckBox* box : std::as_const(boxes_)) box->setChecked(false);
}

std::vector<PoemCharBox> PoetryBrowser::chosenChars() const {
    std::vector<PoemCharBox> chars;
    chars.reserve(static_cast<size_t>(boxes_.size()));
    // Each caption is turned back into GBK and paired with its check, in grid order.
    for (const QCheckBox* box : boxes_) chars.push_back({toGbk(box->text()), box->isChecked()});
    return chars;
}

void PoetryBrowser::filterPoets(const QString& text) {
    shownPoets_ = matching(poets_, text);
    fillPoets();
    // With no match nothing is made current, so the poem list keeps the earlier poet's poems.
    if (shownPoets_.isEmpty()) return;
    // The listed poet stays current while the filter keeps it; otherwise the first match is chosen.
    int row = 0;
    for (int r = 0; r < shownPoets_.size(); ++r)
        if (poets_[shownPoets_[r]] == listedPoet_) row = r;
    makeCurrent(page_.poetList_, row);
}

void PoetryBrowser::filterPoems(const QString& text) {
    // The filter runs over findableTitles_, so alternative titles match as well as the shown one.
    shownPoems_ = matching(findableTitles_, text);
    fillPoems();
    if (shownPoems_.isEmpty()) return;
    int row = 0;
    for (int r = 0; r < shownPoems_.size(); ++r)
        if (shownPoems_[r] == shownPoem_) row = r;
    makeCurrent(page_.poemList_, row);
}

}  // namespace lumivo::app
