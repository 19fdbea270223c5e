#include "text/gbk.h"

#include <iconv.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>

#include "text/utf8.h"

namespace lumivo {
namespace {

// One converter per direction and thread: opening a converter costs far more than a short conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv reports a failed open as (iconv_t)-1.
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }  // NOLINT(performance-no-int-to-ptr)

    // Converts the whole input. With a replacement, an input character the target cannot hold is
    // skipped (its length told by skipLength) and the replacement written in its place; without one,
    // such a character fails the conversion.
    bool convert(std::string_view in, std::string& out, const char* replacement,
                 size_t (*skipLength)(std::string_view)) {
        out.clear();
        if (!valid()) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[512];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            if (errno == EILSEQ && replacement != nullptr) {
                size_t skip = skipLength(std::string_view(src, srcLeft));
                if (skip == 0) return false;  // not a whole input character: the input is malformed
                // iconv reports EILSEQ both for malformed input and for an unmappable character;
                // only a well-formed character may be replaced.
                src += skip;
                srcLeft -= skip;
                out += replacement;
                continue;
            }
            return false;
        }
        return true;
    }

  private:
    iconv_t cd_;
};

Converter& toGbk() {
    thread_local Converter c("CP936", "UTF-8");
    return c;
}

Converter& toUtf8() {
    thread_local Converter c("UTF-8", "CP936");
    return c;
}

// The conversion of each character of the basic plane, made once by iconv and kept for the life of
// the program: every text read from the data file and every row written to the terminal crosses the
// border, and iconv costs far more per call than a table read. GBK carries no state from one character
// to the next, so the conversions of a text's characters joined are the conversion of the text. An
// entry is 0 until made; then bit 31 is set, bits 24-25 hold the length of the converted bytes (0: the
// character does not convert on its own, and the whole text goes through iconv) and the low three bytes
// the bytes. An entry is written whole, so threads that make one at the same time write the same value.
class CharacterTable {
  public:
    template <typename Convert>
    uint32_t entry(uint32_t key, Convert&& convert) {
        uint32_t e = entries_[key].load(std::memory_order_relaxed);
        if (e != 0) return e;
        std::string bytes;
        e = uint32_t{1} << 31;
        if (convert(bytes) && !bytes.empty() && bytes.size() <= 3) {
            e |= static_cast<uint32_t>(bytes.size()) << 24;
            for (size_t k = 0; k < bytes.size(); ++k)
                e |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
        }
        entries_[key].store(e, std::memory_order_relaxed);
        return e;
    }
    static size_t length(uint32_t e) { return (e >> 24) & 3; }
    static void append(uint32_t e, std::string& out) {
        const char bytes[3] = {static_cast<char>(e), static_cast<char>(e >> 8), static_cast<char>(e >> 16)};
        out.append(bytes, length(e));
    }

  private:
    std::array<std::atomic<uint32_t>, 65536> entries_{};
};

CharacterTable& gbkOfCodePoint() {
    static CharacterTable table;
    return table;
}

CharacterTable& utf8OfGbkCode() {
    static CharacterTable table;
    return table;
}

std::string utf8ToGbkByIconv(std::string_view utf8) {
    std::string out;
    // Ill-formed input is refused before iconv sees it: glibc's decoder and the replacement below
    // would otherwise disagree about what a character is (an overlong "\xC0\x80" became "?").
    if (!isWellFormedUtf8(utf8) || !toGbk().convert(utf8, out, "?", utf8CharLength)) return {};
    return out;
}

std::string gbkToUtf8ByIconv(std::string_view gbk) {
    std::string out;
    if (!toUtf8().convert(gbk, out, nullptr, nullptr)) return {};
    return out;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const std::string_view rest = utf8.substr(i);
        const size_t n = utf8CharLength(rest);
        if (n == 0) return {};
        if (n == 4) return utf8ToGbkByIconv(utf8);  // beyond the basic plane: rare, left to iconv
        auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(rest[k])); };
        const uint32_t codePoint = n == 1   ? at(0)
                                   : n == 2 ? ((at(0) & 0x1F) << 6) | (at(1) & 0x3F)
                                            : ((at(0) & 0x0F) << 12) | ((at(1) & 0x3F) << 6) | (at(2) & 0x3F);
        const uint32_t e = gbkOfCodePoint().entry(codePoint, [&](std::string& bytes) {
            return toGbk().convert(rest.substr(0, n), bytes, "?", utf8CharLength);
        });
        if (CharacterTable::length(e) == 0) return utf8ToGbkByIconv(utf8);
        CharacterTable::append(e, out);
        i += n;
    }
    return out;
}

std::string gbkToUtf8(std::string_view gbk) {
    std::string out;
    if (!appendGbkAsUtf8(gbk, out)) return {};
    return out;
}

bool appendGbkAsUtf8(std::string_view gbk, std::string& out) {
    const size_t mark = out.size();
    // The whole text through iconv, for what the table cannot take character by character.
    auto byIconv = [&] {
        out.resize(mark);
        out += gbkToUtf8ByIconv(gbk);
        return out.size() > mark;
    };
    // A two-byte character takes at most three bytes: the text is written in place and cut to size.
    out.resize(mark + gbk.size() + gbk.size() / 2);
    char* to = out.data() + mark;
    for (size_t i = 0; i < gbk.size();) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        if (lead < 0x80) {  // the same in both (every byte is checked against iconv by the tests)
            *to++ = static_cast<char>(lead);
            ++i;
            continue;
        }
        if (lead == 0x80 || lead == 0xFF || i + 1 == gbk.size()) return byIconv();
        const uint32_t key = (uint32_t{lead} << 8) | static_cast<unsigned char>(gbk[i + 1]);
        const uint32_t e = utf8OfGbkCode().entry(key, [&](std::string& bytes) {
            return toUtf8().convert(gbk.substr(i, 2), bytes, nullptr, nullptr);
        });
        const size_t n = CharacterTable::length(e);
        if (n == 0) return byIconv();
        for (size_t k = 0; k < n; ++k) *to++ = static_cast<char>(e >> (8 * k));
        i += 2;
    }
    out.resize(static_cast<size_t>(to - out.data()));
    return true;
}

bool gbkCanHold(std::string_view utf8) {
    std::string out;
    return utf8.empty() || (isWellFormedUtf8(utf8) && toGbk().convert(utf8, out, nullptr, nullptr));
}

}  // namespace lumivo
