#pragma once
// The fixed HTML pages the analysis fills in (GBK, CR LF line ends, charset gb2312).
#include <string>

namespace lumivo {

const std::string& nameReportTemplate();
const std::string& characterPageTemplate();
const std::string& surnamePageTemplate();

// Replaces every occurrence of `placeholder` in `page` by `value`, left to right.
void fillPlaceholder(std::string& page, const std::string& placeholder, const std::string& value);

}  // namespace lumivo
