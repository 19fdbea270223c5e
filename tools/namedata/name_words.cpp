/*
 * Picks the two-character words of the word list that carry a name character and writes them to
 * ND_双字词 with their weights, sorted.
 */
#include "name_words.h"

#include <algorithm>
#include <string>
#include <vector>

#include "build_report.h"
#include "data_file_writer.h"
#include "generation/builtin_lists.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "word_explanations.h"

namespace lumivo::namedata {

void writeNameWords(const WordFrequencies& words, DataFileWriter& writer, BuildReport& report) {
    const std::string table = "ND_双字词";
    std::vector<std::pair<std::string, long long>> kept;  // GBK, weight
    for (const auto& [word, weight] : words.all()) {
        if (!gbkCanHold(word)) continue;
        const std::string gbk = utf8ToGbk(word);
        const std::vector<std::string> chars = splitCharacters(gbk);
        // Both characters must take two bytes in GBK, so a word with a single-byte piece is left
        // out; only one of the two needs to be on the name lists.
        if (chars.size() == 2 && chars[0].size() == 2 && chars[1].size() == 2 &&
            (onNameLists(chars[0]) || onNameLists(chars[1])))
            kept.emplace_back(gbk, weight);
    }
    // The pairs sort by GBK bytes, then weight, which fixes the ids; id grows only when insert
    // succeeds, so ids stay consecutive and the note counts the rows written.
    std::sort(kept.begin(), kept.end());
    int64_t id = 0;
    for (const auto& [w, weight] : kept)
        if (writer.insert(table, {id + 1, gbkToUtf8(w), static_cast<int64_t>(weight)}, report, "word")) ++id;
    report.note(table,
                std::to_string(id) + " two-character words of the word list that hold a name character");
}

}  // namespace lumivo::namedata
