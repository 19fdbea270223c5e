#include "numerology/name_batch.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "numerology/name_score.h"
#include "text/gbk.h"
#include "text/name_check.h"

namespace lumivo {
namespace {

constexpr size_t kReadBlock = size_t{1} << 20;
constexpr size_t kWriteBlock = size_t{1} << 20;

// The conversions of single characters, each made once by the program's own converter and kept: a
// batch holds a few thousand distinct characters, and joining the converted characters gives exactly
// what converting the whole text gives, since neither side carries state from one character to the next.
// An entry is 0 until made; then bit 31 is set, bits 24-25 hold the length (0: no conversion) and the
// low three bytes the converted bytes.
class CharConversions {
  public:
    CharConversions() : entries_(std::make_unique<uint32_t[]>(kEntries)) {}

    // Appends the GBK form of a UTF-8 word; false (with `gbk` unchanged) when a character has no GBK
    // form or the bytes are not plain UTF-8 of the basic plane, which the general path then judges.
    bool appendGbk(std::string_view utf8, std::string& gbk) {
        // A name's word fits the buffer: the text grows once, not by the character.
        const size_t mark = gbk.size();
        Buffer out;
        for (size_t i = 0; i < utf8.size();) {
            const size_t n = utf8Length(utf8, i);
            const uint32_t e = n == 0 ? 0 : gbkEntry(utf8, i, n);
            if (length(e) == 0) {
                gbk.resize(mark);
                return false;
            }
            out.put(e, gbk);
            i += n;
        }
        out.flush(gbk);
        return true;
    }

    // Calls `take(code)` with the GBK code (lead byte first) of each character of a UTF-8 word, in
    // order, up to the first that has no two-byte form.
    template <typename Take>
    void twoByteCodes(std::string_view utf8, Take&& take) {
        for (size_t i = 0; i < utf8.size();) {
            const size_t n = utf8Length(utf8, i);
            const uint32_t e = n == 0 ? 0 : gbkEntry(utf8, i, n);
            if (length(e) != 2) return;
            take(static_cast<uint16_t>((e & 0xFF) << 8 | ((e >> 8) & 0xFF)));
            i += n;
        }
    }

    // Appends the UTF-8 form of a GBK text, converting a text that does not cut cleanly into known
    // characters as a whole.
    void appendUtf8(std::string_view gbk, std::string& utf8) {
        const size_t mark = utf8.size();
        Buffer out;
        for (size_t i = 0; i < gbk.size();) {
            const auto b = static_cast<unsigned char>(gbk[i]);
            const size_t n = b < 0x80 ? 1 : b >= 0x81 && b <= 0xFE && i + 1 < gbk.size() ? 2 : 0;
            uint32_t e = 0;
            if (n != 0) {
                const uint32_t key = n == 1 ? b : (b << 8) | static_cast<unsigned char>(gbk[i + 1]);
                e = entry(key, [&] { return gbkToUtf8(gbk.substr(i, n)); });
            }
            if (length(e) == 0) {
                utf8.resize(mark);
                utf8 += gbkToUtf8(gbk);
                return;
            }
            out.put(e, utf8);
            i += n;
        }
        out.flush(utf8);
    }

  private:
    static constexpr size_t kEntries = 65536;

    // Converted bytes gathered on the stack and added to the text in one piece when full or done.
    class Buffer {
      public:
        void put(uint32_t e, std::string& out) {
            if (size_ + 3 > sizeof bytes_) flush(out);
            bytes_[size_] = static_cast<char>(e);
            bytes_[size_ + 1] = static_cast<char>(e >> 8);
            bytes_[size_ + 2] = static_cast<char>(e >> 16);
            size_ += length(e);
        }
        void flush(std::string& out) {
            out.append(bytes_, size_);
            size_ = 0;
        }

      private:
        char bytes_[48];
        size_t size_ = 0;
    };

    uint32_t gbkEntry(std::string_view utf8, size_t i, size_t n) {
        return entry(codePoint(utf8.substr(i, n)), [&] {
            const std::string_view c = utf8.substr(i, n);
            return gbkCanHold(c) ? utf8ToGbk(c) : std::string();
        });
    }

