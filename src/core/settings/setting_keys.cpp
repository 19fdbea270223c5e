/*
 * Defines the one table of settings keys, built once on first use, and finds a key's row in it;
 * readers and writers of the settings file take section, name, type and default from here.
 */
#include "settings/setting_keys.h"

#include <vector>

#include "text/gbk_literal.h"

namespace lumivo {

std::span<const SettingDef> settingDefs() {
    using enum SettingKey;
    using enum SettingType;
    // Fields in order: key, section, name, type, default, written, and onlyOnceSet for the four
    // later options; the rows' order is the order a save writes the keys.
    static const std::vector<SettingDef> table = {
        {Surname, "设置"_gbk, "姓氏"_gbk, Text, "", true},
        {Sex, "设置"_gbk, "性别"_gbk, Number, "", true},
        {NameLength, "设置"_gbk, "名字个数"_gbk, Number, "", true},
        {CombineChars, "设置"_gbk, "组合的字"_gbk, Text, "", true},
        {EnglishName, "设置"_gbk, "英文名字"_gbk, Text, "", true},
        {ScoredName, "设置"_gbk, "评分名字"_gbk, Text, "", true},
        {Records, "设置"_gbk, "名字记录"_gbk, Text, "", true},
        {AvoidUnfit, "设置"_gbk, "排除不宜名字"_gbk, Number, "0", true, true},
        {BirthDate, "设置"_gbk, "出生日期"_gbk, Text, "", true, true},
        {ChosenMode, "设置"_gbk, "起名模式"_gbk, Number, "0", true, true},
        {ChosenFavour, "设置"_gbk, "喜用神"_gbk, Text, "", true, true},
        {WebAddress, "关于"_gbk, "官方网站"_gbk, Text, "", false},
        {DictionaryService, "朗读"_gbk, "词典服务"_gbk, Text, "", false},
        {QuietSeconds, "朗读"_gbk, "等待秒数"_gbk, Number, "90", false},
    };
    return table;
}

const SettingDef& settingDef(SettingKey key) {
    // A linear search over the table's rows; each SettingKey has one row.
    for (const SettingDef& def : settingDefs())
        if (def.key == key) return def;
    return settingDefs().front();  // unreachable: every key has its row
}

}  // namespace lumivo
