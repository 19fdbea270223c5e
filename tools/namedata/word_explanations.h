#pragma once
// The detailed explanation (详细解释) of a character: up to six common words with it, each with a short
// sense, the commonest first: the team's words (data/texts/words) and the words that begin with it
// from cnchar-data's word explanations, cleaned, with only their senses that pass the strict checks;
// a word the team wrote shows the team's sense, and a team word modern text seldom uses comes last. "Common"
// is measured by the word frequencies of Rime's essay list (rime-essay), which is written in traditional
// characters and is read through OpenCC's traditional-to-simplified conversion.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "explanation_cleaning.h"
#include "team_words.h"

namespace lumivo::namedata {

class ChineseConverter;

class WordFrequencies {
  public:
    static std::optional<WordFrequencies> load(const std::filesystem::path& essay,
                                               const ChineseConverter& t2s, std::string& error);
    long long of(const std::string& word) const;
    size_t size() const { return weights_.size(); }
    // Every word (UTF-8, simplified) with its weight, in no order.
    const std::unordered_map<std::string, long long>& all() const { return weights_; }

  private:
    std::unordered_map<std::string, long long> weights_;
};

struct ExplanationStats {
    size_t characters = 0;                        // characters that got a detailed explanation
    size_t words = 0;                             // words written in all
    size_t unreadableFiles = 0;                   // explanation files that are not valid JSON objects
    size_t droppedWords = 0;                      // words or meanings the program's encoding cannot hold
    size_t teamWords = 0;                         // words written from the team's table
    size_t uncommonWords = 0;                     // source words left out as too rare in modern text
    size_t historicalWords = 0;                   // source words of the historical dictionary, left out
    size_t firstSenseUnsound = 0;                 // source words whose first sense fails the checks, left out
    size_t termWords = 0;                         // source words that read as terms or encyclopedia entries
    size_t termWordsShown = 0;                    // of them, shown for want of everyday words
    size_t obsoleteWords = 0;                     // source words whose first sense is an old usage
    size_t obsoleteWordsShown = 0;                // of them, shown for want of everyday words
    size_t headWordsLeftOut = 0;                  // a character listed as its own word beside others
    std::map<std::string, size_t> unsoundSenses;  // source senses left out, by reason
    CleaningStats cleaning;                       // what the cleaning of the meanings dropped, by reason
};

class WordExplanations {
  public:
    static constexpr size_t kMaxWords = 6;
    // With this many everyday words a character shows no term, encyclopedia entry or old usage.
    static constexpr size_t kFewWords = 3;
    // Below this weight in the essay list a word is one a parent would not know (about half of the
    // list's two-character words lie below it).
    static constexpr long long kCommonWeight = 450;
    // From this weight on a word is in everyday use whatever the length of its source sense (战争 6468,
    // 战斗 5053); 印刷 (2968), whose source sense is a printer's handbook, stays below it.
    static constexpr long long kEverydayWeight = 3000;

    WordExplanations(std::filesystem::path folder, const WordFrequencies& frequencies, const TeamWords& team,
                     bool (*holdable)(std::string_view));

    // An HTML fragment: one line per word, "【明天】①…②…", lines joined by <br>; "" when neither
    // the team nor the package has a sound word for the character.
    std::string forCharacter(const std::string& character, ExplanationStats& stats) const;

  private:
    std::filesystem::path folder_;
    const WordFrequencies& frequencies_;
    const TeamWords& team_;
    bool (*holdable_)(std::string_view);
};

// The meaning of a dictionary entry in one line: senses numbered ①②③, at most three of them,
// cut at a sentence end when long, HTML special characters escaped.
std::string compactMeaning(std::string_view meaning);

}  // namespace lumivo::namedata
