/*
 * Picks a page format from a path's suffix, lowering only ASCII capitals so that ".PDF" and ".Pdf"
 * match ".pdf".
 */
#include <algorithm>

#include "render/page_export.h"

namespace lumivo {

std::optional<PageFormat> pageFormatOfPath(const std::filesystem::path& path) {
    std::string suffix = path.extension().string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    if (suffix == ".pdf") return PageFormat::Pdf;
    if (suffix == ".png") return PageFormat::Png;
    if (suffix == ".html" || suffix == ".htm") return PageFormat::Html;
    // Also reached when the path has no suffix, because extension() is then empty.
    return std::nullopt;
}

}  // namespace lumivo
