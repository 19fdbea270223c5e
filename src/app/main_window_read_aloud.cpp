// Reading the English names of page 5 aloud: a double-click on a row speaks its name.
#include <QBoxLayout>
#include <QLabel>

#include "main_window.h"
#include "read_aloud/name_pronouncer.h"

namespace lumivo::app {

void MainWindow::setUpReadAloud() {
    pronouncer_ = new NamePronouncer(context_.settings, this);
    // Where the sound comes from, inside the list's group, under the list whose caption invites the
    // double-click.
    auto* hint = new QLabel(
        QStringLiteral("读音取自设置文件[朗读]一节所设的词典服务；没有设置词典服务，或词典服务给不出读音时，"
                       "由本机的语音合成（espeak-ng）朗读。"));
    hint->setObjectName(QStringLiteral("标签_朗读提示"));
    hint->setWordWrap(true);
    QWidget* group = pages_.englishName->list->parentWidget();
    if (auto* layout = group ? qobject_cast<QBoxLayout*>(group->layout()) : nullptr) layout->addWidget(hint);
}

void MainWindow::onEnglishNameDoubleClicked() {
    const EnglishNamePage& page = *pages_.englishName;
    const QModelIndex current = page.list->currentIndex();
    if (!current.isValid()) return;
    const QString name = page.names->cell(current.row(), 1);
    if (name.isEmpty()) return;
    pronouncer_->pronounce(name);
}

}  // namespace lumivo::app
