/*
 * Gathers everything a name's report needs into one NameAnalysis value. Each character's row is
 * looked up once and turned into a numerology record, and the records are scored. The score's five
 * grid numbers and three-talent key then select texts from the 81-number and 三才 tables. Sources,
 * sounds, sound notes, the rating and, with a birth moment, the chart's needs follow from the same
 * facts. Each helper runs one query and reads the returned row by the schema's column constants.
 */
#include "analysis/name_analysis.h"

#include "analysis/element_note.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "sound/sound_data.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "text/placeholder.h"

namespace lumivo {
namespace {

NumberTexts numberTexts(ReferenceStore& store, int32_t n) {
    const SqlValue key[] = {int64_t{n}};
    const Statement st = store.select("select * from ND_八一灵动数 where Id=?"_gbk, key);
    NumberTexts t;
    t.verdict = st.text(number::kVerdict);
    // The summary carries the third summary column in parentheses; the explanation joins the
    // second summary and four fields under <BR> headings.
    t.summary = st.text(number::kSummary) + "(" + st.text(number::kSummary3) + ")";
    t.explanation = st.text(number::kSummary2) + "<BR>基业:"_gbk + st.text(number::kFoundation) +
                    "<BR>家庭:"_gbk + st.text(number::kFamily) + "<BR>健康:"_gbk + st.text(number::kHealth) +
                    "<BR>含义:"_gbk + st.text(number::kMeaning);
    t.hints = st.text(number::kHints);
    // The hints column separates its points with "|", and each separator becomes an HTML line
    // break.
    fillPlaceholder(t.hints, "|", "<BR>");
    return t;
}

TalentTexts talentTexts(ReferenceStore& store, const std::string& talentKey) {
    const SqlValue key[] = {talentKey};
    const Statement st = store.select("select * from ND_三才配置 where 三才=?"_gbk, key);
    TalentTexts t;
    t.verdict = st.text(talent::kVerdict);
    t.summary = st.text(talent::kSummary);
    static const char* const kPoints[] = {
        "1、总论:",     "<BR>2、性格:", "<BR>3、意志:", "<BR>4、事业:",  "<BR>5、家庭:",  "<BR>6、婚姻:",
        "<BR>7、子女:", "<BR>8、社交:", "<BR>9、精神:", "<BR>10、财运:", "<BR>11、健康:", "<BR>12、老运:"};
    // The twelve headed points read twelve consecutive columns starting at talent::kOverall, so
    // the schema must keep them in this order. The headings are UTF-8 literals converted to GBK.
    for (int i = 0; i < 12; ++i) t.explanation += utf8ToGbk(kPoints[i]) + st.text(talent::kOverall + i);
    t.influences = {st.text(talent::kOnBase), st.text(talent::kOnSuccess), st.text(talent::kOnRelations),
                    st.text(talent::kOnCharacter)};
    return t;
}

}  // namespace

CharRecord numerologyRecord(const CharacterFacts& facts) {
    CharRecord r;
    r.character = facts.text;
    if (facts.row) {
        r.simplifiedStrokes = facts.row->simplifiedStrokes;
        r.traditionalStrokes = facts.row->traditionalStrokes;
        r.element = facts.row->element;
    }
    // A surname form overrides the traditional stroke count from the row. A character with a
    // surname form but no row still gets that count, while its simplified strokes and element keep
    // the record's defaults.
    if (facts.surnameForm) r.traditionalStrokes = facts.surnameForm->strokes;
    return r;
}

NameAnalysis analyseName(ReferenceStore& store, std::string_view familyName, std::string_view givenName,
                         const std::optional<BirthMoment>& birth, std::string_view sex,
                         std::string_view chosenFavour, int32_t citedPoem) {
    NameAnalysis a;
    a.familyName = std::string(familyName);
    a.givenName = std::string(givenName);
    a.birth = birth;
    a.chosenFavour = std::string(chosenFavour);

    CharRecordCache familyRecords, givenRecords;
    for (std::string& c : splitCharacters(familyName)) {
        CharacterFacts& f = a.family.emplace_back();
        f.row = lookupCharacterRow(store, c);
        // Only family-name characters get a surname form, and only given-name characters (below)
        // get an element line.
        f.surnameForm = lookupSurnameForm(store, c);
        // The text is moved only after every lookup has used it.
        f.text = std::move(c);
        familyRecords.add(numerologyRecord(f));
    }
    for (std::string& c : splitCharacters(givenName)) {
        CharacterFacts& f = a.given.emplace_back();
        f.row = lookupCharacterRow(store, c);
        f.elementLine = elementLine(store, c, f.row ? f.row->element : std::string());
        f.text = std::move(c);
        givenRecords.add(numerologyRecord(f));
    }
    // The program's one score, from the same counts the list's score takes.
    a.score = scoreName(familyName, givenName, familyRecords, givenRecords, VerdictTables::load(store));
    const FiveGrids& g = a.score.grids;
    const std::array<int32_t, 5> numbers = {g.tian, g.ren, g.di, g.zong, g.wai};
    // The grid order tian, ren, di, zong, wai matches the order in which the report and the
    // comparison index a.grids.
    for (size_t i = 0; i < numbers.size(); ++i) a.grids[i] = numberTexts(store, numbers[i]);
    a.talents = talentTexts(store, a.score.talentKey);

    // Sources are sought only for a two-character given name. sourcesAsked records that the
    // question was asked even when the store has no poem collections, so the two cases can be told
    // apart.
    if (a.given.size() == 2) {
        a.sourcesAsked = true;
        a.hasCollections = hasPoemCollections(store);
        if (a.hasCollections) a.sources = sourcesOfGivenName(store, givenName, 3, citedPoem);
    }
    // The shared pointer keeps the sound data alive for as long as the reference below is used.
    const std::shared_ptr<const NameSoundData> shared = NameSoundData::shared(store);
    const NameSoundData& data = *shared;
    std::vector<std::string> readingLists;
    // Readings follow the order of a.sounds: family characters first, then given. A character
    // without a row adds an empty reading, so positions stay aligned.
    for (const std::vector<CharacterFacts>* part : {&a.family, &a.given})
        for (const CharacterFacts& c : *part) readingLists.push_back(c.row ? c.row->pinyin2 : std::string());
    a.sounds = nameSounds(data, familyName, givenName, readingLists);
    // The family count tells soundNotes where the given name starts within a.sounds.
    a.soundNotes = soundNotes(data, a.sounds, a.family.size());
    a.rating = NameRater(store, a.familyName, std::string(sex)).rate(givenName);
    if (birth) a.chart = chartNeeds(*birth);
    return a;
}

}  // namespace lumivo
