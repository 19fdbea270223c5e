#include <gtest/gtest.h>

#include "chart/chart_complement.h"
#include "sound/homophones.h"
#include "sound/name_sound.h"
#include "sound/syllable.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

std::vector<CharacterSound> sounds(std::initializer_list<std::pair<const char*, const char*>> chars) {
    std::vector<CharacterSound> out;
    for (auto [c, readings] : chars) out.push_back(characterSound(utf8ToGbk(c), utf8ToGbk(readings)));
    return out;
}

TEST(Syllables, ReadTheMarksAndTheTableDigits) {
    struct Case {
        const char* text;
        bool marked;
        const char* plain;  // nullptr: not a syllable
        int tone;
    };
    const Case cases[] = {
        {"zhāng", true, "zhang", 1}, {"lǜ", true, "lv", 4},      {"nüè", true, "nve", 4},
        {"zi", true, "zi", 0},       {"ér", true, "er", 2},      {"zhāng1", true, nullptr, 0},
        {"", true, nullptr, 0},      {"si3", false, "si", 3},    {"du", false, "du", 0},
        {"3si", false, nullptr, 0},  {"si5", false, nullptr, 0}, {"Si", false, nullptr, 0},
        {"s3i", false, nullptr, 0},
    };
    for (const Case& c : cases) {
        std::optional<Syllable> s =
            c.marked ? parseMarkedSyllable(utf8ToGbk(c.text)) : parseNumberedSyllable(c.text);
        if (c.plain == nullptr) {
            EXPECT_FALSE(s) << c.text;
            continue;
        }
        ASSERT_TRUE(s) << c.text;
        EXPECT_EQ(s->plain, c.plain);
        EXPECT_EQ(s->tone, c.tone) << c.text;
    }
}

TEST(TonePattern, FirstAndSecondAreLevelThirdAndFourthOblique) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> chars;
        const char* pattern;
    };
    const Case cases[] = {
        {{{"张", "zhāng"}, {"子", "zǐ,zi"}, {"衿", "jīn"}}, "平仄平"},
        {{{"欧", "ōu"}, {"阳", "yáng"}, {"修", "xiū"}}, "平平平"},
        {{{"李", "lǐ"}, {"白", "bái"}}, "仄平"},
        {{{"杜", "dù"}, {"子", "zǐ"}, {"腾", "téng"}}, "仄仄平"},
        {{{"王", "wáng"}, {"么", "me"}}, "平轻"},
    };
    for (const Case& c : cases) {
        std::vector<CharacterSound> s;
        for (auto [ch, r] : c.chars) s.push_back(characterSound(utf8ToGbk(ch), utf8ToGbk(r)));
        EXPECT_EQ(gbkToUtf8(tonePattern(syllablesOf(s))), c.pattern);
    }
}

