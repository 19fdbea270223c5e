/*
 * Turns a "HOST[:PORT]" setting into a DictionaryService and builds the page address from it.
 * parseDictionaryService trims blanks, lowercases the text, splits off a trailing port and then
 * checks the host; dictionaryAddress joins host, port and the name, which percentEncode escapes.
 */
#include "pronunciation/dictionary_address.h"

#include <algorithm>
#include <charconv>

namespace lumivo {
namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool validHostName(std::string_view host) {
    if (host.empty()) return false;
    // A bracketed host may hold only lower-case hex digits, colons and dots; lowercasing happens
    // before this check, and "[]" fails the size test.
    if (host.front() == '[')
        return host.size() > 2 && host.back() == ']' &&
               std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
                   return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == ':' || c == '.';
               });
    if (host.front() == '.' || host.front() == '-') return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return isAsciiAlnum(c) || c == '.' || c == '-'; });
}

}  // namespace

std::optional<DictionaryService> parseDictionaryService(std::string_view setting) {
    size_t first = setting.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    setting = setting.substr(first, setting.find_last_not_of(" \t") - first + 1);

    DictionaryService service;
    std::string lower(setting);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // The port is what follows the last colon, unless that colon lies inside an IPv6 address.
    size_t colon = lower.rfind(':');
    // "[::1]:8080" has its last colon after the ']', so the port is 8080; in "[::1]" the last
    // colon comes before ']', so there is no port.
    if (colon != std::string::npos && lower.find(']', colon) == std::string::npos) {
        std::string_view digits = std::string_view(lower).substr(colon + 1);
        int port = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // "host:" (no digits), "host:80x" (trailing text), an overflowing number and a port of 0
        // all fail here.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 1 ||
            port > 65535)
            return std::nullopt;
        service.port = port;
        lower.erase(colon);
    }
    if (!validHostName(lower)) return std::nullopt;
    service.host = std::move(lower);
    return service;
}

std::string percentEncode(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : bytes) {
        if (isAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            unsigned char b = static_cast<unsigned char>(c);
            encoded += '%';
            // The byte is split into two hex digits: a blank, 0x20, becomes "%20".
            encoded += kHex[b >> 4];
            encoded += kHex[b & 0x0f];
        }
    }
    return encoded;
}

std::string dictionaryAddress(const DictionaryService& service, std::string_view name) {
    std::string address = "http://" + service.host;
    // Port 0 means no port was given, so HTTP's default applies and none is written.
    if (service.port != 0) address += ":" + std::to_string(service.port);
    return address + "/s?wd=" + percentEncode(name);
}

}  // namespace lumivo
