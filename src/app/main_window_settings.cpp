// The main window's part of the settings file: the pages read and write their own keys; the window
// keeps the records list and decides when the file is written (at every change of the records list
// and at the shutdown).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "chart/chart_balance.h"
#include "gbk_text.h"
#include "generation/name_row_text.h"
#include "main_window.h"
#include "message_box.h"
#include "settings/records_text.h"
#include "settings/settings_file.h"

namespace lumivo::app {

void MainWindow::loadSettings() {
    Settings& settings = context_.settings = Settings::read(context_.paths.settingsFile.toStdString());
    webAddress_ = fromGbk(settings.text(SettingKey::WebAddress));

    for (KeptInputs* page : keptInputs_) page->readSettings(settings);
    // The chart of the window is that of a kept date.
    if (pages_.modeChoice->chosenBirthDate()) pages_.birthChart->query();

    NameListModel* records = pages_.records->records;
    records->clear();
    std::vector<NameCandidate> rows;
    for (const RecordRow& record : decodeRecords(settings.text(SettingKey::Records)))
        rows.push_back(storedNameCandidate(record));
    records->appendRows(std::move(rows));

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
    for (const KeptInputs* page : keptInputs_) page->writeSettings(settings);

    const NameListModel* records = pages_.records->records;
    std::vector<RecordRow> rows;
    rows.reserve(static_cast<size_t>(records->rowCount()));
    for (const NameCandidate& record : records->candidates()) rows.push_back(nameCells(record));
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
