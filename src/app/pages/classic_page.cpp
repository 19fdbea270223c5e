/*
 * Shows the classic mode's generated names as plain text and adds behaviour on top. markUnfitNames
 * scans the text's whitespace-separated words; for each word that starts with the family name, it
 * asks a NameScreen for a note on the part after it, underlines the word and keeps the note under
 * the word's start position. An event filter on the text's viewport turns a double click into
 * opening that name's details and a tooltip event into its note, both through nameAt, which maps a
 * point to the word under it. showNames stores the family name before the scan, since both the
 * scan and the double click split words with it.
 */
#include "pages/classic_page.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QToolTip>
#include <QVBoxLayout>
#include <cstdlib>

#include "gbk_text.h"
#include "mode_table.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "sound/name_screen.h"

namespace lumivo::app {

ClassicPage::ClassicPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    names_ = named(new QPlainTextEdit, QStringLiteral("编辑框_经典名字"));
    names_->setLineWrapMode(QPlainTextEdit::NoWrap);
    againButton_ = makeButton(QStringLiteral("按钮_经典生成"), QStringLiteral("不满意?再生成一次"));
    exportButton_ = makeButton(QStringLiteral("按钮_经典导出"), QStringLiteral("导出"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listGroup(QStringLiteral("经典名字(双击姓名可查看详细解释)"), names_), 1);
    avoidUnfit_ = makeAvoidUnfitBox();
    layout->addLayout(buttonRow({avoidUnfit_, againButton_, exportButton_}));
    connect(againButton_, &QPushButton::clicked, this, &ClassicPage::onAgain);
    connect(exportButton_, &QPushButton::clicked, this, &ClassicPage::onExport);
    // The double click and the hover of a name are the text's viewport's events.
    names_->viewport()->installEventFilter(this);
}

void ClassicPage::startFromModeChoice() {
    host_.modes().start(host_.modes().request(lumivo::NamingMode::Classic));
}

void ClassicPage::showNames(const QString& text, const QString& familyName) {
    QString shown = text;
    // Line ends become a single "\n"; onExport turns them back into "\r\n".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    names_->setPlainText(shown);
    familyName_ = familyName;
    markUnfitNames();
}

void ClassicPage::markUnfitNames() {
    // Notes are rebuilt from nothing each time, so positions from an earlier text never remain.
    notes_.clear();
    QList<QTextEdit::ExtraSelection> marks;
    // Without a family name no word can be split, so any earlier marks are removed and notes_
    // stays empty.
    if (familyName_.isEmpty()) return names_->setExtraSelections(marks);
    // The same rule as the lists' warning sign; here a wavy underline, as the text has no cells.
    NameScreen screen(host_.context().store, toGbk(familyName_));
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(QColor(220, 0, 0));
    const QString text = names_->toPlainText();
    // at skips whitespace, and end then runs to the next whitespace, so [at, end) is one word; at
    // = end moves on to the next one.
    for (qsizetype at = 0; at < text.size();) {
        if (text[at].isSpace()) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString name = text.mid(at, end - at);
        // A word that equals the family name alone, or does not start with it, is not screened.
        // For family name 王 and word 王浩然, 浩然 is screened.
        if (name.startsWith(familyName_) && name.size() > familyName_.size()) {
            const std::string note = screen.noteOn(toGbk(name.mid(familyName_.size())));
            if (!note.empty()) {
                // Keyed by the word's offset in the text, the same value nameAt returns as start,
                // which the tooltip looks up.
                notes_.insert(at, fromGbk(note));
                QTextEdit::ExtraSelection mark;
                mark.cursor = QTextCursor(names_->document());
                mark.cursor.setPosition(static_cast<int>(at));
                mark.cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
                mark.format = wavy;
                marks.append(mark);
            }
        }
        at = end;
    }
    names_->setExtraSelections(marks);
}

ClassicPage::NameAt ClassicPage::nameAt(const QPoint& point) const {
    // cursorForPosition returns the nearest caret even far past a line's end. So a point more than
    // one 字 advance from that caret's centre counts as blank.
    const QTextCursor cursor = names_->cursorForPosition(point);
    // Only a point over the text itself, not the blank room after a line's last name.
    const QRect line = names_->cursorRect(cursor);
    if (std::abs(point.x() - line.center().x()) >
        names_->fontMetrics().horizontalAdvance(QStringLiteral("字")))
        return {};
    const QString text = names_->toPlainText();
    // From the caret, the word is widened both ways up to whitespace; at == end means the caret
    // sits between spaces.
    qsizetype at = cursor.position(), end = cursor.position();
    while (at > 0 && !text[at - 1].isSpace()) --at;
    while (end < text.size() && !text[end].isSpace()) ++end;
    if (at == end) return {};
    return {at, text.mid(at, end - at)};
}

bool ClassicPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != names_->viewport()) return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        const NameAt name = nameAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Only a word with a given part after the family name opens details. Otherwise false lets
        // the text edit handle the double click in its own way.
        if (name.text.startsWith(familyName_) && name.text.size() > familyName_.size() &&
            !familyName_.isEmpty()) {
            host_.openGeneratedName(familyName_, name.text.mid(familyName_.size()));
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const NameAt name = nameAt(help->pos());
        // A point over no name gives start -1, which is never a key; the empty-text check covers
        // it as well.
        const auto note = notes_.constFind(name.start);
        if (!name.text.isEmpty() && note != notes_.constEnd())
            QToolTip::showText(help->globalPos(), *note, names_->viewport());
        else
            QToolTip::hideText();
        // Always handled here, so the edit's own tooltip handling never sees the event.
        return true;
    }
    return false;
}

void ClassicPage::onAgain() {
    // A family name the host does not accept starts nothing.
    if (!host_.familyNameAccepted()) return;
    host_.modes().start(host_.modes().request(lumivo::NamingMode::Classic));
}

void ClassicPage::onExport() {
    // The box shows line ends as "\n"; the file has the "\r\n" of the generated text.
    QString text = names_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Written as GBK under the fixed name ClassNameList.txt.
    host_.writeExport(QStringLiteral("ClassNameList.txt"), toGbk(text));
}

}  // namespace lumivo::app
