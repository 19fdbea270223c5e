#pragma once
// A generated page (the name report, the comparison of names) as a file a parent keeps, prints or sends:
// the HTML itself, a PDF of A4 pages with the fonts embedded, or one tall PNG picture that a phone shows
// at its full width. The PDF and the picture are laid out as the program's page view lays out the page.
// No Qt in this header: the command line includes it as well.
#include <filesystem>
#include <optional>
#include <string_view>

#include "files/file_writer.h"

namespace lumivo {

enum class PageFormat { Html, Pdf, Png };

// The format a file name asks for by its suffix, in any case: .pdf, .png, .html or .htm; nullopt for
// any other (or none).
std::optional<PageFormat> pageFormatOfPath(const std::filesystem::path& path);

// Whether this build can write PDF and PNG (a build without the desktop program writes only HTML).
bool canRenderPages();

// Writes the GBK HTML page to `target` in `format`, replacing the file whole. A program without a Qt
// application of its own (lumivo-cli) gets one for the call, on the offscreen platform unless
// QT_QPA_PLATFORM names another: no display is needed. The error says what failed (UTF-8).
WriteResult exportPage(std::string_view gbkHtml, const std::filesystem::path& target, PageFormat format);

}  // namespace lumivo
