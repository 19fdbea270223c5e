#include "text/placeholder.h"

namespace lumivo {

void fillPlaceholder(std::string& page, const std::string& placeholder, const std::string& value) {
    if (placeholder.empty()) return;
    for (size_t pos = 0; (pos = page.find(placeholder, pos)) != std::string::npos; pos += value.size())
        page.replace(pos, placeholder.size(), value);
}

}  // namespace lumivo
