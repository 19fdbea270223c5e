/*
 * Works out how a full name sounds and then what the program says about it. nameSounds cuts the
 * family name and the given name into characters and gives each one a reading list, taken either
 * from the store's rows or from the caller. characterSound then picks one reading per character,
 * and a surname reading from NameSoundData wins for the family characters. The result lists the
 * family characters first, so flatToneNote, nameWarnings and soundNotes take familyCount to tell
 * family positions from given-name positions. soundNotes puts reading notes, the flat note,
 * warnings and rare or hard-to-type notes together, in that order.
 */
#include "sound/name_sound.h"

#include <algorithm>

#include "refdata/character_rows.h"
#include "refdata/reference_store.h"
#include "sound/sound_data.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {

// Every reading in the list except the chosen one goes into others. Example: list "lè,yuè,yào"
// with nothing chosen gives reading lè and others yuè, yào.
CharacterSound characterSound(std::string character, std::string_view readingList, std::string_view chosen) {
    CharacterSound c;
    c.character = std::move(character);
    std::vector<std::string> readings = splitReadings(readingList);
    if (!chosen.empty()) {
        c.surnameReading = true;
        c.reading = std::string(chosen);
    } else if (!readings.empty()) {
        c.reading = readings.front();
    }
    // With no reading the syllable keeps its default of empty plain and tone 0, which the later
    // checks read as "no reading".
    if (c.reading.empty()) return c;
    // A reading that does not parse also leaves plain empty, so it counts as no reading in the
    // tone checks.
    if (auto s = parseMarkedSyllable(c.reading)) c.syllable = *s;
    for (const std::string& r : readings) {
        // A surname reading that also appears in the list is skipped here, so it is never listed
        // among the others.
        if (r == c.reading) continue;
        // 子 zǐ and its neutral form zi are one reading to a parent.
        auto s = parseMarkedSyllable(r);
        // Only a tone-0 form with the same letters is dropped; a different toned form such as zì
        // stays.
        if (s && s->tone == 0 && s->plain == c.syllable.plain) continue;
        c.others.push_back(r);
    }
    return c;
}

// Each character gets one list, in order, and a character without a row gets an empty one, so list
// i still belongs to character i.
std::vector<CharacterSound> nameSounds(ReferenceStore& store, const NameSoundData& data,
                                       std::string_view familyName, std::string_view givenName) {
    std::vector<std::string> readingLists;
    for (std::string_view part : {familyName, givenName})
        for (const std::string& c : splitCharacters(part)) {
            std::optional<CharacterRow> row = lookupCharacterRow(store, c);
            readingLists.push_back(row ? row->pinyin2 : std::string());
        }
    return nameSounds(data, familyName, givenName, readingLists);
}

// Surname readings apply only when there is exactly one per family character. For example, 万俟 with
// "mò qí" gives two readings for two characters; on a mismatch none is used and the character
// lists decide.
std::vector<CharacterSound> nameSounds(const NameSoundData& data, std::string_view familyName,
                                       std::string_view givenName,
                                       const std::vector<std::string>& readingLists) {
    std::vector<CharacterSound> out;
    const std::vector<std::string> family = splitCharacters(familyName);
    const std::vector<std::string> surnameReadings = data.surnameReadings(familyName);
    // An index past the end of readingLists gives an empty list, which means the character has no
    // reading.
    auto readingsOf = [&](size_t i) { return i < readingLists.size() ? readingLists[i] : std::string(); };
    for (size_t i = 0; i < family.size(); ++i) {
        const std::string_view chosen = surnameReadings.size() == family.size()
                                            ? std::string_view(surnameReadings[i])
                                            : std::string_view();
        out.push_back(characterSound(family[i], readingsOf(i), chosen));
    }
    for (const std::string& c : splitCharacters(givenName))
        out.push_back(characterSound(c, readingsOf(out.size())));
    return out;
}

std::vector<Syllable> syllablesOf(const std::vector<CharacterSound>& sounds) {
    std::vector<Syllable> out;
    out.reserve(sounds.size());
    for (const CharacterSound& c : sounds) out.push_back(c.syllable);
    return out;
}

std::string flatToneNote(const std::vector<CharacterSound>& sounds, size_t familyCount) {
    // rhymes is only called by flatnessOf after it has checked 0 < familyCount < count, so
    // sounds[familyCount - 1] is always in range.
    auto tone = [&](size_t i) { return sounds[i].syllable.plain.empty() ? 0 : sounds[i].syllable.tone; };
    auto rhymes = [&](size_t i) {
        // 王 wáng and 长 cháng rhyme, but their finals (uang, ang) are not the same.
        return syllableFinal(sounds[i].syllable.plain) ==
               syllableFinal(sounds[familyCount - 1].syllable.plain);
    };
    const Flatness flat = flatnessOf(sounds.size(), familyCount, tone, rhymes);
    if (flat.kind == Flatness::Kind::OneTone) {
        // OneTone needs every tone to be nonzero, so the index here is 1 to 4.
        static const char* const kTones[] = {"", "一", "二", "三", "四"};
        return "全名各字都读第"_gbk + utf8ToGbk(kTones[sounds.front().syllable.tone]) +
               "声，读来平直，少了起伏"_gbk;
    }
    if (flat.kind == Flatness::Kind::None) return {};
    const CharacterSound& last = sounds[familyCount - 1];
    const CharacterSound& g = sounds[flat.echo];
    // The wording depends on standardFinal. wáng after 常 cháng: syllableFinal gives ang for both,
    // so they rhyme, but standardFinal gives uang and ang, so the second wording is used.
    return "名字中的“"_gbk + g.character + "”与姓氏“"_gbk + last.character + "”"_gbk +
           (standardFinal(g.syllable.plain) == standardFinal(last.syllable.plain) ? "韵母相同"_gbk
                                                                                  : "同押一韵"_gbk) +
           "、声调相同，连读时声音重复，不够响亮。"_gbk;
}