    template <typename Convert>
    uint32_t entry(uint32_t key, Convert&& convert) {
        uint32_t& e = entries_[key];
        if (e == 0) {
            const std::string bytes = convert();
            e = uint32_t{1} << 31;
            if (!bytes.empty() && bytes.size() <= 3) {
                e |= static_cast<uint32_t>(bytes.size()) << 24;
                for (size_t k = 0; k < bytes.size(); ++k)
                    e |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
            }
        }
        return e;
    }
    static size_t length(uint32_t e) { return (e >> 24) & 3; }

    // Length of a well-formed UTF-8 character of the basic plane (no surrogate) at `i`, else 0.
    static size_t utf8Length(std::string_view s, size_t i) {
        auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
        auto follows = [&](size_t k) { return k < s.size() && (at(k) & 0xC0) == 0x80; };
        const unsigned char b = at(i);
        if (b < 0x80) return 1;
        if (b >= 0xC2 && b <= 0xDF) return follows(i + 1) ? 2 : 0;
        if (b >= 0xE0 && b <= 0xEF && follows(i + 1) && follows(i + 2)) {
            if (b == 0xE0 && at(i + 1) < 0xA0) return 0;  // overlong
            if (b == 0xED && at(i + 1) > 0x9F) return 0;  // surrogate
            return 3;
        }
        return 0;
    }
    static uint32_t codePoint(std::string_view c) {
        auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(c[k])); };
        if (c.size() == 1) return at(0);
        if (c.size() == 2) return ((at(0) & 0x1F) << 6) | (at(1) & 0x3F);
        return ((at(0) & 0x0F) << 12) | ((at(1) & 0x3F) << 6) | (at(2) & 0x3F);
    }

    std::unique_ptr<uint32_t[]> entries_;
};

