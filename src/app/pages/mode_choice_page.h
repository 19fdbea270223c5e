#pragma once
// Page 0, 模式选择: the baby's data that every naming mode reads, the generation character (辈份),
// the mode choice and the start button.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include <optional>

#include "chart/chart_calendar.h"
#include "settings/settings_file.h"

#include "clickable_label.h"
#include "generation_char_setting.h"
#include "pages/kept_inputs.h"

namespace lumivo::app {

class GenerationCharWindow;
class PageHost;

// The baby's data as every mode reads it.
struct BabyInputs {
    QString familyName;  // as typed
    QString sex;         // 男 or 女
    int givenLength = 1;
    GenerationCharSetting generationChars;
};

class ModeChoicePage : public QWidget, public KeptInputs {
    Q_OBJECT
  public:
    explicit ModeChoicePage(PageHost& host, QWidget* parent = nullptr);

    BabyInputs inputs() const;
    // 姓氏, 性别, 名字个数, 出生日期 and 起名模式.
    void readSettings(const lumivo::Settings& settings) override;
    void writeSettings(lumivo::Settings& settings) const override;

    // The inputs the settings file keeps.
    QLineEdit* surname;     // 编辑框_姓氏
    QComboBox* sex;         // 组合框_性别: 男, 女
    QComboBox* nameLength;  // 组合框_名字个数: 一字, 二字

    int givenLength() const;  // 1 or 2
    // The birth date boxes 组合框_年份, 组合框_月份, 组合框_日子, 组合框_时间 (the minutes are not read).
    std::array<const QComboBox*, 4> dateBoxes() const { return {year_, month_, day_, hour_}; }
    // The birth date and hour as the boxes show them (the chart may still refuse the date).
    lumivo::BirthMoment birthMoment() const {
        return {year_->currentText().toInt(), month_->currentText().toInt(), day_->currentText().toInt(),
                hour_->currentText().toInt()};
    }
    // The chosen date as the chart page's label shows it: 2013年1月1日0时.
    QString dateText() const;
    // Fills the date lists with today's date selected (hour and minute 0).
    void fillDateLists();
    // The birth date the parent chose (or that the settings brought back); nothing while the lists
    // still show the day they opened at.
    std::optional<lumivo::StoredBirthDate> chosenBirthDate() const;
    // Selects a birth date kept from an earlier run.
    void restoreBirthDate(const lumivo::StoredBirthDate& date);

    // The checked mode's index in modeEntries(), -1 for none.
    int checkedMode() const;
    // Checks mode `index` of modeEntries() (the status bar shows its hint as when it is clicked).
    void checkMode(int index);

    const GenerationCharSetting& generationChars() const { return generationChars_; }
    // A generation character set from elsewhere than its window (the marker follows).
    void setGenerationChars(const GenerationCharSetting& setting);
    // No generation character (the marker turns grey).
    void clearGenerationChars() { setGenerationChars({}); }

  Q_SIGNALS:
    void startRequested();  // 按钮_起名

  private:
    void onModeChosen(int mode);    // a mode radio button: its status hint
    void onGenerationCharMarker();  // 标签_设置辈份
    // Colours the generation-character marker: red while a generation character is set, else grey.
    void showGenerationCharSet(bool enabled);

    PageHost& host_;
    ClickableLabel* generationCharMarker_;  // 标签_设置辈份 "▽"
    QComboBox* year_;                       // 组合框_年份
    QComboBox* month_;                      // 组合框_月份
    QComboBox* day_;                        // 组合框_日子
    QComboBox* hour_;                       // 组合框_时间
    QComboBox* minute_;                     // 组合框_分钟
    std::array<QRadioButton*, 7> modes_;    // in the order of modeEntries()
    QPushButton* startButton_;              // 按钮_起名 "开始起名"
    GenerationCharSetting generationChars_;
    bool birthDateChosen_ = false;
    QPointer<GenerationCharWindow> generationCharWindow_;
};

}  // namespace lumivo::app
