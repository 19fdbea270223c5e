#pragma once
// What kind of entry a source word is, beyond whether its senses are sound: a term of a trade or a
// science, an encyclopedia entry (a place, a person, an opera), or a word whose first sense is an old
// usage. Such entries may be right and still not the words a parent looks for under a character, so
// they stand after the everyday words.
#include <string_view>

namespace lumivo::namedata {

enum class EntryKind { Everyday, Term, Obsolete };

// `meaning` is the source's raw meaning, its first sense first; `firstSense` that first sense alone.
// `inEverydayUse` marks a word modern text uses often: its long handbook sense does not make it a term
// (战争, 战斗).
EntryKind entryKind(std::u32string_view meaning, std::u32string_view firstSense, bool inEverydayUse = false);

}  // namespace lumivo::namedata
