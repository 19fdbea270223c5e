#pragma once
// The fixed HTML pages the analysis fills in (GBK, CR LF line ends, charset gb2312).
#include <string>

#include "text/placeholder.h"

namespace lumivo {

const std::string& nameReportTemplate();
const std::string& characterPageTemplate();
const std::string& surnamePageTemplate();

}  // namespace lumivo
