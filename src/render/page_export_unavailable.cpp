// The stand-in of a build without Qt: HTML is written as it is, the other formats are refused.
#include "render/page_export.h"

namespace lumivo {

bool canRenderPages() {
    return false;
}

WriteResult exportPage(std::string_view gbkHtml, const std::filesystem::path& target, PageFormat format) {
    if (format != PageFormat::Html) return {"this build writes pages only as HTML"};
    return replaceFile(target, gbkHtml, Durability::Unsynced);
}

}  // namespace lumivo
