#pragma once
// The team's corrections of poets and titles that no rule can make safely: typos of the
// collections (在岳咏蝉 for 在狱咏蝉, the poet 侯置 for 侯寘), a note run into a title, a garbled name.
// data/poems/corrections.tsv, header 类别<TAB>作者<TAB>原文<TAB>改为<TAB>说明: 类别 诗人 renames the
// poet 原文 (作者 left empty) wherever it stands; 类别 标题 renames the title 原文 of the poet 作者
// (named as corrected).
#include <filesystem>
#include <string>
#include <vector>

#include "poem_record.h"

namespace lumivo::namedata {

// Applies every decision to `poems`. False, with the file and line in `error`, when the table is
// malformed or a decision finds no poem (a decision that does nothing is a mistake of the table).
// `poetsRenamed` and `titlesRenamed` count the poems changed.
bool applyPoemCorrections(const std::filesystem::path& file, std::vector<PoemRecord>& poems,
                          size_t& poetsRenamed, size_t& titlesRenamed, std::string& error);

}  // namespace lumivo::namedata