// What the C locale takes for white space between words.
bool isWordBreak(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

class Batch {
  public:
    Batch(NameScorer& scorer, const NameBatchIo& io) : scorer_(scorer), io_(io) {
        out_.reserve(kWriteBlock + 4096);
    }

    bool run() {
        std::vector<char> buffer(kReadBlock);
        size_t begin = 0, end = 0, looked = 0;  // lines before `looked` have had their characters fetched
        for (bool more = true;;) {
            if (const void* lf = std::memchr(buffer.data() + begin, '\n', end - begin)) {
                const size_t stop = static_cast<size_t>(static_cast<const char*>(lf) - buffer.data());
                line(std::string_view(buffer.data() + begin, stop - begin));
                begin = stop + 1;
                continue;
            }
            if (!more) {
                if (begin < end) line(std::string_view(buffer.data() + begin, end - begin));
                break;
            }
            // Keep the unfinished line at the front and read behind it; a line longer than the buffer
            // makes the buffer grow.
            std::memmove(buffer.data(), buffer.data() + begin, end - begin);
            end -= begin;
            looked -= begin;
            begin = 0;
            if (end == buffer.size()) buffer.resize(buffer.size() * 2);
            flush();  // the reader may wait for more input: what is scored goes out first
            const size_t n = io_.read(buffer.data() + end, buffer.size() - end);
            more = n != 0;
            end += n;
            // The lines completed by this read (at the end of the input, the last one too).
            const std::string_view fresh(buffer.data() + looked, end - looked);
            const size_t complete = more ? fresh.rfind('\n') + 1 : fresh.size();  // 0 when none is
            fetchCharacters(fresh.substr(0, complete));
            looked += complete;
        }
        flush();
        return ok_;
    }

  private:
    // The words of a line, as the C locale cuts them; count is 3 for three or more.
    static size_t words(std::string_view text, std::string_view (&found)[2]) {
        size_t count = 0, i = 0;
        for (;;) {
            while (i < text.size() && isWordBreak(text[i])) ++i;
            if (i == text.size()) return count;
            const size_t start = i;
            while (i < text.size() && !isWordBreak(text[i])) ++i;
            if (count == 2) return 3;
            found[count++] = text.substr(start, i - start);
        }
    }

    // Every character that the names of these lines may need, looked up together before the lines are
    // scored: a few queries per block instead of one per new character.
    void fetchCharacters(std::string_view lines) {
        std::vector<std::string> family, given;
        for (size_t start = 0; start < lines.size();) {
            size_t stop = lines.find('\n', start);
            if (stop == std::string_view::npos) stop = lines.size();
            std::string_view parts[2];
            if (words(lines.substr(start, stop - start), parts) == 2) {
                collect(parts[0], familySeen_, family);
                collect(parts[1], givenSeen_, given);
            }
            start = stop + 1;
        }
        if (!family.empty() || !given.empty()) scorer_.prefetch(family, given);
    }

    // The characters of a word that are new to `seen`. A word the rule will refuse may give a few: they
    // are only looked up early, the score asks for what it needs either way.
    void collect(std::string_view word, std::vector<bool>& seen, std::vector<std::string>& chars) {
        utf8ToChars_.twoByteCodes(word, [&](uint16_t code) {
            if (seen[code]) return;
            seen[code] = true;
            chars.push_back({static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)});
        });
    }

    void line(std::string_view text) {
        ++number_;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.find_first_not_of(" \t") == std::string_view::npos) return;
        std::string_view parts[2];
        if (words(text, parts) != 2) return reject("expected FAMILY GIVEN");

        const NamePartCheck family = check(parts[0], NamePartKind::Family);
        if (!family.ok()) return reject(gbkToUtf8(family.message));
        const NamePartCheck given = check(parts[1], NamePartKind::Given);
        if (!given.ok()) return reject(gbkToUtf8(given.message));
        const NameScore r = scorer_.score(family.text, given.text);

        out_.append(parts[0]).push_back('\t');
        out_.append(parts[1]).push_back('\t');
        numbers({r.grids.tian, r.grids.ren, r.grids.di, r.grids.zong, r.grids.wai}, '\t');
        gbkToChars_.appendUtf8(r.talentKey, out_);
        out_.push_back('\t');
        gbkToChars_.appendUtf8(r.elementText, out_);
        out_.push_back('\t');
        numbers({r.simplifiedTotal, r.traditionalTotal, r.score}, '\n');
        if (out_.size() >= kWriteBlock) flush();
    }

    // Numbers with a tab between them and `last` after them, added to the output in one piece.
    void numbers(std::initializer_list<int32_t> values, char last) {
        constexpr size_t kMostValues = 5;  // 五格; a value takes at most 11 characters
        char text[12 * kMostValues];
        char* at = text;
        char* const end = text + sizeof text - 1;  // the room of `last`
        for (int32_t n : values) {
            if (end - at < (at == text ? 11 : 12)) break;
            if (at != text) *at++ = '\t';
            at = std::to_chars(at, at + 11, n).ptr;
        }
        *at++ = last;
        out_.append(text, static_cast<size_t>(at - text));
    }

    NamePartCheck check(std::string_view utf8, NamePartKind kind) {
        gbk_.clear();
        if (!utf8ToChars_.appendGbk(utf8, gbk_)) return checkNamePartUtf8(utf8, kind);
        return checkNamePart(gbk_, kind);
    }

    void reject(std::string_view message) {
        flush();
        ok_ = false;
        io_.reject(number_, message);
    }

    void flush() {
        if (out_.empty()) return;
        io_.write(out_);
        out_.clear();
    }

    NameScorer& scorer_;
    const NameBatchIo& io_;
    CharConversions utf8ToChars_, gbkToChars_;
    std::string out_, gbk_;
    std::vector<bool> familySeen_ = std::vector<bool>(65536), givenSeen_ = std::vector<bool>(65536);
    size_t number_ = 0;
    bool ok_ = true;
};

}  // namespace

bool scoreNameLines(NameScorer& scorer, const NameBatchIo& io) {
    return Batch(scorer, io).run();
}

}  // namespace lumivo
