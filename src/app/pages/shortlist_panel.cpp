/*
 * Keeps a 精选 list beside a mode's list and refills it from the source model's signals. A reset of
 * the source means a finished run and rebuilds the shortlist. Inserted rows mean a new run is
 * under way and empty it. Removals empty it only when the source ends up empty. The export button
 * is enabled only while the last refill produced rows.
 */
#include "pages/shortlist_panel.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "gbk_text.h"
#include "generation/export.h"
#include "name_list_view.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "rating/shortlist.h"

namespace lumivo::app {

ShortlistPanel::ShortlistPanel(PageHost& host, NameListModel& source, const QString& mode, bool sourced,
                               QWidget* parent)
    : QGroupBox(QStringLiteral("精选(本次最好的名字)"), parent),
      host_(host),
      source_(source),
      sourced_(sourced) {
    setObjectName(QStringLiteral("分组框_精选_") + mode);
    list_ = createNameList(QStringLiteral("超级列表框_精选_") + mode);
    names_ = nameListModel(list_);
    names_->showSourceColumn(sourced);
    exportButton_ = makeButton(QStringLiteral("按钮_精选导出_") + mode, QStringLiteral("导出精选"));
    // Disabled until a refill yields at least one name.
    exportButton_->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttonRow({exportButton_}));

    // The job hands its final list over in one piece; rows arriving one batch after another mean a
    // new run, whose 精选 waits for its end.
    connect(&source_, &QAbstractItemModel::modelReset, this, &ShortlistPanel::refill);
    connect(&source_, &QAbstractItemModel::rowsInserted, this, [this] {
        names_->clear();
        exportButton_->setEnabled(false);
    });
    connect(&source_, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (source_.rowCount() > 0) return;
        names_->clear();
        exportButton_->setEnabled(false);
    });
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), true); });
    connect(exportButton_, &QPushButton::clicked, this, &ShortlistPanel::onExport);
}

void ShortlistPanel::refill() {
    const std::vector<NameCandidate>& rows = source_.candidates();
    std::vector<NameCandidate> chosen =
        chooseShortlist(rows, rows.empty() ? std::string() : rows.front().familyName);
    exportButton_->setEnabled(!chosen.empty());
    names_->replaceRows(std::move(chosen));
}

void ShortlistPanel::onExport() {
    const std::vector<NameCandidate>& rows = names_->candidates();
    // Sourced panels write the rows with their classic lines; the others use the plain list
    // format.
    host_.writeExport(kShortlistFileName,
                      sourced_ ? sourcedNameListFileText(rows) : nameListFileText(rows, false));
}

QWidget* besideShortlist(QWidget* listGroup, ShortlistPanel* panel) {
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(listGroup);
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Neither side can be dragged shut, and spare width splits 3:2 in favour of the list.
    splitter->setChildrenCollapsible(false);
    return splitter;
}

}  // namespace lumivo::app
