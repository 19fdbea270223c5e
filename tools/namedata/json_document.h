#pragma once
// The JSON documents of the published text packages (poems, word explanations, stroke data), read
// with nlohmann-json. Objects keep their members in file order: the word explanations break ties
// by it.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace lumivo::namedata {

using Json = nlohmann::ordered_json;

// Parses a whole document. On failure returns nullopt and tells where in `error`; no exception
// leaves this function.
std::optional<Json> parseJson(std::string_view text, std::string& error);

// The text of a string member of an object, or nullptr when it is absent or not a string.
const std::string* stringMember(const Json& object, const char* key);

}  // namespace lumivo::namedata
