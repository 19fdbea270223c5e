/*
 * Runs the 汉字查询 box. The typed text is checked against the character set, trimmed and looked up in
 * the store, and its character page is written to temp.html. The page is shown in one
 * ContentWindow, which is reused for every later character. Separate messages cover text the
 * character set cannot hold, an empty entry, a failed read and a character the dictionary lacks.
 */
#include "reading/char_lookup_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "analysis/character_page.h"
#include "analysis/content_window.h"
#include "analysis/page_view.h"
#include "gbk_text.h"
#include "message_box.h"
#include "read_failure.h"
#include "refdata/character_rows.h"
#include "window_placement.h"

namespace lumivo::app {

CharLookupWindow::CharLookupWindow(AppContext& context, QWidget* owner)
    : QWidget(owner, Qt::Dialog), context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal: the program's other windows take no input while the box is open.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("汉字查询"));
    label_ = new QLabel(QStringLiteral("请输入要查询的汉字:"), this);
    label_->setObjectName(QStringLiteral("透明标签1"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("编辑框1"));
    button_ = new QPushButton(QStringLiteral("查询"), this);
    button_->setObjectName(QStringLiteral("按钮_查询"));
    button_->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(edit_, 1);
    row->addWidget(button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addLayout(row);
    connect(button_, &QPushButton::clicked, this, &CharLookupWindow::lookupCharacter);
    connect(edit_, &QLineEdit::returnPressed, this, &CharLookupWindow::lookupCharacter);
    resize(289, 109);
}

void CharLookupWindow::lookupCharacter() {
    const QString text = edit_->text();
    // Checked on the untrimmed text; toStdString hands it over as UTF-8.
    if (!gbkCanHold(text.toStdString())) {
        QMessageBox* box = showMessage(this, QMessageBox::Information, QStringLiteral("提示"),
                                       QStringLiteral("“%1”里有字库中没有的字，无法查询。").arg(text));
        // Plain text, so what the user typed is shown as typed and is not read as markup.
        box->setTextFormat(Qt::PlainText);
        return;
    }
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) {
        showMessage(this, QMessageBox::Information, QStringLiteral("提示"),
                    QStringLiteral("请输入要查询的汉字。"));
        return;
    }
    context_.store.takeFailure();  // only this lookup's failures are its own
    // False means either a failed read or a missing character; the failures cleared just above
    // tell the two apart.
    if (!lookupCharacterRow(context_.store, toGbk(wanted))) {
        if (context_.store.takeFailure().failed()) {
            // The dictionary was not read, so it cannot say the character is missing.
            showMessage(this, QMessageBox::Warning, QStringLiteral("提示"),
                        QStringLiteral("读取字典时出错，请稍后再查询。"));
            return;
        }
        QMessageBox* box =
            showMessage(this, QMessageBox::Information, QStringLiteral("提示"),
                        QStringLiteral("字典中没有找到“%1”。请输入一个汉字再查询。").arg(wanted));
        box->setTextFormat(Qt::PlainText);
        return;
    }
    // The page is built even if a read fails while building it; tellReadFailure then warns of that
    // failure, and the page is still shown.
    const WrittenPage page = writePageFile(context_.paths, QStringLiteral("temp.html"),
                                           buildCharacterPage(context_.store, toGbk(wanted)));
    tellReadFailure(this, context_.store);
    // One page window: the next character replaces the last. It opens beside the box where the screen
    // has room, and comes to the front: a window that opens behind the others looks like nothing
    // happened.
    if (content_) {
        content_->showPage(page);
    } else {
        // A child of this box, so it goes when the box is destroyed; QPointer turns content_ null
        // if the window is destroyed first, and the next lookup then makes a new one.
        content_ = new ContentWindow(page, this);
        placeBeside(content_, this);
    }
    // With 中 looked up, the caption reads " 汉字[ 中 ]的详细解释".
    content_->setWindowTitle(QStringLiteral(" 汉字[ ") + wanted + QStringLiteral(" ]的详细解释"));
    content_->show();
    content_->raise();
    content_->activateWindow();
}

}  // namespace lumivo::app
