#include "poetry/source_search.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "generation/builtin_lists.h"
#include "numerology/char_record.h"
#include "numerology/verdicts.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// The words that carry the grammar of a classical line (之, 兮, 其, 而 ...). Some stand on the
// given-name lists for names that use them in their own way, but a pair taken from a line around them
// reads as a torn piece of a sentence (之子, 人兮, 予又), so the search leaves them out.
constexpr const char* kParticlesUtf8 = "之乎者也兮矣焉哉而其所则夫乃与弗未莫无彼吾汝尔于曰且不匪胡曷此是我又";

constexpr size_t kPoemsPerStep = 64;
constexpr size_t kNamesPerStep = 4096;

// The two bytes of a GBK character as one number; -1 for a one-byte character.
int characterKey(std::string_view text, size_t pos, size_t length) {
    if (length != 2) return -1;
    return static_cast<unsigned char>(text[pos]) << 8 | static_cast<unsigned char>(text[pos + 1]);
}

// Full-width punctuation and symbols (lead bytes A1 to A9) end a line as ASCII does; every other
// two-byte character is a character of the line.
bool isLineCharacter(std::string_view text, size_t pos, size_t length) {
    if (length != 2) return false;
    const auto lead = static_cast<unsigned char>(text[pos]);
    return lead >= 0x81 && (lead < 0xA1 || lead > 0xA9);
}

// Calls line(start, end) for every run of line characters of a poem's text, in order.
template <typename Line>
void forEachLine(std::string_view content, Line&& line) {
    size_t start = 0, pos = 0;
    while (pos < content.size()) {
        const size_t n = characterLength(content, pos);
        if (!isLineCharacter(content, pos, n)) {
            if (pos > start) line(start, pos);
            start = pos + n;
        }
        pos += n;
    }
    if (pos > start) line(start, pos);
}

struct PoemRow {
    int32_t id = 0;
    std::string title, poet, content;  // GBK
};

// The runs of poem Ids of a collection, in the collections' order.
std::vector<std::pair<int32_t, int32_t>> idRuns(ReferenceStore& store, PoemCollection collection) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    auto take = [&](const Statement& st) {
        runs.emplace_back(st.integer(collection::kFirstPoem), st.integer(collection::kLastPoem));
    };
    if (collection == PoemCollection::All) {
        store.forEachRow("select * from ND_诗集 order by 首篇Id"_gbk, {}, take);
    } else {
        const SqlValue key[] = {collectionName(collection)};
        store.forEachRow("select * from ND_诗集 where 诗集=?"_gbk, key, take);
    }
    return runs;
}

bool loadPoems(ReferenceStore& store, PoemCollection collection, const KeepGoing& keepGoing,
               std::vector<PoemRow>& poems) {
    for (const auto& [first, last] : idRuns(store, collection)) {
        const SqlValue range[] = {int64_t{first}, int64_t{last}};
        bool stopped = false;
        for (Statement st =
                 store.select("select Id, 标题, 作者, 内容 from ND_全唐诗 where Id between ? and ? "
                              "order by Id"_gbk,
                              range);
             st.hasRow() && !stopped; st.next()) {
            poems.push_back({st.integer(0), st.text(1), st.text(2), st.text(3)});
            stopped = poems.size() % kPoemsPerStep == 0 && keepGoing && !keepGoing();
        }
        if (stopped) return false;
    }
    return true;
}

// The name-worthy characters of a sex that the character table knows, each with its record.
struct NameWorthy {
    std::vector<std::string> chars;  // GBK, in list order
    std::vector<int16_t> indexOf;    // character key -> index in chars, or negative
    CharRecordCache cache;           // the records of chars, and the family's
};

constexpr int16_t kNotWorthy = -1, kParticle = -2;

NameWorthy nameWorthy(ReferenceStore& store, std::string_view sex) {
    NameWorthy w;
    w.indexOf.assign(65536, kNotWorthy);
    const std::string& list = givenNameChars(sex);
    for (const std::string& c : splitCharacters(utf8ToGbk(kParticlesUtf8)))
        w.indexOf[static_cast<size_t>(characterKey(c, 0, c.size()))] = kParticle;
    for (const std::string& c : splitCharacters(list)) {
        const int key = characterKey(c, 0, c.size());
        if (key < 0 || w.indexOf[static_cast<size_t>(key)] != kNotWorthy) continue;
        CharRecord r = lookupCharRecord(store, c);
        if (!usable(r)) continue;
        w.indexOf[static_cast<size_t>(key)] = static_cast<int16_t>(w.chars.size());
        w.chars.push_back(c);
        w.cache.add(std::move(r));
    }
    return w;
}

