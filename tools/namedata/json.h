#pragma once
// A small JSON reader for the published text packages (poems, word explanations, stroke data).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivo::namedata {

class Json {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;                                   // a string's value (UTF-8)
    std::vector<Json> items;                            // an array's elements
    std::vector<std::pair<std::string, Json>> members;  // an object's members, in file order

    bool isString() const { return type == Type::String; }
    bool isArray() const { return type == Type::Array; }
    bool isObject() const { return type == Type::Object; }
    bool isNumber() const { return type == Type::Number; }

    // The member of an object with this key, or nullptr.
    const Json* find(std::string_view key) const;
    // The text of a string member, or nullptr when it is absent or not a string.
    const std::string* stringMember(std::string_view key) const;
};

// Parses a whole JSON document. On failure returns nullopt and tells where in `error`.
std::optional<Json> parseJson(std::string_view text, std::string& error);

}  // namespace lumivo::namedata
