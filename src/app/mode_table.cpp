/*
 * Keeps one row per naming mode (its page, tab index and optional result list) plus each page once
 * in `pages_`, and routes everything mode-specific through them. `request` merges the first page's
 * inputs with the mode's own page, and `start` hands that request to the generation controller.
 * The JobView overrides send the controller's events to the row of the job's mode or to every
 * page. Rows come from `add`, the two mode-choice actions from `setModeChoiceActions`, and the
 * controller from `setGeneration`; `start` and `setJobControlEnabled` dereference those pointers,
 * so they must be set first.
 */
#include "mode_table.h"

#include <algorithm>

#include "gbk_text.h"
#include "generation/generation_controller.h"
#include "name_list_model.h"
#include "naming_modes.h"
#include "pages/mode_choice_page.h"
#include "pages/mode_page.h"
#include "pages/page_host.h"
#include "text/name_check.h"

namespace lumivo::app {

ModeTable::ModeTable(QWidget& window, QTabWidget& pageControl, ModeChoicePage& modeChoice, PageHost& host)
    : window_(window), pageControl_(pageControl), modeChoice_(modeChoice), host_(host) {}

// A page may serve several rows; it enters `pages_` only once, so the loops over pages reach each
// page a single time.
void ModeTable::add(const Row& row) {
    rows_.push_back(row);
    if (std::find(pages_.begin(), pages_.end(), row.page) == pages_.end()) pages_.push_back(row.page);
}

void ModeTable::setModeChoiceActions(QAction* button, QAction* menuItem) {
    modeChoiceButton_ = button;
    modeChoiceMenuItem_ = menuItem;
}

// Pages without a box are skipped. Every box's toggle sets all boxes, itself included;
// `setChecked` on a box already in that state emits no `toggled`, so one click settles in a single
// round.
void ModeTable::joinAvoidUnfitBoxes() {
    std::vector<QCheckBox*> boxes;
    for (ModePage* page : pages_)
        if (QCheckBox* box = page->avoidUnfitBox()) boxes.push_back(box);
    for (QCheckBox* box : boxes)
        QObject::connect(box, &QCheckBox::toggled, box, [boxes](bool on) {
            for (QCheckBox* other : boxes) other->setChecked(on);
        });
}

// Linear search: the first row added for the mode wins; null when the mode has no row.
const ModeTable::Row* ModeTable::rowOf(lumivo::NamingMode mode) const {
    for (const Row& row : rows_)
        if (row.mode == mode) return &row;
    return nullptr;
}

void ModeTable::startFromModeChoice(lumivo::NamingMode mode) {
    const Row* row = rowOf(mode);
    // A mode without a row does nothing.
    if (!row) return;
    // With `frontOnChoice` false the page acts while the tab in front stays as it was.
    if (row->frontOnChoice) pageControl_.setCurrentIndex(row->pageIndex);
    row->page->startFromModeChoice();
}

GenerationRequest ModeTable::request(lumivo::NamingMode mode) const {
    GenerationRequest r;
    r.mode = mode;
    const BabyInputs baby = modeChoice_.inputs();
    // The family name as the one rule reads it: blanks around it are not part of it.
    r.familyName = checkNamePartUtf8(baby.familyName.toStdString(), NamePartKind::Family).text;
    r.givenLength = baby.givenLength;
    r.sex = toGbk(baby.sex);
    const GenerationCharSetting& g = baby.generationChars;
    r.generationChar = {g.enabled, g.fixSecond, g.fixThird, toGbk(g.secondChar), toGbk(g.thirdChar)};
    // The boxes are joined: the first one speaks for all.
    for (ModePage* page : pages_)
        if (const QCheckBox* box = page->avoidUnfitBox()) {
            // When no page has a box, `avoidUnfit` keeps the request's default.
            r.avoidUnfit = box->isChecked();
            break;
        }
    // The mode's page fills its part last, so it may overwrite any common field set above.
    if (const Row* row = rowOf(mode)) row->page->fillRequest(r);
    return r;
}

void ModeTable::start(const GenerationRequest& request) {
    // A new list: what the status bar said of the last one (its export) no longer holds.
    showStatusOfPage(pageControl_.currentIndex());
    // `generation_` must have been set by `setGeneration`.
    generation_->start(request);
}

void ModeTable::showStatusOfPage(int pageIndex) {
    std::optional<lumivo::NamingMode> mode;
    // On the first page the mode is the checked entry of `modeEntries()`, with -1 meaning none is
    // checked; on any other tab it is the first row with that tab index.
    if (pageIndex == pageControl_.indexOf(&modeChoice_)) {
        const int checked = modeChoice_.checkedMode();
        if (checked >= 0) mode = modeEntries()[static_cast<size_t>(checked)].mode;
    } else {
        for (const Row& row : rows_)
            if (row.pageIndex == pageIndex) {
                mode = row.mode;
                break;
            }
    }
    const ModeEntry* entry = mode ? entryOf(*mode) : nullptr;
    // No mode, or a mode without an entry, clears the status bar: image -1 and an empty text.
    if (!entry) return host_.setStatus(-1, QString());
    host_.setStatus(entry->statusImage, QString::fromUtf16(entry->statusText));
}

// The first row naming `list` decides which page is asked; that page may still answer null.
NameListModel* ModeTable::listOf(ResultList list) const {
    for (const Row& row : rows_)
        if (row.list == list) return row.page->listOf(list);
    return nullptr;
}

void ModeTable::appendEnglishRows(const QList<QStringList>& rows) {
    if (const Row* row = rowOf(lumivo::NamingMode::English)) row->page->appendTextRows(rows);
}

void ModeTable::showClassicNames(const QString& text, const QString& familyName) {
    if (const Row* row = rowOf(lumivo::NamingMode::Classic)) row->page->showText(text, familyName);
}

void ModeTable::modeStarted(lumivo::NamingMode mode) {
    if (const Row* row = rowOf(mode)) {
        // Whether the page comes to the front is the mode's own setting, not the row's
        // `frontOnChoice`.
        if (modeControls(mode).bringsUpPage) pageControl_.setCurrentIndex(row->pageIndex);
        row->page->jobStarted(mode);
    }
    // Runs even for a mode without a row, so every page's pause button is reset on each job start.
    resetPauseButtons();
}

void ModeTable::setJobControlEnabled(JobControl control, bool enabled) {
    switch (control) {
        // The two mode-choice actions live outside the pages; every other control is offered to
        // each page until one reports it took it, and a control no page takes is ignored.
        case JobControl::ModeChoiceButton:
            modeChoiceButton_->setEnabled(enabled);
            return;
        case JobControl::ModeChoiceMenuItem:
            modeChoiceMenuItem_->setEnabled(enabled);
            return;
        default:
            break;
    }
    for (ModePage* page : pages_)
        if (page->setJobControlEnabled(control, enabled)) return;
}

void ModeTable::resetPauseButtons() {
    for (ModePage* page : pages_) page->resetPause();
}

void ModeTable::flushLists() {
    // Rows without a list are skipped; a page with several rows flushes each of its lists.
    for (const Row& row : rows_)
        if (row.list)
            if (NameListModel* model = row.page->listOf(*row.list)) model->flush();
}

}  // namespace lumivo::app
