#pragma once
// Simplified/traditional conversion through OpenCC (Debian's libopencc).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumivo::namedata {

class ChineseConverter {
  public:
    // `config` is an OpenCC configuration file such as /usr/share/opencc/s2t.json.
    static std::optional<ChineseConverter> open(const std::string& config, std::string& error);

    // The converted text; the text itself when the conversion fails.
    std::string convert(std::string_view utf8) const;

  private:
    struct Handle;
    std::shared_ptr<Handle> handle_;
};

}  // namespace lumivo::namedata
