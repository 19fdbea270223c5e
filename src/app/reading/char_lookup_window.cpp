#include "reading/char_lookup_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "analysis/character_page.h"
#include "analysis/content_window.h"
#include "analysis/page_view.h"
#include "gbk_text.h"
#include "message_box.h"
#include "refdata/character_rows.h"

namespace lumivo::app {

CharLookupWindow::CharLookupWindow(AppContext& context, QWidget* owner)
    : QWidget(owner, Qt::Dialog), context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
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
    if (!gbkCanHold(text.toStdString())) {
        QMessageBox* box = showMessage(this, QMessageBox::Information, QStringLiteral("提示"),
                                       QStringLiteral("“%1”里有字库中没有的字，无法查询。").arg(text));
        box->setTextFormat(Qt::PlainText);
        return;
    }
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) {
        showMessage(this, QMessageBox::Information, QStringLiteral("提示"),
                    QStringLiteral("请输入要查询的汉字。"));
        return;
    }
    if (!lookupCharacterRow(context_.store, toGbk(wanted))) {
        QMessageBox* box =
            showMessage(this, QMessageBox::Information, QStringLiteral("提示"),
                        QStringLiteral("字典中没有找到“%1”。请输入一个汉字再查询。").arg(wanted));
        box->setTextFormat(Qt::PlainText);
        return;
    }
    const std::string page = buildCharacterPage(context_.store, toGbk(wanted));
    auto* content = new ContentWindow(writePageFile(context_.paths, QStringLiteral("temp.html"), page), this);
    content->setWindowTitle(QStringLiteral(" 汉字[ ") + wanted + QStringLiteral(" ]的详细解释"));
    // The page opens beside the box, not over it, and the box keeps the focus for the next character.
    content->move(frameGeometry().topRight() + QPoint(12, 0));
    content->show();
    raise();
    activateWindow();
}

}  // namespace lumivo::app
