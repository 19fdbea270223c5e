#pragma once
// Whether one sense of a word can be shown as it is. The checks are strict on purpose: a sense that
// may have been damaged is left out rather than mended, since a wrong sense reads worse than a
// missing one.
#include <cstddef>
#include <string>
#include <string_view>

namespace lumivo::namedata {

// The longest sense shown, in characters; a longer one keeps its first whole sentences.
inline constexpr size_t kMaxSenseChars = 60;

// "" when `sense` (one sense, numbering removed) reads as a whole, modern sense of `word`; otherwise
// the reason it does not, in a few words. The length is left to the caller: a long source sense is
// checked whole, then cut at a sentence end.
std::string unsoundSense(std::u32string_view word, std::u32string_view sense);

}  // namespace lumivo::namedata
