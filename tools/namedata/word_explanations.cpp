#include "word_explanations.h"

#include <algorithm>
#include <charconv>

#include "chinese_converter.h"
#include "entry_kinds.h"
#include "file_input.h"
#include "json_document.h"
#include "sense_checks.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

constexpr size_t kMaxSenses = 3;

std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// "1.明白人。" → "明白人。"; "①明白人" → "明白人".
std::string_view withoutNumber(std::string_view sense) {
    size_t digits = 0;
    while (digits < sense.size() && sense[digits] >= '0' && sense[digits] <= '9') ++digits;
    if (digits > 0 && digits < sense.size() && (sense[digits] == '.' || sense[digits] == ')'))
        return trimmed(sense.substr(digits + 1));
    std::vector<char32_t> cps = codePoints(sense.substr(0, 4));
    if (!cps.empty() && cps[0] >= U'①' && cps[0] <= U'⑳') return trimmed(sense.substr(utf8Of(cps[0]).size()));
    return sense;
}

// Cuts a sense to at most kMaxSenseChars characters, at its last full stop when there is one.
std::string shortened(std::string_view sense) {
    std::vector<char32_t> cps = codePoints(sense);
    if (cps.size() <= kMaxSenseChars) return std::string(sense);
    size_t cut = kMaxSenseChars;
    for (size_t i = kMaxSenseChars; i > kMaxSenseChars / 3; --i) {
        if (cps[i - 1] == U'。' || cps[i - 1] == U'；') {
            cut = i;
            break;
        }
    }
    std::string out;
    for (size_t i = 0; i < cut; ++i) out += utf8Of(cps[i]);
    if (cut == kMaxSenseChars) out += "…";
    return out;
}

// The senses of a cleaned meaning (one a line) that pass the strict checks; each left out is
// counted by its reason.
std::string soundSenses(const std::string& word, const std::string& cleaned,
                        std::map<std::string, size_t>& unsound) {
    std::vector<char32_t> w = codePoints(word);
    std::u32string_view headword(w.data(), w.size());
    std::string out;
    for (std::string_view line : splitAt(cleaned, '\n')) {
        std::vector<char32_t> sense = codePoints(trimmed(line));
        // A blank inside Chinese text carries nothing ("常绿 乔木").
        std::erase(sense, U' ');
        // Checked whole (an encyclopedia entry shows itself by its figures further on), then a long
        // sense keeps its first whole sentences.
        std::string why = unsoundSense(headword, std::u32string_view(sense.data(), sense.size()));
        if (why.empty() && sense.size() > kMaxSenseChars) {
            size_t cut = 0;
            for (size_t i = kMaxSenseChars; i > 0 && cut == 0; --i)
                if (sense[i - 1] == U'。') cut = i;
            sense.resize(cut);
            why = cut == 0 ? "longer than 60 characters without a sentence end"
                           : unsoundSense(headword, std::u32string_view(sense.data(), sense.size()));
        }
        if (!why.empty()) {
            unsound[why]++;
            continue;
        }
        if (!out.empty()) out += "\n";
        for (char32_t c : sense) out += utf8Of(c);
    }
    return out;
}

// The first sense of a raw meaning: its first line, or the text up to ② when the senses are circled.
std::string_view firstSenseOf(std::string_view meaning) {
    std::string_view first = meaning.substr(0, meaning.find('\n'));
    if (size_t second = first.find("②"); second != std::string_view::npos) first = first.substr(0, second);
    return first;
}

}  // namespace

std::string compactMeaning(std::string_view meaning) {
    // Senses come as "1.… \n2.…" lines, as "①…②…" in one line, or as one plain text.
    std::vector<std::string> senses;
    for (std::string_view line : splitAt(meaning, '\n')) {
        std::string_view s = withoutNumber(trimmed(line));
        if (!s.empty()) senses.emplace_back(s);
    }
    if (senses.size() == 1) {
        std::vector<char32_t> cps = codePoints(senses[0]);
        std::vector<std::string> circled;
        std::string current;
        for (char32_t cp : cps) {
            if (cp >= U'①' && cp <= U'⑳') {
                if (!trimmed(current).empty()) circled.push_back(std::string(trimmed(current)));
                current.clear();
                continue;
            }
            current += utf8Of(cp);
        }
        if (!trimmed(current).empty()) circled.push_back(std::string(trimmed(current)));
        if (circled.size() > 1) senses = circled;
    }
    static const char* kNumbers[] = {"①", "②", "③"};
    std::string out;
    for (size_t i = 0; i < senses.size() && i < kMaxSenses; ++i) {
        std::string s = shortened(senses[i]);
        for (size_t at = s.find(';'); at != std::string::npos; at = s.find(';', at)) s.replace(at, 1, "；");
        if (senses.size() > 1) out += kNumbers[i];
        out += escapeHtml(trimmed(s));
    }
    return out;
}

