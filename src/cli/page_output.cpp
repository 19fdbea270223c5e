// Where the commands that make a page (report, compare) put it.
#include "cli/cli_common.h"
#include "render/page_export.h"

namespace lumivo::cli {

bool writePage(const std::string& gbkPage, const std::string& path) {
    const PageFormat format = pageFormatOfPath(path).value_or(PageFormat::Html);
    if (const WriteResult written = exportPage(gbkPage, path, format); !written.ok()) {
        fail("cannot write " + written.error);
        return false;
    }
    return true;
}

}  // namespace lumivo::cli
