#pragma once
// The simplified standard writes 于 for the preposition 於 and 征 for 徵 "to summon", and OpenCC
// converts every 於 and 徵 so. Two uses keep their own character: the interjection 於 (wū: 於穆清庙,
// 於乎, 於皇) and 徵 (zhǐ), the fourth note of the scale (宫商角徵羽, 宫徵).
#include <string>
#include <string_view>

namespace lumivo::namedata {

// `converted` is the simplified conversion of `original` (both UTF-8). Where `original` has 於 as an
// interjection or 徵 as the note and `converted` has 于 or 征 at the same place, the place gets the
// original character back. Texts of different lengths are left alone. Returns the number of places.
size_t keepInterjectionAndNote(std::string_view original, std::string& converted);

// 诗经's 雅 and 颂 as published already write the interjection as 于 (于穆清庙); puts 於 back where a
// clause begins with it before the words it praises with. Returns the number of places.
size_t restoreOdeInterjections(std::string& text);

}  // namespace lumivo::namedata
