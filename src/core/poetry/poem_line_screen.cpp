/*
 * Loads the table of screened words and sorts them by kind: poet《title》 keys of banned poems,
 * words of the classics with their sex, and every other whole two-byte word indexed by the code of
 * its first character. screened walks the text character by character. It blanks proper names and
 * non-names in place, and a whole sentence when it holds a word of bad sense, always keeping the
 * byte positions of the input. barsPair and isClassicWord check single pairs against the same
 * stores.
 */
#include "poetry/poem_line_screen.h"

#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

int codeAt(std::string_view text, size_t pos) {
    // The two bytes form a code 0..65535, high byte first, which indexes byFirst_. The caller must
    // have a two-byte character at pos.
    return static_cast<unsigned char>(text[pos]) << 8 | static_cast<unsigned char>(text[pos + 1]);
}

bool endsSentence(std::string_view text, size_t pos, size_t length) {
    // A single-byte newline or '.' also ends a sentence; a two-byte character ends one only when
    // it is one of the four marks.
    if (length != 2) return length == 1 && (text[pos] == '\n' || text[pos] == '.');
    static const std::string kEnds = "。！？；"_gbk;
    // Stepping by 2 compares whole characters of kEnds only.
    for (size_t i = 0; i < kEnds.size(); i += 2)
        if (text.compare(pos, 2, kEnds, i, 2) == 0) return true;
    return false;
}

// Replaces every character of content[from, to) in `out` by kBlank. The marks stay: a blanked
// sentence must not join the clauses around it.
void blank(std::string_view content, std::string& out, size_t from, size_t to) {
    for (size_t pos = from; pos < to;) {
        const size_t n = characterLength(content, pos);
        const auto lead = static_cast<unsigned char>(content[pos]);
        // Lead bytes 0xA1..0xA9 are GBK's punctuation and symbol rows, so marks stay; single-byte
        // characters stay too. Replacing two bytes with two bytes keeps every position.
        if (n == 2 && (lead < 0xA1 || lead > 0xA9)) out.replace(pos, 2, PoemLineScreen::kBlank, 2);
        pos += n;
    }
}

}  // namespace

PoemLineScreen PoemLineScreen::load(ReferenceStore& store) {
    PoemLineScreen screen;
    store.forEachRow("select 词句, 类别 from ND_诗句忌词"_gbk, {}, [&](const Statement& st) {
        const std::string kind = st.text(1);
        screen.addWord(st.text(0), kind == "专名"_gbk       ? Kind::ProperName
                                   : kind == "非名"_gbk     ? Kind::NotName
                                   : kind == "恶篇"_gbk     ? Kind::BadPoem
                                   : kind == "古词"_gbk     ? Kind::ClassicWord
                                   : kind == "女名古词"_gbk ? Kind::GirlsClassicWord
                                   : kind == "男名古词"_gbk ? Kind::BoysClassicWord
                                                            : Kind::BadSense);
    });
    return screen;
}

void PoemLineScreen::addWord(std::string word, Kind kind) {
    if (kind == Kind::BadPoem) {
        badPoems_.insert(std::move(word));
        return;
    }
    if (kind == Kind::ClassicWord || kind == Kind::GirlsClassicWord || kind == Kind::BoysClassicWord) {
        classicWords_.emplace(std::move(word), kind);
        return;
    }
    // Only whole two-byte characters: anything else could match across a character's bytes.
    if (word.empty() || word.size() % 2 != 0 || splitCharacters(word).size() * 2 != word.size()) return;
    // The 65536 lists, one per possible code, are allocated on the first indexed word.
    if (byFirst_.empty()) byFirst_.resize(65536);
    byFirst_[static_cast<size_t>(codeAt(word, 0))].push_back(static_cast<uint32_t>(words_.size()));
    words_.push_back({std::move(word), kind});
}

std::string PoemLineScreen::screened(std::string_view content) const {
    std::string out(content);
    if (words_.empty()) return out;
    size_t sentence = 0;
    bool bad = false;
    for (size_t pos = 0; pos < content.size();) {
        const size_t n = characterLength(content, pos);
        if (n == 2) {
            // Several words can start here; each one that matches acts, so overlapping words all
            // apply. A word running past the end of the text fails the compare.
            for (uint32_t w : byFirst_[static_cast<size_t>(codeAt(content, pos))]) {
                const Word& word = words_[w];
                if (content.compare(pos, word.text.size(), word.text) != 0) continue;
                if (word.kind != Kind::BadSense)
                    blank(content, out, pos, pos + word.text.size());
                else
                    bad = true;
            }
        }
        pos += n;
        // For example, in "甲，乙。丙", a bad word in 乙 blanks 甲 and 乙 (not the marks) but not 丙.
        if (endsSentence(content, pos - n, n) || pos >= content.size()) {
            if (bad) blank(content, out, sentence, pos);
            sentence = pos;
            bad = false;
        }
    }
    return out;
}

bool PoemLineScreen::isClassicWord(std::string_view pair, std::string_view sex) const {
    const auto found = classicWords_.find(pair);
    if (found == classicWords_.end()) return false;
    // Girls' and boys' words match only when sex is exactly the GBK 女 or 男.
    if (found->second == Kind::GirlsClassicWord) return sex == "女"_gbk;
    if (found->second == Kind::BoysClassicWord) return sex == "男"_gbk;
    return true;
}

bool PoemLineScreen::barsPair(std::string_view pair) const {
    // Only two whole two-byte characters are checked; with no indexed words there is nothing to
    // bar.
    if (byFirst_.empty() || pair.size() != 4) return false;
    for (uint32_t w : byFirst_[static_cast<size_t>(codeAt(pair, 0))]) {
        const Word& word = words_[w];
        // Words of bad sense do not bar a pair.
        if (word.kind != Kind::BadSense && word.text == pair) return true;
    }
    return false;
}

std::string PoemLineScreen::screened(std::string_view content, std::string_view poet,
                                     std::string_view title) const {
    // The key is built the way addWord stores a BadPoem; an empty set skips building it.
    if (!badPoems_.empty() &&
        badPoems_.contains(std::string(poet) + "《"_gbk + std::string(title) + "》"_gbk)) {
        std::string out(content);
        // Every character is blanked; the marks stay.
        blank(content, out, 0, content.size());
        return out;
    }
    return screened(content);
}

}  // namespace lumivo
