#include "text/gbk.h"

#include <iconv.h>

#include <cerrno>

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

// Length of the well-formed UTF-8 character at the front, 0 when the bytes are not one.
size_t utf8CharLength(std::string_view s) {
    if (s.empty()) return 0;
    auto b = static_cast<unsigned char>(s[0]);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || len > s.size()) return 0;
    for (size_t i = 1; i < len; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    return len;
}

Converter& toGbk() {
    thread_local Converter c("CP936", "UTF-8");
    return c;
}

Converter& toUtf8() {
    thread_local Converter c("UTF-8", "CP936");
    return c;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    std::string out;
    if (utf8.empty() || !toGbk().convert(utf8, out, "?", utf8CharLength)) return {};
    return out;
}

std::string gbkToUtf8(std::string_view gbk) {
    std::string out;
    if (gbk.empty() || !toUtf8().convert(gbk, out, nullptr, nullptr)) return {};
    return out;
}

bool gbkCanHold(std::string_view utf8) {
    std::string out;
    return utf8.empty() || toGbk().convert(utf8, out, nullptr, nullptr);
}

}  // namespace lumivo
