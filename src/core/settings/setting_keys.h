#pragma once
// Every key of the settings file in one table: where it lives, what it holds, what a missing key
// reads as, and whether the program writes it back. The reader, the writer and every user of a
// setting go through this table; no key name is spelled anywhere else.
#include <span>
#include <string>

namespace lumivo {

enum class SettingKey {
    // Section 设置: the main window's last inputs and the records list, written at every save.
    Surname,       // 姓氏
    Sex,           // 性别: the index of the chosen item, as a number
    NameLength,    // 名字个数: the index of the chosen item, as a number
    CombineChars,  // 组合的字
    EnglishName,   // 英文名字
    ScoredName,    // 评分名字
    Records,       // 名字记录: the records text (settings/records_text.h)
    AvoidUnfit,    // 排除不宜名字: "1" while 排除谐音不雅、字义不佳的名字 is on
    BirthDate,     // 出生日期: the baby's birth date and time, "1990-05-06 07:30"; "" for today
    ChosenMode,    // 起名模式: the index of the checked naming mode, 0 (经典起名) to 6
    ChosenFavour,  // 喜用神: the parent's own 喜用神 (水, 金水), "" for the one the chart gives
    // Set by hand, never written: the about window's web address and the reading aloud.
    WebAddress,         // 关于 / 官方网站
    DictionaryService,  // 朗读 / 词典服务: HOST[:PORT]
    QuietSeconds,       // 朗读 / 等待秒数
};

enum class SettingType { Text, Number };

struct SettingDef {
    SettingKey key;
    std::string section;  // GBK
    std::string name;     // GBK
    SettingType type;
    std::string defaultValue;  // what a missing key reads as
    bool written;              // saved by the program; the others are only read
    // An option beside the original seven keys: left out of the file while it has its default and the
    // file never held it, so that a file of a user who never touched it stays as it always was.
    bool onlyOnceSet = false;
};

// The table, the written keys first, in the order a save writes them.
std::span<const SettingDef> settingDefs();

const SettingDef& settingDef(SettingKey key);

}  // namespace lumivo
