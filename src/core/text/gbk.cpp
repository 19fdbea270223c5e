#include "text/gbk.h"

#include <iconv.h>

#include <cerrno>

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

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    std::string out;
    // Ill-formed input is refused before iconv sees it: glibc's decoder and the replacement below
    // would otherwise disagree about what a character is (an overlong "\xC0\x80" became "?").
    if (utf8.empty() || !isWellFormedUtf8(utf8) || !toGbk().convert(utf8, out, "?", utf8CharLength))
        return {};
    return out;
}

std::string gbkToUtf8(std::string_view gbk) {
    std::string out;
    if (gbk.empty() || !toUtf8().convert(gbk, out, nullptr, nullptr)) return {};
    return out;
}

bool gbkCanHold(std::string_view utf8) {
    std::string out;
    return utf8.empty() || (isWellFormedUtf8(utf8) && toGbk().convert(utf8, out, nullptr, nullptr));
}

}  // namespace lumivo
