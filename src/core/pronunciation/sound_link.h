#pragma once
// The spoken form's address inside the dictionary service's page about a name.
#include <string>
#include <string_view>

namespace lumivo {

// The page text: the body read as UTF-8 up to its first NUL and turned into GBK. A character GBK
// lacks, and a byte that is no part of a UTF-8 character, become "?", so one stray byte does not
// cost the whole page.
std::string dictionaryPageText(std::string_view body);

// The sound address in the page text: the piece after the first "<a href="#" url="" up to the next
// one (or to the end), cut before its first ".mp3", with ".mp3" appended. "" when the marker is absent.
std::string soundAddressInText(std::string_view pageText);

// Both steps on a fetched body.
std::string soundAddressInPage(std::string_view body);

}  // namespace lumivo
