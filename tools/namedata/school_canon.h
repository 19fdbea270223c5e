#pragma once
// The poems pupils learn at primary and junior-secondary school, by the titles their books give
// them: data/poems/school-canon.tsv, header 作者<TAB>课本标题<TAB>诗集标题. A row names the poet and the
// school title, and the collection's title where it differs (悯农 is 古风二首 二 in the Tang
// collection); the poem then takes the school title and keeps the collection's as another title it
// is found by. A poem the collections lack is added, with the text of 唐诗三百首 or 千家诗 (the row's
// third column then names the primer's title where it differs: 赠刘景文 is 冬景 in 千家诗) or, failing
// those, of the team's famous.tsv.
#include <filesystem>
#include <string>
#include <vector>

#include "mengxue.h"
#include "poem_record.h"

namespace lumivo::namedata {

struct SchoolCanonCounts {
    size_t rows = 0;
    size_t renamed = 0;        // collection poems that took their school title
    size_t added = 0;          // poems the collections lack
    size_t primerWording = 0;  // poems given the wording of 唐诗三百首 or 千家诗
};

// Applies the list to `poems` (added poems go after the last Tang poem when the poet wrote Tang
// poems, else at the end as School poems). False, with the file and line in `error`, when the table
// is malformed, a third column names no poem of that poet, or a poet has one school title twice.
bool applySchoolCanon(const std::filesystem::path& file, const std::vector<MengxuePoem>& primers,
                      std::vector<PoemRecord>& poems, SchoolCanonCounts& counts, std::string& error);

// The words of a text up to its first punctuation mark: "床前明月光" of "床前明月光，疑是地上霜。".
std::string firstClause(std::string_view text);

}  // namespace lumivo::namedata
