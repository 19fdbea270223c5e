// lumivo-cli sound FAMILY GIVEN: how a full name sounds: its pinyin with tone marks, the tone pattern,
// and what speaks against it (a flat sound, a homophone, a character of unfit meaning, a rare character).
// With --batch each "FAMILY GIVEN" line of standard input gives one line: pinyin, tone pattern and the
// notes joined by "；", tab-separated, so that a script can look at many names in one run.
#include <iostream>
#include <sstream>

#include "cli/cli_common.h"
#include "refdata/reference_store.h"
#include "sound/name_sound.h"
#include "sound/sound_data.h"
#include "text/characters.h"
#include "text/name_check.h"

namespace lumivo::cli {
namespace {

struct SoundLines {
    std::string pinyin, pattern;     // UTF-8; the pattern empty when a reading is missing
    std::vector<std::string> notes;  // UTF-8, each as one printed line
};

SoundLines soundLines(ReferenceStore& store, const NameSoundData& data, const std::string& family,
                      const std::string& given) {
    SoundLines lines;
    const std::vector<CharacterSound> sounds = nameSounds(store, data, family, given);
    bool complete = true;
    for (const CharacterSound& c : sounds) {
        lines.pinyin +=
            (lines.pinyin.empty() ? "" : " ") + (c.reading.empty() ? std::string("?") : out(c.reading));
        complete = complete && !c.syllable.plain.empty();
    }
    if (complete) lines.pattern = out(tonePattern(syllablesOf(sounds)));
    for (const SoundNote& note : soundNotes(data, sounds, splitCharacters(family).size()))
        lines.notes.push_back((note.kind == SoundNote::Kind::Warning ? "注意：" : "") + out(note.text));
    return lines;
}

int runBatch(ReferenceStore& store, const NameSoundData& data) {
    int status = kExitOk;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string familyWord, givenWord, extra;
        words >> familyWord >> givenWord >> extra;
        NamePartCheck family = checkNamePartUtf8(familyWord, NamePartKind::Family);
        NamePartCheck given = checkNamePartUtf8(givenWord, NamePartKind::Given);
        // One output line per input line, also for a line that names no usable name: its message
        // stands in the notes' place.
        if (!family.ok() || !given.ok() || !extra.empty()) {
            std::string why = !family.ok()  ? out(family.message)
                              : !given.ok() ? out(given.message)
                                            : std::string("每行应为“姓 名”两项");
            std::cout << "\t\t" << why << "\n";
            status = kExitBadInput;
            continue;
        }
        SoundLines s = soundLines(store, data, family.text, given.text);
        std::string notes;
        for (const std::string& n : s.notes) notes += (notes.empty() ? "" : "；") + n;
        std::cout << s.pinyin << "\t" << s.pattern << "\t" << notes << "\n";
    }
    return status;
}

}  // namespace

int runSound(const Context& context) {
    const auto& a = context.args;
    const bool batch = a.size() == 1 && a[0] == "--batch";
    if (!batch && a.size() != 2)
        return fail("usage: lumivo-cli [--db FILE] sound FAMILY GIVEN | sound --batch");
    std::optional<std::string> family, given;
    if (!batch) {
        family = namePart(a[0], true);
        if (!family) return kExitBadInput;
        given = namePart(a[1], false);
        if (!given) return kExitBadInput;
    }
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;

    const std::shared_ptr<const NameSoundData> shared = NameSoundData::shared(store);
    const NameSoundData& data = *shared;
    if (batch) return runBatch(store, data);
    SoundLines s = soundLines(store, data, *family, *given);
    std::cout << s.pinyin << "\n";
    if (!s.pattern.empty()) std::cout << "平仄：" << s.pattern << "\n";
    for (const std::string& n : s.notes) std::cout << n << "\n";
    return kExitOk;
}

}  // namespace lumivo::cli
