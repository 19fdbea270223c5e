/*
 * Wraps nlohmann parsing so that callers get an optional and an error text instead of a caught
 * exception, and looks up string members of an ordered object without throwing.
 */
#include "json_document.h"

namespace lumivo::namedata {

std::optional<Json> parseJson(std::string_view text, std::string& error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

const std::string* stringMember(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace lumivo::namedata
