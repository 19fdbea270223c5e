/*
 * A modal dialog that edits the GenerationCharSetting it was given by reference, writing to it
 * only from 确定 or 取消. The constructor builds three exclusive radio choices and two one-character
 * boxes, then loads the setting into them. onConfirm reads the checked choice. A fixed-character
 * choice first passes its box through takeChar, which uses singleHanzi; on a problem it warns and
 * returns, so the window stays open and the setting is untouched. A successful 确定, like 取消, emits
 * settingChanged and then closes the window, which deletes itself.
 */
#include "generation/generation_char_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gbk_text.h"
#include "message_box.h"

namespace lumivo::app {

GenerationCharWindow::GenerationCharWindow(GenerationCharSetting& setting, QWidget* owner)
    : QDialog(owner), setting_(setting) {
    setObjectName(QStringLiteral("GenerationCharWindow"));
    setWindowTitle(QStringLiteral("设置辈份"));
    // close() in onConfirm and onCancel destroys the dialog, so the caller must not keep the
    // pointer. The setting it refers to must outlive the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    auto* advice =
        new QLabel(QStringLiteral("高分模式下建议不设置辈份,设置后生成名字较少,且很难取得高分名字"));
    noChar = new QRadioButton(QStringLiteral("不设置辈份"));
    noChar->setObjectName(QStringLiteral("单选框_不设置辈份"));
    fixSecond = new QRadioButton(QStringLiteral("第  二  个字设定为"));
    fixSecond->setObjectName(QStringLiteral("单选框_设置第二个字"));
    secondChar = new QLineEdit(QStringLiteral("志"));
    secondChar->setObjectName(QStringLiteral("编辑框_第二个字"));
    fixThird = new QRadioButton(QStringLiteral("第  三  个字设定为"));
    fixThird->setObjectName(QStringLiteral("单选框_设置第三个字"));
    thirdChar = new QLineEdit(QStringLiteral("强"));
    thirdChar->setObjectName(QStringLiteral("编辑框_第三个字"));
    for (QLineEdit* box : {secondChar, thirdChar}) {
        // Each box is sized for three characters plus 12 pixels of room, though only one character
        // is accepted.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("字字字")) + 12);
        box->setAlignment(Qt::AlignCenter);
    }
    confirm = new QPushButton(QStringLiteral("确定"));
    confirm->setObjectName(QStringLiteral("按钮_辈份确定"));
    confirm->setDefault(true);
    cancel = new QPushButton(QStringLiteral("取消"));
    cancel->setObjectName(QStringLiteral("按钮_辈份取消"));

    // A QButtonGroup is exclusive by default, so checking one choice unchecks the others.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {noChar, fixSecond, fixThird}) group->addButton(b);

    auto* grid = new QGridLayout;
    grid->addWidget(noChar, 0, 0, 1, 3);
    grid->addWidget(fixSecond, 1, 0);
    grid->addWidget(secondChar, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("设定第二个字如李\"志\"强的\"志\"")), 1, 2);
    grid->addWidget(fixThird, 2, 0);
    grid->addWidget(thirdChar, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("设定第三个字如李志\"强\"的\"强\"")), 2, 2);
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(advice);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // The window opens on the setting in force, its characters in their boxes; a box without one
    // shows its sample character.
    if (!setting_.secondChar.isEmpty()) secondChar->setText(setting_.secondChar);
    if (!setting_.thirdChar.isEmpty()) thirdChar->setText(setting_.thirdChar);
    // In the exclusive group the last setChecked wins. Example: a setting with enabled false but
    // fixSecond true opens on the second-character choice. A setting with enabled true and neither
    // fix flag opens with nothing checked.
    if (!setting_.enabled) noChar->setChecked(true);
    if (setting_.fixSecond) fixSecond->setChecked(true);
    if (setting_.fixThird) fixThird->setChecked(true);

    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(confirm, &QPushButton::clicked, this, &GenerationCharWindow::onConfirm);
    connect(cancel, &QPushButton::clicked, this, &GenerationCharWindow::onCancel);
}

QString GenerationCharWindow::singleHanzi(const QString& text) {
    QString trimmed = text.trimmed();
    // toUcs4 counts a character outside the basic plane as one, not as two surrogate units.
    // Example: " 志 " trims to "志" and passes; "志强" gives 2 entries and fails; "a" is not Han and
    // fails.
    const QList<uint> chars = trimmed.toUcs4();
    if (chars.size() != 1 || QChar::script(chars[0]) != QChar::Script_Han) return {};
    // The core keeps its texts in GBK: a character that GBK cannot hold cannot be scored.
    if (!gbkCanHold(trimmed.toStdString())) return {};
    // The trimmed text is returned, so no blanks reach the setting.
    return trimmed;
}

bool GenerationCharWindow::takeChar(QLineEdit* box, const QString& emptyText, const QString& which,
                                    QString& into) {
    // Only a truly empty box gets `emptyText`. A box of spaces is not empty, so it falls through
    // to the one-character warning.
    if (box->text().isEmpty()) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("提示"), emptyText);
        return false;
    }
    QString c = singleHanzi(box->text());
    if (c.isEmpty()) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("提示"),
                    QStringLiteral("%1只能设定为一个汉字,请重新输入").arg(which));
        return false;
    }
    // `into` is written only on success.
    into = c;
    return true;
}

// Each branch writes all three flags, so at most one fixed position stays in force. If no choice
// is checked, no branch runs: the setting is left as it was, and its current enabled state is
// emitted.
void GenerationCharWindow::onConfirm() {
    if (noChar->isChecked()) {
        setting_.enabled = setting_.fixSecond = setting_.fixThird = false;
    } else if (fixSecond->isChecked()) {
        QString c;
        if (!takeChar(secondChar, QStringLiteral("请输入所设定的第二个字"), QStringLiteral("第二个字"), c))
            return;
        setting_.enabled = setting_.fixSecond = true;
        setting_.fixThird = false;
        // Only the second character is replaced. The third keeps its old value, so the window
        // shows it when reopened.
        setting_.secondChar = c;
    } else if (fixThird->isChecked()) {
        QString c;
        if (!takeChar(thirdChar, QStringLiteral("请输入所设定的第三个字"), QStringLiteral("第三个字"), c))
            return;
        setting_.enabled = setting_.fixThird = true;
        setting_.fixSecond = false;
        setting_.thirdChar = c;
    }
    Q_EMIT settingChanged(setting_.enabled);  // NOLINT(readability-misleading-indentation): Q_EMIT is empty
    close();
}

// 取消 switches the generation character off rather than restoring the earlier setting. The stored
// characters are kept.
void GenerationCharWindow::onCancel() {
    noChar->setChecked(true);
    setting_.enabled = setting_.fixSecond = setting_.fixThird = false;
    Q_EMIT settingChanged(false);
    close();
}

}  // namespace lumivo::app
