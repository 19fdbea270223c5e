#include "pages/classic_page.h"

#include <QVBoxLayout>

#include "gbk_text.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"

namespace lumivo::app {

ClassicPage::ClassicPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    names_ = named(new QPlainTextEdit, QStringLiteral("编辑框_经典名字"));
    names_->setLineWrapMode(QPlainTextEdit::NoWrap);
    againButton_ = makeButton(QStringLiteral("按钮_经典生成"), QStringLiteral("不满意?再生成一次"));
    exportButton_ = makeButton(QStringLiteral("按钮_经典导出"), QStringLiteral("导出"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listGroup(QStringLiteral("经典名字"), names_), 1);
    avoidUnfit_ = makeAvoidUnfitBox();
    layout->addLayout(buttonRow({avoidUnfit_, againButton_, exportButton_}));
    connect(againButton_, &QPushButton::clicked, this, &ClassicPage::onAgain);
    connect(exportButton_, &QPushButton::clicked, this, &ClassicPage::onExport);
}

void ClassicPage::showNames(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    names_->setPlainText(shown);
}

void ClassicPage::onAgain() {
    if (!host_.familyNameAccepted()) return;
    host_.startGeneration(lumivo::NamingMode::Classic);
}

void ClassicPage::onExport() {
    // The box shows line ends as "\n"; the file has the "\r\n" of the generated text.
    QString text = names_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    host_.writeExport(QStringLiteral("ClassNameList.txt"), toGbk(text));
}

}  // namespace lumivo::app
