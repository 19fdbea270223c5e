/*
 * A small recursive-descent JSON reader that builds a Json tree. parseJson drops a byte-order mark
 * and hands the text to a Parser, whose document reads one value and then demands that only
 * whitespace follows. parseValue dispatches on the first character to the object, array, string,
 * literal and number readers. These advance the shared pos_ and, on failure, leave a reason in
 * message_, which document joins with the byte offset. Objects keep their members in order as
 * name-value pairs, so find returns the first member with a key.
 */
#include "json.h"

#include <cstdlib>

#include "utf8.h"

namespace lumivo::namedata {

const Json* Json::find(std::string_view key) const {
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

// Null both when the key is absent and when its value is not a string.
const std::string* Json::stringMember(std::string_view key) const {
    const Json* v = find(key);
    return v != nullptr && v->isString() ? &v->text : nullptr;
}

namespace {

// parseValue adds one for each enclosing array or object, so a value inside more than 64
// containers is refused, which bounds the recursion.
constexpr int kMaxDepth = 64;

class Parser {
  public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<Json> document(std::string& error) {
        Json value;
        if (!parseValue(value, 0)) {
            error = message_ + " at byte " + std::to_string(pos_);
            return std::nullopt;
        }
        skipSpace();
        if (pos_ != s_.size()) {
            error = "text after the value at byte " + std::to_string(pos_);
            return std::nullopt;
        }
        return value;
    }

  private:
    // Always false, so a reader can stop with return fail(...).
    bool fail(const char* why) {
        message_ = why;
        return false;
    }

    void skipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    // Only the word itself is compared, so "trueish" reads true and then fails on "ish" as text
    // after the value.
    bool literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return fail("unknown word");
        pos_ += word.size();
        return true;
    }

    bool parseValue(Json& out, int depth) {
        if (depth > kMaxDepth) return fail("nesting too deep");
        skipSpace();
        if (pos_ >= s_.size()) return fail("unexpected end");
        char c = s_[pos_];
        switch (c) {
            case '{':
                return parseObject(out, depth);
            case '[':
                return parseArray(out, depth);
            case '"':
                out.type = Json::Type::String;
                return parseString(out.text);
            case 't':
                out.type = Json::Type::Bool;
                out.boolean = true;
                return literal("true");
            case 'f':
                out.type = Json::Type::Bool;
                return literal("false");
            // null sets no field, so out keeps the state it was constructed with.
            case 'n':
                return literal("null");
            default:
                return parseNumber(out);
        }
    }

    bool parseNumber(Json& out) {
        size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        // The scan collects a run of number characters, and strtod must use all of it: "1e5" gives
        // 100000, while "1-2" stops after 1 and is a bad number. A character outside the set gives
        // an empty run, reported as an unexpected character.
        while (pos_ < s_.size() &&
               std::string_view("0123456789.eE+-").find(s_[pos_]) != std::string_view::npos)
            ++pos_;
        if (pos_ == start) return fail("unexpected character");
        std::string digits(s_.substr(start, pos_ - start));
        char* end = nullptr;
        out.number = std::strtod(digits.c_str(), &end);
        if (end != digits.c_str() + digits.size()) return fail("bad number");
        out.type = Json::Type::Number;
        return true;
    }

    bool hex4(char32_t& value) {
        if (pos_ + 4 > s_.size()) return fail("short \\u escape");
        value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            // Each hex digit shifts the value four bits: "00e9" builds 0, 0, 0xE, then 0xE9.
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<char32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<char32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<char32_t>(c - 'A' + 10);
            else
                return fail("bad \\u escape");
        }
        return true;
    }

    bool parseString(std::string& out) {
        ++pos_;  // the opening quote
        out.clear();
        while (true) {
            size_t run = pos_;
            while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\\') ++pos_;
            out.append(s_.substr(run, pos_ - run));
            if (pos_ >= s_.size()) return fail("unterminated string");
            if (s_[pos_] == '"') {
                ++pos_;
                return true;
            }
            ++pos_;  // the backslash
            if (pos_ >= s_.size()) return fail("unterminated escape");
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    char32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        char32_t low = 0;
                        if (s_.substr(pos_, 2) != "\\u") return fail("lone surrogate");
                        pos_ += 2;
                        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return fail("bad surrogate pair");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return fail("lone surrogate");
                    }
                    out += utf8Of(cp);
                    break;
                }
                default:
                    return fail("unknown escape");
            }
        }
    }

    bool parseArray(Json& out, int depth) {
        ++pos_;
        out.type = Json::Type::Array;
        skipSpace();
        // The empty array is handled here because the loop expects a value first, so "[1,]" fails
        // at ] as an unexpected character.
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            // The item is put in place first so parseValue writes straight into it.
            out.items.emplace_back();
            if (!parseValue(out.items.back(), depth + 1)) return false;
            skipSpace();
            if (pos_ >= s_.size()) return fail("unterminated array");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return fail("expected , or ]");
        }
    }

    bool parseObject(Json& out, int depth) {
        ++pos_;
        out.type = Json::Type::Object;
        skipSpace();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            skipSpace();
            // Keys must be strings, and a comma just before } fails here as a missing key.
            if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected a key");
            out.members.emplace_back();
            if (!parseString(out.members.back().first)) return false;
            skipSpace();
            if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected :");
            ++pos_;
            if (!parseValue(out.members.back().second, depth + 1)) return false;
            skipSpace();
            if (pos_ >= s_.size()) return fail("unterminated object");
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return fail("expected , or }");
        }
    }

    // The parser holds only a view, so the text must outlive it; parseJson's temporary Parser is
    // gone before it returns.
    std::string_view s_;
    size_t pos_ = 0;
    std::string message_;
};

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string& error) {
    // A byte-order mark is not part of the document.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return Parser(text).document(error);
}

}  // namespace lumivo::namedata
