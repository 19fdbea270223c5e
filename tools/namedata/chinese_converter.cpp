#include "chinese_converter.h"

#include <opencc.h>

#include <cstdint>

namespace lumivo::namedata {

struct ChineseConverter::Handle {
    opencc_t od;
    ~Handle() { opencc_close(od); }
};

std::optional<ChineseConverter> ChineseConverter::open(const std::string& config, std::string& error) {
    opencc_t od = opencc_open(config.c_str());
    // OpenCC gives the handle (opencc_t)-1 when it cannot open the configuration.
    if (reinterpret_cast<std::intptr_t>(od) == -1) {
        const char* why = opencc_error();
        error = "OpenCC cannot open " + config + (why != nullptr ? std::string(": ") + why : std::string());
        return std::nullopt;
    }
    ChineseConverter c;
    c.handle_.reset(new Handle{od});  // the handle closes the converter once, when the last copy goes
    return c;
}

std::string ChineseConverter::convert(std::string_view utf8) const {
    if (utf8.empty()) return {};
    char* converted = opencc_convert_utf8(handle_->od, utf8.data(), utf8.size());
    if (converted == nullptr) return std::string(utf8);
    std::string out(converted);
    opencc_convert_utf8_free(converted);
    return out;
}

}  // namespace lumivo::namedata
