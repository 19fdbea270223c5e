// The main window's part of the settings file: which controls the keys fill and are read from, and
// when the file is written (at every change of the records list and at the shutdown).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "chart/chart_balance.h"
#include "gbk_text.h"
#include "main_window.h"
#include "message_box.h"
#include "settings/records_text.h"
#include "settings/settings_file.h"

namespace lumivo::app {

void MainWindow::loadSettings() {
    Settings& settings = context_.settings = Settings::read(context_.paths.settingsFile.toStdString());
    webAddress_ = fromGbk(settings.text(SettingKey::WebAddress));

    // Every control is overwritten, also with empty text: a missing key empties its box.
    ModeChoicePage& modes = *pages_.modeChoice;
    modes.surname->setText(fromGbk(settings.text(SettingKey::Surname)));
    modes.sex->setCurrentIndex(sexIndexFromStored(settings.text(SettingKey::Sex)));
    modes.nameLength->setCurrentIndex(nameLengthIndexFromStored(settings.text(SettingKey::NameLength)));
    pages_.combination->chars->setText(fromGbk(settings.text(SettingKey::CombineChars)));
    pages_.englishName->givenName->setText(fromGbk(settings.text(SettingKey::EnglishName)));
    pages_.scoring->givenName->setText(fromGbk(settings.text(SettingKey::ScoredName)));
    // The other result pages' boxes follow this one.
    pages_.highScore->avoidUnfitBox()->setChecked(settings.text(SettingKey::AvoidUnfit) == "1");
    // The birth date and the mode of the last run; a file without them leaves today's date and 经典起名.
    if (const auto date = birthDateFromStored(settings.text(SettingKey::BirthDate))) {
        modes.restoreBirthDate(*date);
        pages_.birthChart->query();  // the chart of the window is that of the kept date
    }
    modes.checkMode(namingModeIndexFromStored(settings.text(SettingKey::ChosenMode)));

    NameListModel* records = pages_.records->records;
    records->clear();
    QList<NameListModel::Row> rows;
    for (const RecordRow& record : decodeRecords(settings.text(SettingKey::Records))) {
        NameListModel::Row row;
        for (const std::string& cell : record) row.append(fromGbk(cell));
        rows.append(row);
    }
    records->appendRows(rows);

    pages_.birthChart->showFavour();  // the chart was drawn before the parent's own 喜用神 was read

    if (settings.damaged()) keepDamagedSettings();

    // From here on every name recorded or deleted is on disk at once: a run that ends by a crash, a
    // kill or a power cut loses at most the typing since then, never a record.
    connect(records, &QAbstractItemModel::rowsInserted, this, &MainWindow::saveSettings,
            Qt::UniqueConnection);
    connect(records, &QAbstractItemModel::rowsRemoved, this, &MainWindow::saveSettings, Qt::UniqueConnection);
}

void MainWindow::keepDamagedSettings() {
    Settings& settings = context_.settings;
    const QString original = QDir::toNativeSeparators(context_.paths.settingsFile);
    const WriteResult kept = settings.keepDamagedCopy();
    if (kept.ok()) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("提示"),
                    QStringLiteral("设置文件有损坏的地方（无法识别的内容或不完整的记录）：\n%1\n\n"
                                   "能读出的输入和起名记录已经恢复。原来的文件已完整复制到：\n%2\n"
                                   "需要时可以从这份副本中找回其余的内容；下次保存时设置文件会重新写好。")
                        .arg(original, QFile::decodeName(settings.damagedCopyPath().c_str())));
        return;
    }
    showMessage(
        this, QMessageBox::Warning, QStringLiteral("提示"),
        QStringLiteral("设置文件有损坏的地方：\n%1\n\n它无法复制到 %2（请检查该文件夹的权限和剩余空间）。"
                       "为免丢失其中的记录，本次运行不会覆盖这个文件，本次的输入和起名记录也不会被保存。")
            .arg(original, QFile::decodeName(settings.damagedCopyPath().c_str())));
}

bool MainWindow::saveSettings() {
    Settings& settings = context_.settings;
    ModeChoicePage& modes = *pages_.modeChoice;
    settings.set(SettingKey::Surname, toGbk(modes.surname->text()));
    settings.set(SettingKey::Sex, std::to_string(modes.sex->currentIndex()));
    settings.set(SettingKey::NameLength, std::to_string(modes.nameLength->currentIndex()));
    settings.set(SettingKey::CombineChars, toGbk(pages_.combination->chars->text()));
    settings.set(SettingKey::EnglishName, toGbk(pages_.englishName->givenName->text()));
    settings.set(SettingKey::ScoredName, toGbk(pages_.scoring->givenName->text()));
    settings.set(SettingKey::AvoidUnfit, pages_.highScore->avoidUnfitBox()->isChecked() ? "1" : "0");
    // Written once the parent chose a date: a file of a parent who never did stays as it was.
    if (const auto date = modes.chosenBirthDate())
        settings.set(SettingKey::BirthDate, storedBirthDate(*date));
    settings.set(SettingKey::ChosenMode, std::to_string(std::max(modes.checkedMode(), 0)));

    const NameListModel* records = pages_.records->records;
    std::vector<RecordRow> rows;
    rows.reserve(static_cast<size_t>(records->rowCount()));
    for (int r = 0; r < records->rowCount(); ++r) {
        RecordRow row;
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            row[static_cast<size_t>(c)] = toGbk(records->cell(r, c));
        rows.push_back(std::move(row));
    }
    settings.set(SettingKey::Records, encodeRecords(rows));

    const WriteResult saved = settings.save();
    if (saved.ok()) return true;
    // At the shutdown the window is going away: the desktop's log is the one place left to say so.
    std::fprintf(stderr, "lumivo: the settings could not be saved: %s\n", saved.error.c_str());
    Q_EMIT settingsNotSaved(QString::fromStdString(saved.error));
    return false;
}

std::string MainWindow::chosenFavour() const {
    return favourChoice(context_.settings.text(SettingKey::ChosenFavour));
}

bool MainWindow::setChosenFavour(const std::string& favour) {
    context_.settings.set(SettingKey::ChosenFavour, favourChoice(favour));
    return saveSettings();
}

void MainWindow::warnIfSettingsCannotBeSaved() {
    std::string error;
    if (settingsFolderWritable(context_.paths.settingsFile.toStdString(), error)) return;
    // The system's own words stay out of the message: they are English and say no more than this.
    const QString folder = QDir::toNativeSeparators(QFileInfo(context_.paths.settingsFile).absolutePath());
    showMessage(
        this, QMessageBox::Warning, QStringLiteral("提示"),
        QStringLiteral(
            "设置文件无法保存到这个文件夹：\n%1\n\n程序可以照常使用，但本次的输入和起名记录不会被保存。"
            "请检查该文件夹的权限。")
            .arg(folder));
}

}  // namespace lumivo::app
