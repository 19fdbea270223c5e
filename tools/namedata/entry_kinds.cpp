/*
 * Sorts a source word into everyday, term or obsolete by pattern tests on its Chinese meaning
 * text. entryKind first asks whether the first sense opens as an old usage, then whether the
 * meaning carries a trade, science or encyclopedia mark, and otherwise calls the word everyday.
 */
#include "entry_kinds.h"

namespace lumivo::namedata {
namespace {

// A first sense longer than this is a definition out of a handbook, not a word's sense (印刷 "将文字、
// 图画、照片等原稿经制版、施墨、加压等工序…").
constexpr size_t kLongestEverydaySense = 44;

bool holds(std::u32string_view s, std::u32string_view part) {
    return s.find(part) != std::u32string_view::npos;
}

// "由嘴子、管身、喇叭口三部分组成", "是…的特性": a frame with a short gap.
bool holdsFrame(std::u32string_view s, std::u32string_view open, std::u32string_view close, size_t gap) {
    // Every occurrence of the opening mark is tried, so a far one does not hide a near one. In
    // "由嘴子、管身、喇叭口三部分组成", twelve characters lie between 由 and 组成, exactly the allowed gap.
    for (size_t at = s.find(open); at != std::u32string_view::npos; at = s.find(open, at + 1)) {
        size_t end = s.find(close, at + open.size());
        if (end != std::u32string_view::npos && end - at - open.size() <= gap) return true;
    }
    return false;
}

bool readsAsTerm(std::u32string_view meaning, std::u32string_view first, bool inEverydayUse) {
    // A long first sense alone makes a term only for a word not marked as in everyday use.
    if (first.size() > kLongestEverydaySense && !inEverydayUse) return true;
    // Trades and sciences, music and opera, taxes and places.
    static const std::u32string_view kMarks[] = {
        U"剧目",       U"取材",       U"剧种",   U"戏曲传统", U"乐器",   U"曲线",       U"学科",
        U"贸易",       U"工序",       U"课征",   U"化合物",   U"术语",   U"以东的地区", U"以西的地区",
        U"以南的地区", U"以北的地区", U"大河",   U"流经",     U"发源于", U"双子叶植物", U"单子叶植物",
        U"哺乳纲",     U"词牌名",     U"组诗名", U"年号"};
    for (std::u32string_view m : kMarks)
        if (holds(meaning, m)) return true;
    // A first sense opening with 亦, or an alternative name given after a full stop, marks a term.
    if (first.substr(0, 1) == U"亦" || holds(meaning, U"。亦称") || holds(meaning, U"。亦作")) return true;
    return holdsFrame(meaning, U"由", U"组成", 12) || holdsFrame(meaning, U"是", U"的特性", 12);
}

bool readsAsOldUsage(std::u32string_view first) {
    static const std::u32string_view kLeads[] = {U"旧时", U"旧称", U"旧指",    U"旧日",
                                                 U"古代", U"古时", U"封建时代"};
    for (std::u32string_view lead : kLeads)
        if (first.substr(0, lead.size()) == lead) return true;
    return holds(first, U"的旧称") || holds(first, U"旧时的");
}

}  // namespace

EntryKind entryKind(std::u32string_view meaning, std::u32string_view firstSense, bool inEverydayUse) {
    // Old usage is tested first, so a word that also reads as a term is Obsolete.
    if (readsAsOldUsage(firstSense)) return EntryKind::Obsolete;
    if (readsAsTerm(meaning, firstSense, inEverydayUse)) return EntryKind::Term;
    return EntryKind::Everyday;
}

}  // namespace lumivo::namedata
