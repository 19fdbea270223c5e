// What the program says about how names sound, on the built data: over every given-name character of
// the built-in lists and every family name, and for the names a parent would try first.
#include <gtest/gtest.h>

#include <set>

#include "generation/builtin_lists.h"
#include "numerology/name_score.h"
#include "reference_data_fixture.h"
#include "sound/name_sound.h"
#include "sound/sound_data.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

// Reads the sounds of the whole name, family then given, and passes soundNotes the number of
// family characters so it can tell the family name apart from the given name; for 欧阳 that number
// is 2.
std::vector<SoundNote> notesOf(const NameSoundData& data, ReferenceStore& store, const std::string& family,
                               const std::string& given) {
    return soundNotes(data, nameSounds(store, data, family, given), splitCharacters(family).size());
}

// Counts the notes of one kind; each comparison adds 0 or 1.
size_t countOf(const std::vector<SoundNote>& notes, SoundNote::Kind kind) {
    size_t n = 0;
    for (const SoundNote& note : notes) n += note.kind == kind;
    return n;
}

// The set merges the boy's and girl's character lists, so a character found in both is checked
// only once.
TEST_F(ReferenceDataTest, FewNameCharactersAreRareAndEachIsSaidOnce) {
    const NameSoundData data = NameSoundData::load(*store_);
    ASSERT_TRUE(data.available());
    std::set<std::string> chars;
    for (BuiltinList list : {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars})
        for (const std::string& c : splitCharacters(builtinList(list))) chars.insert(c);
    // Checks that the lists loaded, so the loop below cannot pass on nothing.
    ASSERT_GT(chars.size(), 2000u);
    // Holds the rare characters as GBK text run together; it is split again to count them and
    // converted for the failure message.
    std::string rare;
    for (const std::string& c : chars) {
        // Doubled, as in 婷婷: still one note for the character.
        const size_t n = countOf(notesOf(data, *store_, "王"_gbk, c + c), SoundNote::Kind::Rare);
        EXPECT_LE(n, 1u) << gbkToUtf8(c);
        if (n > 0) rare += c;
    }
    EXPECT_LE(splitCharacters(rare).size(), 5u) << gbkToUtf8(rare);
}

// Pairs column 1 of each ND_百家姓 row, the family name, with the given name 明, and expects neither a
// Rare nor a HardToType note against it.
TEST_F(ReferenceDataTest, NoFamilyNameIsCalledRare) {
    const NameSoundData data = NameSoundData::load(*store_);
    for (const auto& row : rows("select * from ND_百家姓"_gbk)) {
        const std::vector<SoundNote> notes = notesOf(data, *store_, row[1], "明"_gbk);
        EXPECT_EQ(countOf(notes, SoundNote::Kind::Rare) + countOf(notes, SoundNote::Kind::HardToType), 0u)
            << gbkToUtf8(row[1]);
    }
}

TEST_F(ReferenceDataTest, NamesReadAsParentsSayThem) {
    const NameSoundData data = NameSoundData::load(*store_);
    struct Case {
        // pinyin is the expected readings joined by single spaces, pattern is one 平 or 仄 per
        // syllable, and absent is text that no note may contain, such as 生僻 or a wrong reading
        // like fán.
        const char *family, *given, *pinyin, *pattern, *absent;
    } cases[] = {
        {"王", "婷婷", "wáng tíng tíng", "平平平", "生僻"},
        {"杨", "帆", "yáng fān", "平平", "fán"},
        {"孙", "丽", "sūn lì", "平仄", "xùn"},
        {"朱", "琳", "zhū lín", "平平", "shú"},
        {"何", "欣", "hé xīn", "平平", "hē"},
        {"肖", "明", "xiāo míng", "平平", "多音字"},
        {"覃", "琳", "qín lín", "平平", "生僻"},
        {"翟", "明", "zhái míng", "平平", "生僻"},
        {"牟", "明", "móu míng", "平平", "生僻"},
        {"应", "明", "yīng míng", "平平", "生僻"},
        // A given name takes the reading of the sense it has in names, one the standard's dictionary gives.
        {"张", "率真", "zhāng shuài zhēn", "平仄平", "生僻"},
        {"李", "朝阳", "lǐ zhāo yáng", "仄平平", "生僻"},
        {"王", "劲松", "wáng jìng sōng", "平仄平", "生僻"},
        {"赵", "少华", "zhào shào huá", "仄仄平", "生僻"},
        {"陈", "晟", "chén chéng", "平平", "生僻"},
        {"王", "玟", "wáng wén", "平平", "mín"},
    };
    for (const Case& c : cases) {
        const std::vector<CharacterSound> sounds =
            nameSounds(*store_, data, utf8ToGbk(c.family), utf8ToGbk(c.given));
        std::string pinyin, said;
        // Puts a space only between readings, so the result has no leading space, for example
        // "yáng fān".
        for (const CharacterSound& s : sounds) pinyin += (pinyin.empty() ? "" : " ") + gbkToUtf8(s.reading);
        EXPECT_EQ(pinyin, c.pinyin) << c.family << c.given;
        EXPECT_EQ(gbkToUtf8(tonePattern(syllablesOf(sounds))), c.pattern) << c.family << c.given;
        for (const SoundNote& note : soundNotes(data, sounds, splitCharacters(utf8ToGbk(c.family)).size()))
            said += gbkToUtf8(note.text) + "\n";
        // Searches the text of every note at once, so absent must not appear in any one of them.
        EXPECT_EQ(said.find(c.absent), std::string::npos) << c.family << c.given << ": " << said;
    }
}

TEST_F(ReferenceDataTest, AFamilyNameCountsAsItIsWrittenAsAFamilyName) {
    NameScorer scorer(*store_);
    // A one-character family name's 天格 is its stroke count plus one: 丑 4 + 1 = 5, and 肖 9 + 1 =
    // 10, where 醜 or 蕭 would give 18 or 20.
    EXPECT_EQ(scorer.score("丑"_gbk, "伟"_gbk).grids.tian, 5);   // 丑 4, not 醜 17
    EXPECT_EQ(scorer.score("肖"_gbk, "明"_gbk).grids.tian, 10);  // 肖 9, not 蕭 19
}

}  // namespace
}  // namespace lumivo
