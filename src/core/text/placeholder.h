#pragma once
// Filling the marks of a fixed text: pages, templates, article bodies.
#include <string>
#include <utility>
#include <vector>

namespace lumivo {

// Replaces every occurrence of `placeholder` in `page` by `value`, left to right; the inserted values
// are never searched again.
void fillPlaceholder(std::string& page, const std::string& placeholder, const std::string& value);

// The page with every mark of `marks` (a mark and its value) replaced by its value, in one pass from
// left to right: a value is never searched for marks, so a typed text that looks like one stays as it
// is. Where two marks begin at the same place the first given wins.
std::string fillPlaceholders(const std::string& page,
                             const std::vector<std::pair<std::string, std::string>>& marks);

}  // namespace lumivo
