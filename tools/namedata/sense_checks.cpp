#include "sense_checks.h"

#include <array>
#include <set>

namespace lumivo::namedata {
namespace {

bool isStop(char32_t c) {
    return c == U'。' || c == U'！' || c == U'？';
}

bool isClauseBreak(char32_t c) {
    return c == U'，' || c == U'；' || c == U'。' || c == U'、' || c == U'：' || c == U'？' || c == U'！';
}

// Each opening mark before its closing one, none left open, none nested in its own kind.
bool marksPaired(std::u32string_view s) {
    static constexpr std::array<std::pair<char32_t, char32_t>, 5> kPairs = {
        {{U'“', U'”'}, {U'‘', U'’'}, {U'（', U'）'}, {U'《', U'》'}, {U'〈', U'〉'}}};
    for (auto [open, close] : kPairs) {
        bool inside = false;
        for (char32_t c : s) {
            if (c == open) {
                if (inside) return false;
                inside = true;
            } else if (c == close) {
                if (!inside) return false;
                inside = false;
            }
        }
        if (inside) return false;
    }
    return true;
}

// A sentence end, also inside a closing quote or bracket: "…。" "…。”".
bool endsWithStop(std::u32string_view s) {
    if (s.empty()) return false;
    if (isStop(s.back())) return true;
    return s.size() > 1 && (s.back() == U'”' || s.back() == U'）' || s.back() == U'’') &&
           isStop(s[s.size() - 2]);
}

// Words of an encyclopedia entry (a country, a city, a people's figures) or of a citation.
bool readsAsEncyclopedia(std::u32string_view s) {
    static const std::u32string_view kMarks[] = {
        U"人口",   U"面积",   U"首都",   U"首府",   U"省会",   U"平方千米", U"平方公里", U"海拔", U"北纬",
        U"东经",   U"南纬",   U"西经",   U"位于",   U"参阅",   U"参见",     U"辖区",     U"下辖", U"地级市",
        U"县级市", U"自治州", U"自治县", U"在今",   U"故址",   U"故城",     U"年间",     U"公元", U"英语",
        U"音译",   U"译音",   U"方言",   U"化学式", U"分子式", U"原名",     U"旧名",     U"著有", U"内陆国"};
    for (std::u32string_view m : kMarks)
        if (s.find(m) != std::u32string_view::npos) return true;
    // "在广东省…", "西亚国家。在阿拉伯半岛西南部…": where a place lies, said at a sentence start.
    for (size_t at = 0; at < s.size();) {
        if (s[at] == U'在') {
            std::u32string_view first = s.substr(at, s.find_first_of(U"，。；", at) - at);
            for (char32_t c : {U'省', U'部', U'洲', U'岸', U'境', U'县', U'市'})
                if (first.find(c) != std::u32string_view::npos) return true;
        }
        size_t stop = s.find(U'。', at);
        if (stop == std::u32string_view::npos) break;
        at = stop + 1;
    }
    // A citation of a book with its words: "《平淮西碑》“士饱而歌”".
    return s.find(U'《') != std::u32string_view::npos && s.find(U'“') != std::u32string_view::npos;
}

// Only a pointer to another word: 见“纨褲”。 同“沁人心脾”。 亦作“比画”。 The package quotes the word
// with single marks as often (标识 "同‘标志’。").
bool onlyPoints(std::u32string_view s) {
    static const std::u32string_view kLeads[] = {U"见",   U"同", U"亦作", U"也作", U"又作", U"亦称",
                                                 U"也称", U"犹", U"即",   U"通",   U"详"};
    for (std::u32string_view lead : kLeads) {
        if (s.substr(0, lead.size()) != lead || s.size() <= lead.size()) continue;
        char32_t open = s[lead.size()];
        if (open != U'“' && open != U'‘') continue;
        size_t close = s.find(open == U'“' ? U'”' : U'’', lead.size());
        if (close == std::u32string_view::npos) return true;
        std::u32string_view rest = s.substr(close + 1);
        return rest.empty() || rest == U"。" || rest == U"的简称。" || rest == U"的省称。";
    }
    return false;
}

// An idiom whose glosses lost their marks: "方正在；兴兴起；艾停止" — clauses that each begin with
// another character of the headword.
bool characterGlossesRunTogether(std::u32string_view word, std::u32string_view s) {
    if (word.size() < 3) return false;  // 光明: 光亮；明亮。 is a sound way to gloss a pair
    std::set<char32_t> leads;
    bool clauseStart = true;
    for (size_t i = 0; i < s.size(); ++i) {
        if (clauseStart && word.find(s[i]) != std::u32string_view::npos && s.substr(i, word.size()) != word)
            leads.insert(s[i]);
        clauseStart = isClauseBreak(s[i]);
    }
    return leads.size() >= 2;
}

// An idiom whose sense begins with the gloss of one of its characters, its colon lost, before the
// sense of the whole: 锦上添花 "锦有彩色花纹的丝织品。在锦上再绣花。…", 后继无人 "继继承。…".
// A gloss of one character may also stand alone (义不容辞 "辞推辞。") or come later (尚方宝剑 "皇帝
// 用的宝剑。尚方制作…").
bool beginsWithACharacterGloss(std::u32string_view word, std::u32string_view s) {
    if (s.empty() || word.size() < 4) return false;
    size_t stop = s.find(U'。');
    if (word.find(s[0]) != std::u32string_view::npos && stop != std::u32string_view::npos &&
        (stop + 1 < s.size() || s.size() <= 5))
        return true;
    for (size_t at = stop; at != std::u32string_view::npos && at + 1 < s.size(); at = s.find(U'。', at + 1))
        if (word.find(s[at + 1]) != std::u32string_view::npos) return true;
    return false;
}

// Not a sense at all, or one of a book or an old usage: "副词。", "《诗·卫风》篇名。", "语出李白…",
// "犹领土。", "〈方〉柑。".
bool notAModernSense(std::u32string_view s) {
    if (s.size() <= 4 && s.size() >= 3 && s.substr(s.size() - 2) == U"词。") return true;
    if (s[0] == U'《' || s[0] == U'犹' || s.substr(0, 2) == U"语出" || s.substr(0, 2) == U"出自") return true;
    return s.find(U'〈') != std::u32string_view::npos || s.find(U'〉') != std::u32string_view::npos;
}

// A country named only by where it lies: "南非国家。", "西亚内陆国家。".
bool namesACountry(std::u32string_view s) {
    size_t stop = s.find(U'。');
    std::u32string_view first = s.substr(0, stop);
    if (first.size() < 3 ||
        (first.substr(first.size() - 2) != U"国家" && first.substr(first.size() - 2) != U"岛国"))
        return false;
    for (char32_t c : first.substr(0, first.size() - 2))
        if (std::u32string_view(U"东西南北中亚欧非美洲大洋拉丁内陆部").find(c) == std::u32string_view::npos)
            return false;
    return true;
}

// The headword used in its own sense outside quotes: an example glued on without its colon
// (勇气士气旺盛). At the very start it is most often part of the definition's own words (认错:
// 承认错误); a character standing as its own headword may be named in its sense (一镒合二十两).
bool usesItsHeadword(std::u32string_view word, std::u32string_view s) {
    if (word.size() < 2) return false;
    for (size_t at = s.find(word, 2); at != std::u32string_view::npos; at = s.find(word, at + 1)) {
        bool quoted = at > 0 && (s[at - 1] == U'“' || s[at - 1] == U'‘') && at + word.size() < s.size() &&
                      (s[at + word.size()] == U'”' || s[at + word.size()] == U'’');
        if (!quoted) return true;
    }
    return false;
}

// The source prints 桅 where it lost 害 or 危害 ("有桅的物质", "对社会桅的程度"); 桅 stands rightly only
// for a mast.
bool holdsAGarbledCharacter(std::u32string_view s) {
    for (size_t at = s.find(U'桅'); at != std::u32string_view::npos; at = s.find(U'桅', at + 1))
        if (at + 1 >= s.size() || (s[at + 1] != U'杆' && s[at + 1] != U'樯' && s[at + 1] != U'顶'))
            return true;
    return false;
}

// A sense cut before its content: only the frame is left (银婚 "西方风俗。", "泛指。"), or its first
// words are lost and it begins with a joining word (海洋 "和洋的统称。"; 恺悌 "和乐平易。" is whole).
bool onlyItsFrame(std::u32string_view word, std::u32string_view s) {
    static const std::u32string_view kFrames[] = {U"风俗。", U"指。"};
    for (std::u32string_view frame : kFrames)
        if (s.size() <= frame.size() + 2 && s.size() >= frame.size() &&
            s.substr(s.size() - frame.size()) == frame)
            return true;
    // "和洋…": the joining word is followed by the headword's own character, its partner lost.
    return s.size() > 1 && (s[0] == U'和' || s[0] == U'及') && word.find(s[0]) == std::u32string_view::npos &&
           word.find(s[1]) != std::u32string_view::npos;
}

}  // namespace

std::string unsoundSense(std::u32string_view word, std::u32string_view sense) {
    if (sense.empty()) return "empty sense";
    if (!endsWithStop(sense)) return "no full stop at its end";
    if (!marksPaired(sense)) return "quotes or brackets not paired";
    static const std::u32string_view kSigns = U"，。；：、？！“”‘’（）《》〈〉…—·";
    for (char32_t c : sense) {
        if ((c >= '0' && c <= '9') || (c >= U'０' && c <= U'９') || (c >= 'A' && c <= 'z'))
            return "a figure or a Latin letter";
        bool ideograph = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'〇';
        if (!ideograph && kSigns.find(c) == std::u32string_view::npos && c != U'～' && c != U'ㄧ' &&
            c != U'｜' && c != U'□')
            return "a sign outside Chinese text";
    }
    if (sense.find(U'～') != std::u32string_view::npos || sense.find(U'ㄧ') != std::u32string_view::npos ||
        sense.find(U'｜') != std::u32string_view::npos || sense.find(U'□') != std::u32string_view::npos)
        return "a placeholder or example mark";
    if (holdsAGarbledCharacter(sense)) return "a character garbled in the source";
    if (readsAsEncyclopedia(sense) || namesACountry(sense)) return "an encyclopedia entry or a citation";
    if (onlyPoints(sense)) return "only a pointer to another word";
    if (onlyItsFrame(word, sense)) return "cut off: only its frame is left";
    if (notAModernSense(sense)) return "a word class, a book's title, an old or a dialect usage";
    if (usesItsHeadword(word, sense)) return "the headword used in its own sense";
    if (characterGlossesRunTogether(word, sense) || beginsWithACharacterGloss(word, sense))
        return "glosses of its characters run together";
    return {};
}

}  // namespace lumivo::namedata