std::optional<WordFrequencies> WordFrequencies::load(const std::filesystem::path& essay,
                                                     const ChineseConverter& t2s, std::string& error) {
    std::optional<std::string> text = readFile(essay);
    if (!text) {
        error = "cannot read " + essay.string();
        return std::nullopt;
    }
    // "word<TAB>weight" lines. The words go through the converter in one piece, one per line.
    std::string words;
    std::vector<long long> weights;
    forEachLine(*text, [&](std::string_view line) {
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) return;
        long long w = 0;
        std::string_view digits = trimmed(line.substr(tab + 1));
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), w);
        if (ec != std::errc() || w <= 0) return;
        words.append(line.substr(0, tab));
        words += '\n';
        weights.push_back(w);
    });
    std::string simplified = t2s.convert(words);
    std::vector<std::string_view> converted = splitAt(simplified, '\n');
    bool aligned = converted.size() == weights.size() + 1;
    std::vector<std::string_view> original = splitAt(words, '\n');
    WordFrequencies f;
    f.weights_.reserve(weights.size());
    for (size_t i = 0; i < weights.size(); ++i)
        f.weights_[std::string(aligned ? converted[i] : original[i])] += weights[i];
    if (f.weights_.empty()) {
        error = essay.string() + " holds no word weights";
        return std::nullopt;
    }
    return f;
}

long long WordFrequencies::of(const std::string& word) const {
    auto it = weights_.find(word);
    return it == weights_.end() ? 0 : it->second;
}

WordExplanations::WordExplanations(std::filesystem::path folder, const WordFrequencies& frequencies,
                                   const TeamWords& team, bool (*holdable)(std::string_view))
    : folder_(std::move(folder)), frequencies_(frequencies), team_(team), holdable_(holdable) {}

