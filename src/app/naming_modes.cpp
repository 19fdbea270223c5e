/*
 * Holds the fixed table of the seven naming modes the window offers, in radio-button order, and
 * two lookups over it: entryOf searches it by core mode and startMode takes its first row.
 */
#include "naming_modes.h"

namespace lumivo::app {

const std::array<ModeEntry, 7>& modeEntries() {
    using Mode = lumivo::NamingMode;
    // A function-local static is built once on the first call, so the pointers and references that
    // entryOf and startMode hand out stay valid for the rest of the program.
    static const std::array<ModeEntry, 7> modes = {{
        {Mode::Classic, u"单选框_经典起名", u"经典起名", 0,
         u"高速生成,以好听为主,不考虑名字的五行数理等因素"},
        {Mode::HighScore, u"单选框_高分起名", u"高分起名", 1, u"1-20秒内生成10000个90分以上的高分姓名"},
        {Mode::SuperLucky, u"单选框_超吉起名", u"超吉起名", 6,
         u"系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名"},
        {Mode::Poetry, u"单选框_诗词起名", u"诗词起名", 2, u"使用近3000位诗人的数十万诗词进行组合起名"},
        {Mode::Combination, u"单选框_组合起名", u"组合起名", 3, u"使用您自定义的字进行组合起名"},
        {Mode::PetName, u"单选框_起小名", u"起小名", 4,
         u"小名即为乳名,以好听为主,侧重好记好听顺口,评分不用考虑"},
        {Mode::English, u"单选框_起英文名", u"起英文名", 5,
         u"有了中文名之后,还应该给宝宝起个英文名字,向国际化接轨"},
    }};
    return modes;
}

const ModeEntry* entryOf(lumivo::NamingMode mode) {
    for (const ModeEntry& entry : modeEntries())
        if (entry.mode == mode) return &entry;
    return nullptr;
}

const ModeEntry& startMode() {
    return modeEntries()[0];
}

}  // namespace lumivo::app
