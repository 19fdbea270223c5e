// lumivo-cli sound FAMILY GIVEN: how a full name sounds: its pinyin with tone marks, the tone pattern,
// and what speaks against it (a flat sound, a homophone, a character of unfit meaning, a rare character).
#include <iostream>

#include "cli/cli_common.h"
#include "refdata/reference_store.h"
#include "sound/name_sound.h"
#include "sound/sound_data.h"
#include "text/characters.h"

namespace lumivo::cli {

int runSound(const Context& context) {
    const auto& a = context.args;
    if (a.size() != 2) return fail("usage: lumivo-cli [--db FILE] sound FAMILY GIVEN");
    auto family = namePart(a[0], true);
    if (!family) return kExitBadInput;
    auto given = namePart(a[1], false);
    if (!given) return kExitBadInput;
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;

    const NameSoundData data = NameSoundData::load(store);
    const std::vector<CharacterSound> sounds = nameSounds(store, data, *family, *given);
    const size_t familyCount = splitCharacters(*family).size();
    std::string pinyin;
    bool complete = true;
    for (const CharacterSound& c : sounds) {
        pinyin += (pinyin.empty() ? "" : " ") + (c.reading.empty() ? std::string("?") : out(c.reading));
        complete = complete && !c.syllable.plain.empty();
    }
    std::cout << pinyin << "\n";
    if (complete) std::cout << "平仄：" << out(tonePattern(syllablesOf(sounds))) << "\n";
    for (const CharacterSound& c : sounds) {
        if (c.reading.empty())
            std::cout << "“" << out(c.character) << "”的读音字库中没有收录\n";
        else if (!c.others.empty() || c.surnameReading) {
            std::cout << "“" << out(c.character) << (c.surnameReading ? "”作姓氏读 " : "”是多音字，名字里读 ")
                      << out(c.reading);
            if (!c.others.empty()) {
                std::cout << "，另有";
                for (size_t i = 0; i < c.others.size(); ++i)
                    std::cout << (i ? "、" : " ") << out(c.others[i]);
            }
            std::cout << "\n";
        }
    }
    if (std::string note = flatToneNote(sounds, familyCount); !note.empty()) std::cout << out(note) << "\n";
    for (const std::string& w : nameWarnings(data, sounds, familyCount))
        std::cout << "注意：" << out(w) << "\n";
    for (const CharacterSound& c : sounds)
        if (!data.isCommon(c.character)) std::cout << "“" << out(c.character) << "”是生僻字\n";
    return kExitOk;
}

}  // namespace lumivo::cli
