/*
 * Reads pinyin-pro's character dictionary by scanning its JavaScript source for the map literal
 * and inverting it into a map from each character to its readings. parse cuts out the text between
 * "const map = {" and the next line starting "};". A Scanner then walks each key, its colon and
 * its bracketed list of characters. load reads the file and rejects a result too small to be the
 * dictionary.
 */
#include "pinyin_pro.h"

#include "file_input.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// A small scanner over the object literal of the dictionary: keys are bare words or quoted texts,
// values are arrays of quoted characters.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}
    void skipSpace() {
        // Commas count as space, so the separators between entries and between array items need no
        // handling of their own.
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' ||
                                      text_[at_] == '\t' || text_[at_] == ','))
            ++at_;
    }
    bool take(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool peek(char c) {
        skipSpace();
        return at_ < text_.size() && text_[at_] == c;
    }
    // A quoted text ('…' or "…") or a bare word up to the colon.
    std::optional<std::string> word() {
        skipSpace();
        if (at_ >= text_.size()) return std::nullopt;
        char quote = text_[at_];
        if (quote == '\'' || quote == '"') {
            size_t end = text_.find(quote, at_ + 1);
            if (end == std::string_view::npos) return std::nullopt;
            std::string out(text_.substr(at_ + 1, end - at_ - 1));
            at_ = end + 1;
            return out;
        }
        // A bare key runs to the colon and leaves the position on it, so the caller's take(':')
        // consumes it.
        size_t end = text_.find(':', at_);
        if (end == std::string_view::npos) return std::nullopt;
        std::string out(trimmed(text_.substr(at_, end - at_)));
        at_ = end;
        return out;
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

PinyinProReadings PinyinProReadings::parse(std::string_view source) {
    PinyinProReadings out;
    size_t start = source.find("const map = {");
    size_t end = source.find("\n};", start);
    if (start == std::string_view::npos || end == std::string_view::npos) return out;
    // 13 is the length of "const map = {", so the scan starts just after the opening brace.
    Scanner s(source.substr(start + 13, end - start - 13));
    while (true) {
        std::optional<std::string> key = s.word();
        // Scanning stops at the first entry that is not a key, a colon and an opening bracket;
        // everything read so far is kept.
        if (!key || !s.take(':') || !s.take('[')) break;
        std::vector<std::string> readings;
        for (std::string_view r : splitAt(*key, ' '))
            if (!trimmed(r).empty()) readings.emplace_back(trimmed(r));
        while (!s.peek(']')) {
            std::optional<std::string> character = s.word();
            // A character that cannot be read ends the whole parse, returning what was gathered up
            // to that point.
            if (!character) return out;
            // emplace leaves an existing entry alone, so a character listed under several keys
            // keeps the readings of the first key met; items for which soleCodePoint gives 0 are
            // ignored.
            if (soleCodePoint(*character) != 0 && !readings.empty())
                out.readings_.emplace(*character, readings);
        }
        s.take(']');
    }
    return out;
}

std::optional<PinyinProReadings> PinyinProReadings::load(const std::filesystem::path& package,
                                                         std::string& error) {
    std::filesystem::path file = package / "dist" / "esm" / "data" / "dict1.mjs";
    std::optional<std::string> text = readFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    PinyinProReadings out = parse(*text);
    // Fewer than 1000 characters is taken to mean the file does not have the expected shape.
    if (out.readings_.size() < 1000) {
        error = file.string() + " holds no character readings in the expected form";
        return std::nullopt;
    }
    return out;
}

const std::vector<std::string>& PinyinProReadings::of(const std::string& character) const {
    // The static empty vector lets a reference be returned for a character the dictionary lacks.
    static const std::vector<std::string> kNone;
    auto it = readings_.find(character);
    return it == readings_.end() ? kNone : it->second;
}

}  // namespace lumivo::namedata
