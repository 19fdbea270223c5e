#pragma once
// Filling the marks of a fixed text: pages, templates, article bodies.
#include <string>

namespace lumivo {

// Replaces every occurrence of `placeholder` in `page` by `value`, left to right; the inserted values
// are never searched again.
void fillPlaceholder(std::string& page, const std::string& placeholder, const std::string& value);

}  // namespace lumivo
