#pragma once
// The team's decision tables of character forms: which form a character takes (in a name, or as a
// family name) and that form's numerology stroke count, one line per character with the reason.
// A decision table is read strictly: a line that does not fit stops the build with the file, the
// line and the reason, because a wrong decision would change the counts of real names.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumivo::namedata {

struct FormDecision {
    std::string character;  // UTF-8, one character
    std::string form;       // UTF-8, one character
    int strokes = 0;
    std::string reason;
    size_t line = 0;  // line number in the file, from 1
};

struct FormDecisions {
    std::filesystem::path file;
    std::vector<FormDecision> rows;                 // in file order
    std::map<std::string, const FormDecision*> of;  // by character

    FormDecisions() = default;
    FormDecisions(const FormDecisions&) = delete;
    FormDecisions(FormDecisions&&) = default;
    FormDecisions& operator=(FormDecisions&&) = default;
    const FormDecision* find(const std::string& character) const;
};

// What a decision must fit: a known character (the table's and the form's), the forms a character
// may take, and the count its form has under the numerology convention.
struct FormRules {
    std::function<bool(const std::string& character)> known;
    std::function<std::vector<std::string>(const std::string& character)> formsOf;
    std::function<int(const std::string& character, const std::string& form)> strokesOf;
};

// Reads a table whose header is `header` (four columns: character, form, count, reason). On the
// first line that does not fit, `error` says "FILE:LINE: reason" and nothing is returned.
std::optional<FormDecisions> readFormDecisions(const std::filesystem::path& file,
                                               const std::vector<std::string>& header, const FormRules& rules,
                                               std::string& error);

// The first of `characters` without a decision, as "FILE: no decision for X (…)"; empty when
// every one has a decision. `why` says why the character needs one.
std::string missingDecision(const FormDecisions& decisions, const std::vector<std::string>& characters,
                            const std::function<std::string(const std::string&)>& why);

}  // namespace lumivo::namedata
