// The main window's part of the settings file: which controls the seven keys fill and are read from.
#include <cstdio>

#include "gbk_text.h"
#include "main_window.h"
#include "message_box.h"
#include "settings/records_text.h"
#include "settings/settings_file.h"

namespace lumivo::app {

void MainWindow::loadSettings() {
    const std::string path = context_.paths.settingsFile.toStdString();
    SettingsValues v = readSettings(path);
    webAddress_ = fromGbk(readWebAddress(path));

    // Every control is overwritten, also with empty text: a missing key empties its box.
    ModeChoicePage& modes = *pages_.modeChoice;
    modes.surname->setText(fromGbk(v.surname));
    modes.sex->setCurrentIndex(sexIndexFromStored(v.sex));
    modes.nameLength->setCurrentIndex(nameLengthIndexFromStored(v.nameLength));
    pages_.combination->chars->setText(fromGbk(v.combineChars));
    pages_.englishName->givenName->setText(fromGbk(v.englishName));
    pages_.scoring->givenName->setText(fromGbk(v.scoredName));
    pages_.highScore->avoidUnfit->setChecked(v.avoidUnfit == "1");  // the other pages follow it

    NameListModel* records = pages_.records->records;
    records->clear();
    QList<NameListModel::Row> rows;
    for (const RecordRow& record : decodeRecords(v.records)) {
        NameListModel::Row row;
        for (const std::string& cell : record) row.append(fromGbk(cell));
        rows.append(row);
    }
    records->appendRows(rows);
}

bool MainWindow::saveSettings() {
    ModeChoicePage& modes = *pages_.modeChoice;
    SettingsValues v;
    v.surname = toGbk(modes.surname->text());
    v.sex = std::to_string(modes.sex->currentIndex());
    v.nameLength = std::to_string(modes.nameLength->currentIndex());
    v.combineChars = toGbk(pages_.combination->chars->text());
    v.englishName = toGbk(pages_.englishName->givenName->text());
    v.scoredName = toGbk(pages_.scoring->givenName->text());
    v.avoidUnfit = pages_.highScore->avoidUnfit->isChecked() ? "1" : "0";

    const NameListModel* records = pages_.records->records;
    std::vector<RecordRow> rows;
    rows.reserve(static_cast<size_t>(records->rowCount()));
    for (int r = 0; r < records->rowCount(); ++r) {
        RecordRow row;
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            row[static_cast<size_t>(c)] = toGbk(records->cell(r, c));
        rows.push_back(std::move(row));
    }
    v.records = encodeRecords(rows);

    std::string error;
    if (lumivo::saveSettings(context_.paths.settingsFile.toStdString(), v, error)) return true;
    // The window is going away: the desktop's log is the one place left to say so.
    std::fprintf(stderr, "lumivo: the settings could not be saved: %s\n", error.c_str());
    Q_EMIT settingsNotSaved(QString::fromStdString(error));
    return false;
}

void MainWindow::warnIfSettingsCannotBeSaved() {
    std::string error;
    if (settingsFolderWritable(context_.paths.settingsFile.toStdString(), error)) return;
    showMessage(this, QMessageBox::Warning, QStringLiteral("提示"),
                QStringLiteral(
                    "设置文件无法保存到：\n%1\n\n程序可以照常使用，但退出时本次的输入和起名记录不会被保存。"
                    "请检查该文件夹的权限。")
                    .arg(QString::fromStdString(error)));
}

}  // namespace lumivo::app