// The best source found so far for one ordered pair.
struct Found {
    uint16_t first = 0, second = 0;  // indexes of the name-worthy characters
    uint8_t gap = 0;
    uint32_t poem = 0;       // index into the poems walked
    uint32_t lineStart = 0;  // byte offsets into the poem's text
    uint32_t lineEnd = 0;
};

class PairWalk {
  public:
    explicit PairWalk(const NameWorthy& worthy)
        : worthy_(worthy), size_(worthy.chars.size()), slotOf_(size_ * size_, 0) {}

    void walkPoem(uint32_t poem, std::string_view content) {
        forEachLine(content, [&](size_t start, size_t end) { walkLine(poem, content, start, end); });
    }

    std::vector<Found>& found() { return found_; }

  private:
    void walkLine(uint32_t poem, std::string_view content, size_t start, size_t end) {
        line_.clear();
        for (size_t pos = start; pos < end; pos += 2)
            line_.push_back(worthy_.indexOf[static_cast<size_t>(characterKey(content, pos, 2))]);
        // Closer pairs first: a pair met again farther apart keeps its closer source.
        for (size_t gap = 1; gap <= kMaxSourceGap; ++gap) {
            for (size_t i = 0; i + gap < line_.size(); ++i) {
                const int a = line_[i], b = line_[i + gap];
                if (a < 0 || b < 0 || (a == b && gap > 1)) continue;
                uint32_t& slot = slotOf_[static_cast<size_t>(a) * size_ + static_cast<size_t>(b)];
                if (slot != 0 && found_[slot - 1].gap <= gap) continue;
                const Found f{static_cast<uint16_t>(a),     static_cast<uint16_t>(b),
                              static_cast<uint8_t>(gap),    poem,
                              static_cast<uint32_t>(start), static_cast<uint32_t>(end)};
                if (slot == 0) {
                    found_.push_back(f);
                    slot = static_cast<uint32_t>(found_.size());
                } else {
                    found_[slot - 1] = f;
                }
            }
        }
    }

    const NameWorthy& worthy_;
    size_t size_;
    std::vector<uint32_t> slotOf_;  // pair -> index into found_ + 1, 0 for none
    std::vector<Found> found_;
    std::vector<int> line_;
};

PoemSource sourceOf(const PoemRow& poem, size_t start, size_t end, int gap) {
    return {poem.content.substr(start, end - start), poem.poet, poem.title, poem.id, gap};
}

}  // namespace

std::string sourceText(const PoemSource& source) {
    return source.line + "（"_gbk + source.poet + "《"_gbk + source.title + "》）"_gbk;
}

std::optional<SourceSearchResult> searchPoemSources(ReferenceStore& store, const SourceQuery& query,
                                                    const KeepGoing& keepGoing) {
    auto stopped = [&] { return keepGoing && !keepGoing(); };
    NameWorthy worthy = nameWorthy(store, query.sex);
    std::vector<CharRecord> family;
    for (const std::string& c : splitCharacters(query.familyName))
        family.push_back(lookupFamilyCharRecord(store, c));
    worthy.cache.setFamily(std::move(family));
    const VerdictTables verdicts = VerdictTables::load(store);
    if (stopped()) return std::nullopt;

    std::vector<PoemRow> poems;
    if (!loadPoems(store, query.collection, keepGoing, poems)) return std::nullopt;
    PairWalk walk(worthy);
    for (size_t i = 0; i < poems.size(); ++i) {
        if (i % kPoemsPerStep == 0 && stopped()) return std::nullopt;
        walk.walkPoem(static_cast<uint32_t>(i), poems[i].content);
    }

    struct Scored {
        NameScore score;
        const Found* found;
    };
    std::vector<Scored> scored;
    scored.reserve(walk.found().size());
    size_t step = 0;
    for (const Found& f : walk.found()) {
        if (++step % kNamesPerStep == 0 && stopped()) return std::nullopt;
        const std::string given = worthy.chars[f.first] + worthy.chars[f.second];
        if (containsWholeCharacter(given, query.familyName)) continue;
        scored.push_back({scoreName(query.familyName, given, worthy.cache, verdicts), &f});
    }
    auto rank = [](const Scored& s) {
        return std::make_tuple(-s.score.score, s.found->gap, s.found->poem, s.found->lineStart);
    };
    // Only the listed names need their full order; the rest is cut off.
    const size_t listed = std::min(scored.size(), kSourceListCap);
    std::partial_sort(scored.begin(), scored.begin() + static_cast<long>(listed), scored.end(),
                      [&](const Scored& a, const Scored& b) {
                          const auto ra = rank(a), rb = rank(b);
                          if (ra != rb) return ra < rb;
                          return a.found < b.found;  // the order the pairs were first met
                      });

    SourceSearchResult result;
    result.distinctNames = scored.size();
    result.poems = poems.size();
    result.names.reserve(listed);
    for (size_t i = 0; i < listed; ++i) {
        const Found& f = *scored[i].found;
        result.names.push_back({worthy.chars[f.first] + worthy.chars[f.second], scored[i].score,
                                sourceOf(poems[f.poem], f.lineStart, f.lineEnd, f.gap)});
    }
    return result;
}

