// The names found in the classics against their reports, on the built file: the line a name is listed
// with is the first line its report cites under 出处.
#include <gtest/gtest.h>

#include "poetry/source_search.h"
#include "reference_data_fixture.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

TEST_F(ReferenceDataTest, AMinedNamesLineIsTheFirstItsReportCites) {
    // The report reads all collections, so the list is mined from all of them too. Each report walks
    // every poem that holds both characters: the best names of each sex stand for the list.
    constexpr size_t kNamesPerSex = 40;
    for (const char* sex : {"女", "男"}) {
        std::optional<SourceSearchResult> r =
            searchPoemSources(*store_, {"张"_gbk, utf8ToGbk(sex), PoemCollection::All});
        ASSERT_TRUE(r);
        ASSERT_GE(r->names.size(), kNamesPerSex);
        for (size_t i = 0; i < kNamesPerSex; ++i) {
            const SourcedName& n = r->names[i];
            const std::vector<PoemSource> cited = sourcesOfGivenName(*store_, n.givenName, 1);
            ASSERT_EQ(cited.size(), 1u) << gbkToUtf8(n.givenName);
            EXPECT_EQ(gbkToUtf8(sourceText(cited[0])), gbkToUtf8(sourceText(n.source)))
                << sex << " " << gbkToUtf8(n.givenName);
        }
    }
}

}  // namespace
}  // namespace lumivo