std::string WordExplanations::forCharacter(const std::string& character, ExplanationStats& stats) const {
    std::vector<std::pair<std::string, std::string>> shown;  // word, meaning as shown
    auto add = [&](const std::string& word, const std::string& meaning) {
        shown.emplace_back(word, meaning);
    };
    auto finish = [&] {
        // The character listed as its own word says again what the basic explanation says; it stays
        // only where it is all there is.
        if (shown.size() > 1) {
            size_t erased = std::erase_if(shown, [&](const auto& e) { return e.first == character; });
            stats.headWordsLeftOut += erased;
            stats.teamWords -= erased;  // only the team lists a character as its own word
        }
        std::string out;
        for (const auto& [word, meaning] : shown) {
            if (!out.empty()) out += "<br>";
            out += "【" + escapeHtml(word) + "】" + meaning;
        }
        if (!shown.empty()) {
            stats.characters++;
            stats.words += shown.size();
        }
        return out;
    };
    struct Candidate {
        const std::string* word;
        const std::string* meaning;  // the source's raw meaning; null for a word of the team
        const TeamWord* team;
        long long weight;
        size_t length;
        EntryKind kind = EntryKind::Everyday;
    };
    std::vector<Candidate> candidates;
    // The team's words stand with the source's, by the same frequency: a word the team wrote because
    // the source lacks or damaged it takes the place its use gives it, not the first place.
    const std::vector<TeamWord>* teamWords = nullptr;
    if (auto it = team_.of.find(character); it != team_.of.end()) teamWords = &it->second;
    if (teamWords != nullptr)
        for (const TeamWord& w : *teamWords)
            candidates.push_back({&w.word, nullptr, &w, frequencies_.of(w.word), codePoints(w.word).size()});
    std::optional<std::string> text = readFile(folder_ / (character + ".json"));
    std::optional<Json> doc;
    if (text) {
        std::string error;
        doc = parseJson(*text, error);
        if (!doc || !doc->is_object()) {
            stats.unreadableFiles++;
            doc.reset();
        }
    }
    Json none = Json::object();
    const Json& members = doc ? *doc : none;
    for (auto member = members.begin(); member != members.end(); ++member) {
        const std::string& word = member.key();
        const Json& meaning = member.value();
        if (!meaning.is_string() || word.size() <= character.size() ||
            word.compare(0, character.size(), character) != 0)
            continue;
        size_t length = codePoints(word).size();
        // Long entries are names of books, people and places rather than words; the two marks
        // stand where the package lost a place name.
        const std::string& text = meaning.get_ref<const std::string&>();
        if (length > 4 || text.find("∮") != std::string::npos || text.find("◇") != std::string::npos)
            continue;
        // The numbered senses ("1.…") come from a historical dictionary: a word a parent knows may
        // stand there only in an old sense (台资, 台中, 认错 "误认"), so only the modern entries are used.
        if (text.size() > 1 && text[0] == '1' && text[1] == '.') {
            stats.historicalWords++;
            continue;
        }
        if (frequencies_.of(word) < kCommonWeight) {
            stats.uncommonWords++;
            continue;
        }
        // The team's sense of a word stands for the source's.
        if (teamWords != nullptr && std::any_of(teamWords->begin(), teamWords->end(),
                                                [&](const TeamWord& w) { return w.word == word; }))
            continue;
        std::vector<char32_t> all = codePoints(text);
        std::vector<char32_t> first = codePoints(withoutNumber(trimmed(firstSenseOf(text))));
        EntryKind kind = entryKind(std::u32string_view(all.data(), all.size()),
                                   std::u32string_view(first.data(), first.size()),
                                   frequencies_.of(word) >= kEverydayWeight);
        if (kind == EntryKind::Term) stats.termWords++;
        if (kind == EntryKind::Obsolete) stats.obsoleteWords++;
        candidates.push_back({&word, &text, nullptr, frequencies_.of(word), length, kind});
    }
    // Common words first by their frequency in modern text, the shorter first among equals; the
    // team's words that modern text seldom uses keep the order the team gave them.
    // Terms, encyclopedia entries and old usages come after all of them, so they show only where a
    // character has few everyday words.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        bool lesserA = a.kind != EntryKind::Everyday, lesserB = b.kind != EntryKind::Everyday;
        if (lesserA != lesserB) return lesserB;
        long long wa = a.weight < kCommonWeight ? 0 : a.weight, wb = b.weight < kCommonWeight ? 0 : b.weight;
        if (wa != wb) return wa > wb;
        if (wa == 0) return false;
        return a.length < b.length;
    });
    for (const Candidate& c : candidates) {
        // One more than shown, so that the head character, when left out, makes room for another word.
        if (shown.size() == kMaxWords + 1 ||
            (shown.size() == kMaxWords &&
             std::none_of(shown.begin(), shown.end(), [&](const auto& e) { return e.first == character; })))
            break;
        if (c.team != nullptr) {
            add(c.team->word, escapeHtml(c.team->sense));
            stats.teamWords++;
            continue;
        }
        if (team_.leftOut.count({character, *c.word}) != 0) continue;
        // A term or an old usage fills in only for a character with hardly any everyday words (汕头).
        if (c.kind != EntryKind::Everyday && shown.size() >= kFewWords) continue;
        // A word whose first sense cannot be shown goes whole: its later senses alone would read as
        // the word's meaning (决定 "某事物成为另一事物的先决条件").
        CleaningStats scratch;
        std::map<std::string, size_t> scratchReasons;
        std::string first = cleanMeaning(*c.word, firstSenseOf(*c.meaning), scratch);
        if (first.empty() || soundSenses(*c.word, first, scratchReasons).empty()) {
            stats.firstSenseUnsound++;
            continue;
        }
        std::string cleaned = cleanMeaning(*c.word, *c.meaning, stats.cleaning);
        if (cleaned.empty()) continue;  // counted by the cleaning
        std::string sound = soundSenses(*c.word, cleaned, stats.unsoundSenses);
        if (sound.empty()) continue;  // counted by reason
        std::string meaning = compactMeaning(sound);
        if (meaning.empty() || !holdable_("【" + *c.word + "】" + meaning)) {
            stats.droppedWords++;
            continue;
        }
        if (c.kind == EntryKind::Term) stats.termWordsShown++;
        if (c.kind == EntryKind::Obsolete) stats.obsoleteWordsShown++;
        add(*c.word, meaning);
    }
    return finish();
}

}  // namespace lumivo::namedata
