/*
 * Replaces marks in a page in one of two ways: one mark at a time in place, or many marks at once
 * into a new string that copies the untouched stretches between matches.
 */
#include "text/placeholder.h"

namespace lumivo {

void fillPlaceholder(std::string& page, const std::string& placeholder, const std::string& value) {
    if (placeholder.empty()) return;
    for (size_t pos = 0; (pos = page.find(placeholder, pos)) != std::string::npos; pos += value.size())
        page.replace(pos, placeholder.size(), value);
}

std::string fillPlaceholders(const std::string& page,
                             const std::vector<std::pair<std::string, std::string>>& marks) {
    std::string out;
    out.reserve(page.size() * 2);
    size_t copied = 0;
    for (size_t at = 0; at < page.size(); ++at) {
        for (const auto& [mark, value] : marks) {
            if (mark.empty() || page.compare(at, mark.size(), mark) != 0) continue;
            // Flushes the text since the last match. For "a{x}b" with {x}→"1", a match at 1
            // appends "a" and "1", moves at to 3 and copied to 4, and "b" is appended after the
            // loop.
            out.append(page, copied, at - copied);
            out += value;
            at += mark.size() - 1;
            copied = at + 1;
            break;
        }
    }
    out.append(page, copied, std::string::npos);
    return out;
}

}  // namespace lumivo