TEST(TonePattern, NotesANameThatReadsFlat) {
    struct Case {
        std::vector<CharacterSound> name;
        size_t family;
        const char* note;  // "" for none
    };
    const Case cases[] = {
        // all three in the first tone
        {sounds({{"张", "zhāng"}, {"三", "sān"}, {"丰", "fēng"}}), 1,
         "全名各字都读第一声，读来平直，少了起伏"},
        // level all through, but three different tones: not flat
        {sounds({{"欧", "ōu"}, {"阳", "yáng"}, {"修", "xiū"}}), 2, ""},
        // the given name repeats the family name's final and tone
        {sounds({{"张", "zhāng"}, {"昌", "chāng"}}), 1,
         "名字中的“昌”与姓氏“张”韵母相同、声调相同，连读时声音重复，不够响亮。"},
        // the same final in another tone is not a repeat
        {sounds({{"王", "wáng"}, {"芳", "fāng"}}), 1, ""},
        // y counts as an initial: 阳 yáng repeats 杨 yáng
        {sounds({{"杨", "yáng"}, {"阳", "yáng"}, {"光", "guāng"}}), 1,
         "名字中的“阳”与姓氏“杨”韵母相同、声调相同，连读时声音重复，不够响亮。"},
        // 王 wáng rhymes with 长 cháng and 羊 yáng, but the finals uang, ang, iang differ
        {sounds({{"王", "wáng"}, {"长", "cháng"}}), 1,
         "名字中的“长”与姓氏“王”同押一韵、声调相同，连读时声音重复，不够响亮。"},
        {sounds({{"王", "wáng"}, {"羊", "yáng"}}), 1,
         "名字中的“羊”与姓氏“王”同押一韵、声调相同，连读时声音重复，不够响亮。"},
        // no judgement without every reading
        {sounds({{"张", "zhāng"}, {"三", ""}, {"丰", "fēng"}}), 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(gbkToUtf8(flatToneNote(c.name, c.family)), c.note);
}

TEST(CharacterSounds, UseTheMainReadingOrTheSurnameReading) {
    CharacterSound le = characterSound("乐"_gbk, utf8ToGbk("lè,yuè,yào"));
    EXPECT_EQ(gbkToUtf8(le.reading), "lè");
    EXPECT_EQ(le.others.size(), 2u);
    // 子 zǐ and its neutral form are one reading, not a polyphonic character.
    EXPECT_TRUE(characterSound("子"_gbk, utf8ToGbk("zǐ,zi")).others.empty());
    CharacterSound zeng = characterSound("曾"_gbk, utf8ToGbk("céng,zēng"), utf8ToGbk("zēng"));
    EXPECT_TRUE(zeng.surnameReading);
    EXPECT_EQ(zeng.syllable, (Syllable{"zeng", 1}));
    ASSERT_EQ(zeng.others.size(), 1u);
    EXPECT_EQ(gbkToUtf8(zeng.others[0]), "céng");
}

TEST(HomophoneMatcher, FindsRunsOfTwoOrThreeSyllables) {
    auto entry = [](const char* word, std::vector<Syllable> s) {
        return HomophoneEntry{utf8ToGbk(word), std::move(s), "可笑"_gbk};
    };
    HomophoneMatcher matcher({
        entry("肚子疼", {{"du", 0}, {"zi", 0}, {"teng", 0}}),
        entry("无人要", {{"wu", 0}, {"ren", 0}, {"yao", 0}}),
        entry("马桶", {{"ma", 0}, {"tong", 0}}),
        entry("死人", {{"si", 3}, {"ren", 0}}),
        entry("增乐", {{"zeng", 0}, {"le", 0}}),
        entry("月亮", {{"yue", 0}, {"liang", 0}}),
    });
    struct Case {
        std::vector<CharacterSound> name;
        const char* word;  // "" for no hit
        size_t start;
    };
    const Case cases[] = {
        {sounds({{"杜", "dù"}, {"子", "zǐ,zi"}, {"腾", "téng"}}), "肚子疼", 0},
        {sounds({{"吴", "wú"}, {"仁", "rén"}, {"耀", "yào"}}), "无人要", 0},
        // tones do not matter unless the table marks them
        {sounds({{"马", "mǎ"}, {"彤", "tóng"}}), "马桶", 0},
        // a run inside a longer name: 欧阳 + 吴仁耀 is not a name, but 司马 + 彤 is
        {sounds({{"司", "sī"}, {"马", "mǎ"}, {"彤", "tóng"}}), "马桶", 1},
        {sounds({{"史", "shǐ"}, {"死", "sǐ"}, {"仁", "rén"}}), "死人", 1},
        // near misses: the marked tone differs, the run is only part of the word, a letter differs
        {sounds({{"司", "sī"}, {"仁", "rén"}}), "", 0},
        {sounds({{"杜", "dù"}, {"子", "zǐ"}}), "", 0},
        {sounds({{"杜", "dù"}, {"子", "zǐ"}, {"婷", "tíng"}}), "", 0},
        {sounds({{"马", "mǎ"}, {"同", ""}}), "", 0},
        // polyphonic characters: the family name's surname reading and the main reading of a given name
        {{characterSound("曾"_gbk, utf8ToGbk("céng,zēng"), utf8ToGbk("zēng")),
          characterSound("乐"_gbk, utf8ToGbk("lè,yuè"))},
         "增乐",
         0},
        {{characterSound("曾"_gbk, utf8ToGbk("céng,zēng")), characterSound("乐"_gbk, utf8ToGbk("lè,yuè"))},
         "",
         0},
        {sounds({{"乐", "lè,yuè"}, {"亮", "liàng"}}), "", 0},
    };
    for (const Case& c : cases) {
        std::vector<HomophoneHit> hits = matcher.match(syllablesOf(c.name));
        std::string names;
        for (const CharacterSound& s : c.name) names += gbkToUtf8(s.character);
        if (*c.word == '\0') {
            EXPECT_TRUE(hits.empty()) << names << " sounds like " << gbkToUtf8(hits[0].entry->word);
            continue;
        }
        ASSERT_EQ(hits.size(), 1u) << names;
        EXPECT_EQ(gbkToUtf8(hits[0].entry->word), c.word);
        EXPECT_EQ(hits[0].start, c.start) << names;
        EXPECT_EQ(gbkToUtf8(homophoneWarning(*hits[0].entry)), std::string("读音近似“") + c.word + "”");
    }
}

TEST(ChartNeeds, TellWhatTheChartLacksAndTheAnimalsRadicals) {
    std::optional<ChartNeeds> needs = chartNeeds({1990, 5, 6, 7});
    ASSERT_TRUE(needs);
    EXPECT_EQ(gbkToUtf8(needs->missing), "木");
    EXPECT_EQ(gbkToUtf8(needs->animal), "马");
    ASSERT_EQ(needs->favourable.size(), 12u);
    EXPECT_EQ(gbkToUtf8(needs->favourable.front()), "艹");
    EXPECT_EQ(gbkToUtf8(needs->unfavourable.back()), "马");
    EXPECT_EQ(gbkToUtf8(chartNeeds({2013, 1, 1, 0})->missing), "");

    EXPECT_EQ(gbkToUtf8(chartRefusal({2013, 2, 30, 0})), "2013年2月没有30日，请重新选择出生日期。");
    EXPECT_FALSE(chartRefusal({1901, 2, 18, 0}).empty());
    EXPECT_FALSE(chartNeeds({2013, 2, 30, 0}));

    struct Case {
        std::vector<std::string> elements;
        const char* missing;
        bool supplies;
    };
    const Case cases[] = {
        {{"木"_gbk, "火"_gbk}, "木", true},
        {{"火"_gbk, "木"_gbk}, "木", true},
        {{"火"_gbk, "土"_gbk}, "木", false},
        {{"火"_gbk, ""}, "木火", true},
        {{"", ""}, "木", false},
        {{"金"_gbk}, "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(carriesAnyElement(c.elements, utf8ToGbk(c.missing)), c.supplies);
}

}  // namespace
}  // namespace lumivo
