#pragma once
// The address of the dictionary service's page about an English name.
#include <optional>
#include <string>
#include <string_view>

namespace lumivo {

// The service as the setting names it: "HOST" or "HOST:PORT".
struct DictionaryService {
    std::string host;  // lower case; a bracketed IPv6 address keeps its brackets
    int port = 0;      // 0 when the setting gives none (HTTP's own 80)
};

// Reads a "HOST[:PORT]" setting; surrounding blanks are ignored. nullopt for an empty text, a host
// with characters no host name has, or a port outside 1..65535.
std::optional<DictionaryService> parseDictionaryService(std::string_view setting);

// Every byte except the letters, digits and "-._~" as %XX. A blank inside a request target would
// make the request invalid, so the name cannot go into the address as it is listed.
std::string percentEncode(std::string_view bytes);

// "http://HOST[:PORT]/s?wd=" + the name's bytes, percent-encoded.
std::string dictionaryAddress(const DictionaryService& service, std::string_view name);

}  // namespace lumivo
