// Records looked up together are the records looked up one by one: for known and unknown characters,
// repeats, texts of two characters, and family names by their surname forms.
#include <gtest/gtest.h>

#include "numerology/char_record.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

TEST(CharRecords, TogetherAsOneByOne) {
    lumivo::testing::TempDir dir;
    lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
    ReferenceStore store;
    ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    std::vector<std::string> chars;
    for (const char* c : {"张", "伟", "丂", "欧阳", "张", "于", "A", "", "明", "龘"})
        chars.push_back(utf8ToGbk(c));
    chars.push_back("\xB0");        // a lone lead byte
    for (int i = 0; i < 1200; ++i)  // more than one query's worth
        chars.push_back(std::string{static_cast<char>(0xB0 + i / 94), static_cast<char>(0xA1 + i % 94)});

    // A surname form without a count is no form, together as one by one.
    const SqlValue uncounted[] = {int64_t{9001}, utf8ToGbk("伟"), utf8ToGbk("偉"), int64_t{0}};
    StoreError error;
    ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_姓氏字形 values (?, ?, ?, ?)"), uncounted, error));

    auto same = [](const CharRecord& a, const CharRecord& b) {
        return a.character == b.character && a.simplifiedStrokes == b.simplifiedStrokes &&
               a.traditionalStrokes == b.traditionalStrokes && a.element == b.element;
    };
    const std::vector<CharRecord> together = lookupCharRecords(store, chars);
    const std::vector<CharRecord> family = lookupFamilyCharRecords(store, chars);
    ASSERT_EQ(together.size(), chars.size());
    ASSERT_EQ(family.size(), chars.size());
    size_t found = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        EXPECT_TRUE(same(together[i], lookupCharRecord(store, chars[i]))) << i;
        EXPECT_TRUE(same(family[i], lookupFamilyCharRecord(store, chars[i]))) << i;
        found += together[i].simplifiedStrokes != 0;
    }
    EXPECT_GT(found, 400u);
    EXPECT_EQ(family[5].traditionalStrokes, 3);  // 于 as a family name
    EXPECT_EQ(family[1].traditionalStrokes, together[1].traditionalStrokes);
}

}  // namespace
}  // namespace lumivo