std::vector<std::string> nameWarnings(const NameSoundData& data, const std::vector<CharacterSound>& sounds,
                                      size_t familyCount) {
    std::vector<std::string> out;
    // Homophone texts are deduplicated by a linear search, and the first-seen order is kept.
    for (const HomophoneHit& hit : data.homophones().match(syllablesOf(sounds))) {
        std::string text = homophoneWarning(*hit.entry);
        bool seen = false;
        for (const std::string& w : out) seen = seen || w == text;
        if (!seen) out.push_back(std::move(text));
    }
    // Only given-name characters are checked here, with no deduplication, so a repeated unfit
    // character gives its warning once per occurrence.
    for (size_t i = familyCount; i < sounds.size(); ++i)
        if (const std::string* kind = data.unfitKind(sounds[i].character))
            out.push_back(unfitWarning(sounds[i].character, *kind));
    return out;
}

std::string unfitWarning(const std::string& character, const std::string& kind) {
    return "“"_gbk + character + "”字义不佳（"_gbk + kind + "）"_gbk;
}

std::vector<SoundNote> soundNotes(const NameSoundData& data, const std::vector<CharacterSound>& sounds,
                                  size_t familyCount) {
    std::vector<SoundNote> out;
    auto quoted = [](const std::string& c) { return "“"_gbk + c + "”"_gbk; };
    for (size_t i = 0; i < sounds.size(); ++i) {
        const CharacterSound& c = sounds[i];
        // A character with no reading gets this note whether it belongs to the family name or the
        // given name.
        if (c.reading.empty()) {
            out.push_back({SoundNote::Kind::Reading, quoted(c.character) + "的读音字库中没有收录"_gbk});
            continue;
        }
        // A family knows how its name is said: its characters are spoken of only where a surname
        // reads otherwise than the character usually does (单 shàn).
        const bool family = i < familyCount;
        // A given-name character is noted only when it has other readings.
        if (family ? !c.surnameReading : c.others.empty()) continue;
        std::string text = quoted(c.character) +
                           (c.surnameReading ? "作姓氏读 "_gbk : "是多音字，名字里读 "_gbk) + c.reading;
        if (!c.others.empty()) {
            text += "，另有 "_gbk;
            // This inner i hides the outer one. The separator goes before every reading except the
            // first.
            for (size_t i = 0; i < c.others.size(); ++i) text += (i ? "、"_gbk : "") + c.others[i];
            text += " 等读音"_gbk;
        }
        out.push_back({SoundNote::Kind::Reading, std::move(text)});
    }
    if (std::string note = flatToneNote(sounds, familyCount); !note.empty())
        out.push_back({SoundNote::Kind::Flat, std::move(note)});
    // Without the data, the reading notes and the flat note still come first, and one DataLacking
    // note closes the list.
    if (!data.available()) {
        out.push_back({SoundNote::Kind::DataLacking,
                       "这个参考数据文件里没有谐音、字义、姓氏读音和生僻字的资料，这几项无法检查"_gbk});
        return out;
    }
    for (std::string& w : nameWarnings(data, sounds, familyCount))
        out.push_back({SoundNote::Kind::Warning, std::move(w)});
    // The family name is the family's own: only the given name's characters are judged, each once.
    std::vector<std::string> seen;
    for (size_t i = familyCount; i < sounds.size(); ++i) {
        const std::string& c = sounds[i].character;
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        seen.push_back(c);
        // isRare is asked first, so a rare character never also gets the hard-to-type note.
        if (data.isRare(c))
            out.push_back(
                {SoundNote::Kind::Rare,
                 quoted(c) + "是生僻字，不在《通用规范汉字表》的8105字之内，输入和认读都比较难"_gbk});
        else if (data.isHardToType(c))
            out.push_back({SoundNote::Kind::HardToType,
                           quoted(c) + "是规范字，但一些较老的电脑系统和输入法打不出来"_gbk});
    }
    return out;
}

std::string joinWarnings(const std::vector<std::string>& warnings) {
    std::string text;
    // The separator is added only once the text is non-empty. An empty first warning therefore
    // leaves the next one without a leading separator.
    for (const std::string& w : warnings) text += (text.empty() ? "" : "；"_gbk) + w;
    return text;
}

}  // namespace lumivo
