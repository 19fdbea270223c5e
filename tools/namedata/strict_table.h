#pragma once
// The team's strict tables: a line that does not fit stops the build with the file, the line and the
// reason, instead of being counted and left out.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo::namedata {

// Walks a strict team table: the header first, then every record line (fields trimmed) with its
// number; lines starting with "#" and blank lines are skipped. `record` returns the reason a line
// does not fit, or "". On the first fault `error` is "FILE:LINE: reason" and the result false.
bool readStrictTable(std::string_view text, const std::string& file, const std::vector<std::string>& header,
                     const std::function<std::string(const std::vector<std::string>&)>& record,
                     std::string& error);

// The same walk for a headerless table: every record line has `minFields` to `maxFields` fields and
// is padded to `maxFields` (a last field, such as the reason, may be left out).
bool readStrictRecords(std::string_view text, const std::string& file, size_t minFields, size_t maxFields,
                       const std::function<std::string(std::vector<std::string>&)>& record,
                       std::string& error);

}  // namespace lumivo::namedata
