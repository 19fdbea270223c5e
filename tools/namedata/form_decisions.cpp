/*
 * Reads a decision table and answers lookups on it. readFormDecisions walks the file line by line,
 * skipping blank lines and lines that start with #. It takes the first other line as the header to
 * match and checks every later row against the FormRules callbacks. Once a line fails, its reason
 * is kept as "FILE:LINE: reason" and later lines are skipped. find and missingDecision both look
 * characters up through the `of` index, which is built only after the whole file has passed.
 */
#include "form_decisions.h"

#include <algorithm>
#include <charconv>

#include "file_input.h"
#include "utf8.h"

namespace lumivo::namedata {

const FormDecision* FormDecisions::find(const std::string& character) const {
    auto it = of.find(character);
    return it == of.end() ? nullptr : it->second;
}

std::optional<FormDecisions> readFormDecisions(const std::filesystem::path& file,
                                               const std::vector<std::string>& header, const FormRules& rules,
                                               std::string& error) {
    std::optional<std::string> text = readFile(file);
    if (!text) {
        error = file.string() + ": cannot read the file";
        return std::nullopt;
    }
    FormDecisions out;
    out.file = file;
    std::string_view all = *text;
    // A UTF-8 byte-order mark would otherwise stick to the first header field and break the header
    // match.
    if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
    bool headerSeen = false;
    size_t number = 0;
    std::string failure;
    auto fail = [&](const std::string& reason) {
        if (failure.empty()) failure = file.string() + ":" + std::to_string(number) + ": " + reason;
    };
    forEachLine(all, [&](std::string_view line) {
        ++number;
        if (!failure.empty() || trimmed(line).empty() || line.front() == '#') return;
        // A non-empty line that yields no code points is reported as text that is not UTF-8.
        if (!line.empty() && codePoints(line).empty()) return fail("the line is not UTF-8");
        std::vector<std::string_view> fields = splitAt(line, '\t');
        if (!headerSeen) {
            headerSeen = true;
            bool matches = fields.size() == header.size();
            for (size_t i = 0; matches && i < fields.size(); ++i) matches = trimmed(fields[i]) == header[i];
            if (!matches) fail("the header is not the expected one");
            return;
        }
        if (fields.size() != 4)
            return fail("4 tab-separated fields expected, found " + std::to_string(fields.size()));
        FormDecision d;
        d.character = std::string(trimmed(fields[0]));
        d.form = std::string(trimmed(fields[1]));
        std::string_view count = trimmed(fields[2]);
        d.reason = std::string(trimmed(fields[3]));
        d.line = number;
        if (soleCodePoint(d.character) == 0 || !rules.known(d.character))
            return fail("unknown character \"" + d.character + "\"");
        if (soleCodePoint(d.form) == 0 || !rules.known(d.form))
            return fail("unknown form \"" + d.form + "\" for " + d.character);
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), d.strokes);
        // from_chars must use the whole trimmed field, so "12a" is refused because it stops after
        // 12; zero and negative counts are refused too.
        if (ec != std::errc() || end != count.data() + count.size() || d.strokes <= 0)
            return fail("the stroke count \"" + std::string(count) + "\" is not a positive number");
        if (d.reason.empty()) return fail("no reason given for " + d.character);
        // The index does not exist yet, so a repeat is found by scanning the rows read so far, and
        // the message cites the earlier line.
        if (auto it = std::find_if(out.rows.begin(), out.rows.end(),
                                   [&](const FormDecision& e) { return e.character == d.character; });
            it != out.rows.end())
            return fail(d.character + " is decided twice (first on line " + std::to_string(it->line) + ")");
        std::vector<std::string> forms = rules.formsOf(d.character);
        // A character may keep its own form even when formsOf does not list it.
        if (d.form != d.character && std::find(forms.begin(), forms.end(), d.form) == forms.end())
            return fail(d.form + " is not a form of " + d.character);
        if (int expected = rules.strokesOf(d.character, d.form); expected != d.strokes)
            return fail("the count " + std::to_string(d.strokes) + " does not match " + d.form +
                        ", which has " + std::to_string(expected) + " strokes");
        out.rows.push_back(std::move(d));
    });
    if (failure.empty() && !headerSeen) {
        number = 0;
        fail("the file holds no header");
    }
    if (!failure.empty()) {
        error = failure;
        return std::nullopt;
    }
    // The pointers are taken only after rows has stopped growing, since push_back may move its
    // elements. Moving a FormDecisions keeps the vector's buffer and so keeps these pointers
    // valid, but a copy would point into the old rows, which is why copying is deleted.
    for (const FormDecision& d : out.rows) out.of[d.character] = &d;
    return out;
}

std::string missingDecision(const FormDecisions& decisions, const std::vector<std::string>& characters,
                            const std::function<std::string(const std::string&)>& why) {
    for (const std::string& c : characters)
        if (decisions.find(c) == nullptr)
            return decisions.file.string() + ": no decision for " + c + " (" + why(c) + ")";
    return {};
}

}  // namespace lumivo::namedata