NameCandidate sourcedNameCandidate(int number, std::string_view familyName, const SourcedName& name) {
    NameCandidate row = makeNameCandidate(number, familyName, name.givenName, name.score);
    row.source = sourceText(name.source);
    return row;
}

bool hasPoemCollections(ReferenceStore& store) {
    return hasReferenceTable(store, "ND_诗集"_gbk);
}

const std::string& lackingCollectionsMessage() {
    static const std::string text = "这个参考数据文件里没有诗集的分卷资料，无法从诗集中查找出处。"_gbk;
    return text;
}

std::vector<PoemSource> sourcesOfGivenName(ReferenceStore& store, std::string_view givenName, size_t limit) {
    const std::vector<std::string> chars = splitCharacters(givenName);
    if (chars.size() != 2 || chars[0].size() != 2 || chars[1].size() != 2) return {};
    const int first = characterKey(chars[0], 0, 2), second = characterKey(chars[1], 0, 2);

    struct Hit {
        bool reversed;
        int gap;
        int32_t poemId;
        size_t lineStart;
        PoemSource source;
    };
    std::vector<Hit> hits;
    const SqlValue keys[] = {chars[0], chars[1]};
    store.forEachRow(
        "select Id, 标题, 作者, 内容 from ND_全唐诗 where instr(内容, ?) > 0 and instr(内容, ?) > 0 order by Id"_gbk,
        keys, [&](const Statement& st) {
            const PoemRow poem{st.integer(0), st.text(1), st.text(2), st.text(3)};
            std::optional<Hit> best;  // one line per poem: the poem's best
            forEachLine(poem.content, [&](size_t start, size_t end) {
                // The closest in-order and reversed distances of the two characters in this line.
                int inOrder = 0, reversed = 0;
                int lastFirst = -1, lastSecond = -1;
                for (size_t pos = start, k = 0; pos < end; pos += 2, ++k) {
                    const int key = characterKey(poem.content, pos, 2), at = static_cast<int>(k);
                    if (key == second && lastFirst >= 0 && (inOrder == 0 || at - lastFirst < inOrder))
                        inOrder = at - lastFirst;
                    if (key == first && lastSecond >= 0 && first != second &&
                        (reversed == 0 || at - lastSecond < reversed))
                        reversed = at - lastSecond;
                    if (key == first) lastFirst = at;
                    if (key == second) lastSecond = at;
                }
                if (inOrder == 0 && reversed == 0) return;
                Hit hit{inOrder == 0, inOrder != 0 ? inOrder : reversed, poem.id, start,
                        sourceOf(poem, start, end, inOrder != 0 ? inOrder : reversed)};
                if (!best || std::tie(hit.reversed, hit.gap) < std::tie(best->reversed, best->gap))
                    best = std::move(hit);
            });
            if (best) hits.push_back(std::move(*best));
        });
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.reversed, a.gap, a.poemId, a.lineStart) <
               std::tie(b.reversed, b.gap, b.poemId, b.lineStart);
    });
    std::vector<PoemSource> out;
    std::set<std::string> lines;  // 诗经 repeats its lines from ode to ode: each line is cited once
    for (Hit& h : hits) {
        if (out.size() >= limit) break;
        if (lines.insert(h.source.line).second) out.push_back(std::move(h.source));
    }
    return out;
}

}  // namespace lumivo
