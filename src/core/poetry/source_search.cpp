#include "poetry/source_search.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>

#include "generation/builtin_lists.h"
#include "numerology/char_record.h"
#include "numerology/verdicts.h"
#include "poetry/poem_line_screen.h"
#include "rating/name_rating.h"
#include "rating/rating_data.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "sound/homophones.h"
#include "sound/sound_data.h"
#include "sound/syllable.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// The words that carry the grammar of a classical line (之, 兮, 其, 而 ...), its pronouns, copulas and
// question words (予, 朕, 维, 为, 斯, 何, 如), the particle 言 of the odes (驾言, 静言思之), the
// auxiliaries 能, 可 and 克 (克明克类, 克定厥家: "able to"), the adverbs 同, 多 and 久 (同梦, 多端, 久留),
// the verb 有, the 今 of time (今朝, 今春), the 将 of what is about to be (and of the odes' 将, "pray",
// read qiāng: 将伯助予), the words of place and size (上, 中, 西, 大, 小) and its numerals. Some stand on the
// given-name lists for names that use them in their own way, but a pair taken from a line around them reads
// as a torn piece of a sentence (之子, 人兮, 予又, 然为, 言行, 能御, 留有, 庭上, 朝西, 何如), so such a pair
// is a name only where the classic names hold it (维哲, 予怀, 如玉). So is a pair with 人, which makes a noun
// of a person (古人, 仁人, 文人).
constexpr const char* kGrammarUtf8 =
    "之乎者也兮矣焉哉而其所则夫乃与弗未莫无彼吾汝尔于曰且不匪胡曷此是我又"
    "予余朕维惟为斯旃时然以云亦或若俾聿载爰伊何如言能可克同多久有今将人马"
    "上下中内外东西南北大小"
    "一二三四五六七八九十百千万两";

// The last characters of a noun of the landscape: a landform, a stretch of ground, a wood, a spring
// or a stream (溪, 涧, 潭, 浦) and its banks (水滨, 江畔), a garden, a town or a province, a quarter of the
// sky (朔方), a road, a tower, a palace and its halls, courts and gates (丰草, 平林, 寒泉, 景山, 原野, 石城,
// 平路, 溪水, 益州, 高阁, 宫庭). Such a pair is a place or a thing of the scene the line paints, not a
// quality a child is wished, so it is a name only where the classic names hold it (清泉, 翠林). 峰, 川 and 泽
// are left out: in names they stand for height, breadth and grace (晓峰, 百川, 润泽).
constexpr const char* kLandscapeUtf8 =
    "山林泉草原野谷丘陵岭石城田园圃苑池洲渚岸滩滨畔涯冈阜坡路水溪涧潭浦州台阁楼方宫殿庭堂室门";

// The last characters of a noun of time (吉日, 本朝, 孟夏), of a thing of the sky or the weather (辰星,
// 甘雨, 天火, 天寒, 冷霜, 迅风), of goods and craft (素丝, 爵禄, 登舟), of the face (双眉) and of a person
// or a rank (士子, 黎民, 雷公, 诸侯, 明君, 良朋): the pair names a day, a thing or somebody, so it is a
// name only where the classic names hold it (凯风, 清风). 月 and 云 are left out: in names they stand for
// brightness and height (如月, 青云).
constexpr const char* kThingsUtf8 =
    "日辰朝夕夜岁年春夏秋冬星雨火雷电寒霜风丝帛禄钱财舟眉子士民公王君臣夫妇父母兄弟宾客侯朋";

// The first characters of a plain noun of the seasons, the weather and the waters (春兰, 秋风, 雨雪,
// 寒云, 水滨, 泉流): the pair is a thing or a time of the scene, and in the odes 雨 before 雪 is a verb
// read yù, "to snow". Such a pair is a name only where the classic names hold it and it is no word of
// everyday speech (雨婷, 秋菊; not 秋风, 春兰, 雨雪, which the classic names hold as well). 雪 is left out:
// in names it stands for purity (雪静, 映雪).
constexpr const char* kNatureFirstUtf8 = "春夏秋冬雨霜露寒水泉";

// The words of the throne (玉玺, 御宇, 诏书, 宸居): a pair with one is a thing of the court, a name only
// where the classic names hold it.
constexpr const char* kCourtUtf8 = "玺御诏宸";

// The colours: a colour before a plant, an animal or a thing (绿竹, 玄鹤, 素丝) names the thing, a noun
// of the line and no name, whatever the classic names hold.
constexpr const char* kColoursUtf8 = "素绿玄白青赤红朱丹黄紫碧翠苍黑乌缁";

// A pair right after a negation or with one between (不可以茹 gives no 可茹, 不长夏以革 no 长夏, 言而不信 no
// 言信) says the opposite of what the
// name would, and a clause with a question word (何所冬暖) asks rather than praises: neither gives a name.
// 匪 and 非 negate in the odes as 不 does (匪安匪舒, "neither idle nor at ease").
constexpr const char* kNegationsUtf8 = "不弗莫无毋勿匪非";
constexpr const char* kQuestionWordsUtf8 = "何胡曷孰谁奚";

// A word whose weight in the word list reaches this is a word of everyday speech (正直, 深思, 梧桐, 凤凰):
// a given name only where the classic names hold it. Good names of the old books weigh less (淑慎 554,
// 光耀 633, 子衿 362); at 700 the rule would strike 76 of the 2,878 boys' and 49 of the 2,091 girls'
// classic names (文明, 清风, 如玉), which their evidence keeps. A doubling is held by the doubling rule
// instead: 菁菁 and 依依 are common in print as the words of the odes themselves.
constexpr int64_t kEverydayWordWeight = 700;

// The radicals of plants and of animals, as the character table gives them. Two plant characters make
// the name of a plant or its wood (桐梓, 梧桐, 桑梓, 楠木), and an animal character after another names
// the animal (白鹿, 玄鹤, 龙驹): a thing of the line, not a quality wished for a child, so such a pair is a
// name only where the classic names hold it. 鸣 is the bird's call, a verb (鹤鸣, 和鸣), and is left out;
// 隹 and 羊 are left out too: they head 雅, 集, 群 and 美 far more often than an animal.
constexpr const char* kPlantRadicalsUtf8 = "木艹竹";
constexpr const char* kAnimalRadicalsUtf8 = "鸟鹿马鱼虫犭犬豸";
// Birds whose radical is not a bird's (雁 and 雀 under 隹, 燕 under 灬), and the leaf, a plant's part
// whose radical is not a plant's (桑叶).
constexpr const char* kBirdsUtf8 = "雁雀雉燕";
constexpr const char* kLeafUtf8 = "叶";

// How many of the first screen's names may share a first character, come from one poem, or be
// doubled (a doubling reads as a pet name: a few offer the choice, ten read as a list of nicknames).
constexpr size_t kMostOnOneFirst = 2;
constexpr size_t kMostFromOnePoem = 3;
constexpr size_t kMostDoubled = 5;

constexpr size_t kPoemsPerStep = 64;
constexpr size_t kNamesPerStep = 4096;

// The two bytes of a GBK character as one number; -1 for a one-byte character.
int characterKey(std::string_view text, size_t pos, size_t length) {
    if (length != 2) return -1;
    return static_cast<unsigned char>(text[pos]) << 8 | static_cast<unsigned char>(text[pos + 1]);
}

// The grammar words of kGrammarUtf8, by character key.
std::vector<bool> grammarKeys() {
    std::vector<bool> grammar(65536, false);
    for (const std::string& c : splitCharacters(utf8ToGbk(kGrammarUtf8)))
        grammar[static_cast<size_t>(characterKey(c, 0, c.size()))] = true;
    return grammar;
}

// The keys of 而, 既 and 且.
const int kEr = characterKey("而"_gbk, 0, 2);
const int kJi = characterKey("既"_gbk, 0, 2);
const int kQie = characterKey("且"_gbk, 0, 2);

// Bits of clauseMarks(): a negation, a question word.
constexpr uint8_t kNegation = 1, kQuestion = 2;

const std::vector<uint8_t>& clauseMarks() {
    static const std::vector<uint8_t> marks = [] {
        std::vector<uint8_t> m(65536, 0);
        for (const std::string& c : splitCharacters(utf8ToGbk(kNegationsUtf8)))
            m[static_cast<size_t>(characterKey(c, 0, c.size()))] |= kNegation;
        for (const std::string& c : splitCharacters(utf8ToGbk(kQuestionWordsUtf8)))
            m[static_cast<size_t>(characterKey(c, 0, c.size()))] |= kQuestion;
        return m;
    }();
    return marks;
}

// Full-width punctuation and symbols (lead bytes A1 to A9) end a clause as ASCII does (，。；！？、
// and the quotation marks and colons of 论语 alike); every other two-byte character is a character of
// the clause.
bool isLineCharacter(std::string_view text, size_t pos, size_t length) {
    if (length != 2) return false;
    const auto lead = static_cast<unsigned char>(text[pos]);
    return lead >= 0x81 && (lead < 0xA1 || lead > 0xA9);
}

// Calls line(start, end) for every clause of a poem's text, in order.
template <typename Line>
void forEachLine(std::string_view content, Line&& line) {
    size_t start = 0, pos = 0;
    while (pos < content.size()) {
        const size_t n = characterLength(content, pos);
        if (!isLineCharacter(content, pos, n)) {
            if (pos > start) line(start, pos);
            start = pos + n;
        }
        pos += n;
    }
    if (pos > start) line(start, pos);
}

struct PoemRow {
    int32_t id = 0;
    std::string title, poet, content;  // GBK
};

// The poems of both tables whose Ids lie in [first, last], by Id: the books read for names only take
// Ids after every poem's.
constexpr const char* kPoemsBetweenUtf8 =
    "select Id, 标题, 作者, 内容 from ND_全唐诗 where Id between ?1 and ?2 union all "
    "select Id, 标题, 作者, 内容 from ND_诗集篇 where Id between ?1 and ?2 order by Id";

// The runs of poem Ids of one collection (not 全部).
std::vector<std::pair<int32_t, int32_t>> idRuns(ReferenceStore& store, PoemCollection collection) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    const SqlValue key[] = {collectionName(collection)};
    store.forEachRow("select * from ND_诗集 where 诗集=? order by 首篇Id"_gbk, key, [&](const Statement& st) {
        runs.emplace_back(st.integer(collection::kFirstPoem), st.integer(collection::kLastPoem));
    });
    return runs;
}

// The query of kPoemsBetweenUtf8 for this data file: one from before the books were read has the
// poems' table alone.
const std::string& poemsBetween(ReferenceStore& store) {
    static const std::string both = utf8ToGbk(kPoemsBetweenUtf8);
    static const std::string poemsOnly =
        "select Id, 标题, 作者, 内容 from ND_全唐诗 where Id between ?1 and ?2 order by Id"_gbk;
    return hasReferenceTable(store, "ND_诗集篇"_gbk) ? both : poemsOnly;
}

bool loadPoems(ReferenceStore& store, PoemCollection collection, const KeepGoing& keepGoing,
               std::vector<PoemRow>& poems) {
    const std::string& query = poemsBetween(store);
    for (const auto& [first, last] : idRuns(store, collection)) {
        const SqlValue range[] = {int64_t{first}, int64_t{last}};
        bool stopped = false;
        for (Statement st = store.select(query, range); st.hasRow() && !stopped; st.next()) {
            poems.push_back({st.integer(0), st.text(1), st.text(2), st.text(3)});
            stopped = poems.size() % kPoemsPerStep == 0 && keepGoing && !keepGoing();
        }
        if (stopped) return false;
    }
    return true;
}

// The characters a name of one sex may take from a line, each with its record: those of the sex's
// given-name list and classic names that the character table knows, without the unfit ones and those
// the name rating calls doubtful (慎) of a kind that alone sinks a name. Grammar words and characters
// only the classic names hold need the classic names' evidence for the pair; the other doubtful ones
// (福 好: flat or dated) stand only in a word of the classics the team's table names (景福, 静好).
struct NameWorthy {
    std::vector<std::string> chars;  // GBK, in list order
    std::vector<uint16_t> codes;     // the GBK code of each
    std::vector<bool> needsEvidence;
    std::vector<bool> doubtful;     // 慎 in the name rating: only in a word of the classics
    std::vector<bool> classicChar;  // among the sex's classic characters
    std::vector<bool> landscape;    // ends a noun of the landscape (山, 林, 泉)
    std::vector<bool> plant;        // written with a plant's radical (桐, 梓, 芷)
    std::vector<bool> animal;       // ends the name of an animal (鹿, 鹤, 驹)
    std::vector<bool> thing;        // ends a noun of time, of the sky or of goods (日, 星, 丝)
    std::vector<bool> colour;       // a colour (素, 绿, 玄)
    std::vector<bool> natureFirst;  // begins a noun of the seasons, the weather or the waters (秋, 雨, 水)
    std::vector<int16_t> indexOf;   // character key -> index in chars, or kNotWorthy
    std::vector<bool> grammarKey;   // character key -> a grammar word (之, 以, 兮), worthy or not
    CharRecordCache cache;          // the records of chars, and the family's
};

constexpr int16_t kNotWorthy = -1;

NameWorthy nameWorthy(ReferenceStore& store, std::string_view sex, const RatingData& rating) {
    const bool female = sex == "女"_gbk;
    const std::shared_ptr<const NameSoundData> sound = NameSoundData::shared(store);
    NameWorthy w;
    w.indexOf.assign(65536, kNotWorthy);
    std::vector<bool> grammar = grammarKeys(), classic(65536, false), otherClassic(65536, false),
                      landscape(65536, false);
    w.grammarKey = grammar;
    std::vector<bool> plant(65536, false), animal(65536, false);
    auto byRadical = [&](const char* radicalsUtf8, std::vector<bool>& marks) {
        for (const std::string& radical : splitCharacters(utf8ToGbk(radicalsUtf8))) {
            const SqlValue key[] = {radical};
            store.forEachRow("select 汉字 from ND_CNWord where 部首 = ?"_gbk, key, [&](const Statement& st) {
                const std::string c = st.text(0);
                if (c.size() == 2) marks[static_cast<size_t>(characterKey(c, 0, 2))] = true;
            });
        }
    };
    byRadical(kPlantRadicalsUtf8, plant);
    byRadical(kAnimalRadicalsUtf8, animal);
    animal[static_cast<size_t>(characterKey("鸣"_gbk, 0, 2))] = false;
    std::vector<bool> thing(65536, false), colour(65536, false), natureFirst(65536, false),
        court(65536, false);
    auto mark = [](const char* charactersUtf8, std::vector<bool>& marks) {
        for (const std::string& c : splitCharacters(utf8ToGbk(charactersUtf8)))
            marks[static_cast<size_t>(characterKey(c, 0, c.size()))] = true;
    };
    mark(kBirdsUtf8, animal);
    mark(kLeafUtf8, plant);
    mark(kLandscapeUtf8, landscape);
    mark(kThingsUtf8, thing);
    mark(kColoursUtf8, colour);
    mark(kNatureFirstUtf8, natureFirst);
    mark(kCourtUtf8, court);
    for (const std::string& c : splitCharacters(
             builtinList(female ? BuiltinList::ClassicFemaleChars : BuiltinList::ClassicMaleChars)))
        if (c.size() == 2) classic[static_cast<size_t>(characterKey(c, 0, 2))] = true;
    // A boy's name takes a character of the girls' classic characters that neither the boys' classic
    // characters nor any boy's classic name holds (芳, 素, 黛, 婵: 75 characters of his lists) only where
    // the boys' classic names hold the pair: 芳华 and 素荣 are girls' names.
    if (!female) {
        for (const std::string& c : splitCharacters(builtinList(BuiltinList::ClassicFemaleChars)))
            if (c.size() == 2) otherClassic[static_cast<size_t>(characterKey(c, 0, 2))] = true;
        for (const std::string& name : splitAtCommas(builtinList(BuiltinList::ClassicMaleNames)))
            for (const std::string& c : splitCharacters(name))
                if (c.size() == 2) otherClassic[static_cast<size_t>(characterKey(c, 0, 2))] = false;
    }
    auto add = [&](const std::string& c, bool onlyByEvidence) {
        const int key = characterKey(c, 0, c.size());
        if (key < 0 || w.indexOf[static_cast<size_t>(key)] != kNotWorthy) return;
        const bool doubtful = rating.grade(static_cast<uint16_t>(key)) == CharGrade::Doubtful;
        if (sound->unfitKind(c) != nullptr || (doubtful && rating.sinksAName(static_cast<uint16_t>(key))))
            return;
        CharRecord r = lookupCharRecord(store, c);
        if (!usable(r)) return;
        w.indexOf[static_cast<size_t>(key)] = static_cast<int16_t>(w.chars.size());
        w.chars.push_back(c);
        w.codes.push_back(static_cast<uint16_t>(key));
        const auto k = static_cast<size_t>(key);
        w.needsEvidence.push_back(onlyByEvidence || grammar[k] || court[k] ||
                                  (otherClassic[k] && !classic[k]));
        w.doubtful.push_back(doubtful);
        w.classicChar.push_back(classic[k]);
        w.landscape.push_back(landscape[k]);
        w.plant.push_back(plant[k]);
        w.animal.push_back(animal[k]);
        w.thing.push_back(thing[k]);
        w.colour.push_back(colour[k]);
        w.natureFirst.push_back(natureFirst[k]);
        w.cache.add(std::move(r));
    };
    for (const std::string& c : splitCharacters(givenNameChars(sex))) add(c, false);
    for (const std::string& name :
         splitAtCommas(builtinList(female ? BuiltinList::ClassicFemaleNames : BuiltinList::ClassicMaleNames)))
        for (const std::string& c : splitCharacters(name)) add(c, true);
    return w;
}

// Whether the character at `pos` of the line [start, end) stands beside its double (伐木丁丁, 万舞洋洋):
// such a character is one word with its double and makes no pair with a neighbour (木丁, 舞洋).
bool inDoubling(std::string_view line, size_t start, size_t end, size_t pos) {
    const int key = characterKey(line, pos, 2);
    return (pos >= start + 2 && characterKey(line, pos - 2, 2) == key) ||
           (pos + 4 <= end && characterKey(line, pos + 2, 2) == key);
}

// Whether the clause goes on from the pair ending at j to deny it with 而 and a negation (兰芷变而不芳,
// 贤良蔽而不群, 莽洋洋而无极): it says that the pair fails.
bool deniedAfter(const std::vector<int>& keys, size_t j) {
    const std::vector<uint8_t>& marks = clauseMarks();
    for (size_t k = j + 1; k + 1 < keys.size(); ++k)
        if (keys[k] == kEr && keys[k + 1] >= 0 && (marks[static_cast<size_t>(keys[k + 1])] & kNegation))
            return true;
    return false;
}

// Whether the characters at i and j (i < j) of a clause's character keys are torn from the words
// around them: a character that makes a word of `words` with a neighbour outside the pair belongs to
// that word (河水清 gives no 水清, 志浩荡而伤怀 no 志浩, 南指月与列星 no 月星), and characters apart read as
// one phrase only when one particle sets them side by side (以雅以南; 轩冕诚可慕 gives no 轩诚, 杰出云孙 no
// 杰云).
bool tornFromItsWords(const std::vector<int>& keys, size_t i, size_t j,
                      const std::unordered_set<uint32_t>& words, const std::vector<bool>& grammar) {
    const std::vector<uint8_t>& marks = clauseMarks();
    auto marked = [&](size_t k, uint8_t bit) {
        return keys[k] >= 0 && (marks[static_cast<size_t>(keys[k])] & bit);
    };
    // Two negations in a row affirm (莫不静好, 无不尔或承: all are so); one alone denies what follows.
    auto denies = [&](size_t k) {
        return marked(k, kNegation) && !(k > 0 && marked(k - 1, kNegation)) &&
               !(k + 1 < keys.size() && marked(k + 1, kNegation));
    };
    for (size_t k = i > 0 ? i - 1 : 0; k < j; ++k)
        if (k != i && denies(k)) return true;
    // A negation reaches across one auxiliary or particle (势不能凌波 gives no 凌波).
    if (i >= 2 && keys[i - 1] >= 0 && grammar[static_cast<size_t>(keys[i - 1])] && denies(i - 2)) return true;
    for (size_t k = 0; k < keys.size(); ++k)
        if (marked(k, kQuestion)) return true;
    if (deniedAfter(keys, j)) return true;
    auto isWord = [&](size_t k) {  // the characters at k and k + 1
        return words.contains(
            RatingData::wordKey(static_cast<uint16_t>(keys[k]), static_cast<uint16_t>(keys[k + 1])));
    };
    if (i > 0 && isWord(i - 1)) return true;
    if (j + 1 < keys.size() && isWord(j)) return true;
    for (size_t k = i + 1; k < j; ++k)
        if (keys[k] < 0 || !grammar[static_cast<size_t>(keys[k])]) return true;
    // Apart, they are one pair only where one particle sets them side by side (以雅以南, 宜君宜王) or
    // 既 and 且 join them (既明且哲), not across a phrase (昔君与我诚言兮 gives no 君诚, 曳彗星之皓旰兮 no 星皓).
    if (j > i + 1) {
        const bool paired = j == i + 2 && i > 0 &&
                            (keys[i - 1] == keys[i + 1] || (keys[i - 1] == kJi && keys[i + 1] == kQie));
        if (!paired) return true;
    }
    return false;
}

// The best source found so far for one ordered pair.
struct Found {
    uint16_t first = 0, second = 0;  // indexes of the name-worthy characters
    uint8_t gap = 0;
    uint32_t poem = 0;       // index into the poems walked
    uint32_t lineStart = 0;  // byte offsets into the poem's text
    uint32_t lineEnd = 0;
};

class PairWalk {
  public:
    // `words`: the two-character words of the data file, by RatingData::wordKey; empty when it has none.
    PairWalk(const NameWorthy& worthy, const std::unordered_set<uint32_t>& words)
        : worthy_(worthy), words_(words), size_(worthy.chars.size()), slotOf_(size_ * size_, 0) {}

    // `screened` is the poem's text through the line screen: what the screen blanked is on no list.
    void walkPoem(uint32_t poem, std::string_view screened) {
        forEachLine(screened, [&](size_t start, size_t end) { walkLine(poem, screened, start, end); });
    }

    std::vector<Found>& found() { return found_; }

  private:
    void walkLine(uint32_t poem, std::string_view content, size_t start, size_t end) {
        line_.clear();
        keys_.clear();
        for (size_t pos = start; pos < end; pos += 2) {
            keys_.push_back(characterKey(content, pos, 2));
            line_.push_back(worthy_.indexOf[static_cast<size_t>(keys_.back())]);
        }
        // A character the line doubles (伐木丁丁, 万舞洋洋) is one word with its double: it makes the
        // doubled name (丁丁 where that is a name) and no pair with a neighbour (木丁, 舞洋).
        auto doubled = [&](size_t k) { return inDoubling(content, start, end, start + 2 * k); };
        // Closer pairs first: a pair met again farther apart keeps its closer source.
        for (size_t gap = 1; gap <= kMaxSourceGap; ++gap) {
            for (size_t i = 0; i + gap < line_.size(); ++i) {
                const int a = line_[i], b = line_[i + gap];
                if (a < 0 || b < 0 || (a == b && gap > 1)) continue;
                if (!(a == b && gap == 1) && (doubled(i) || doubled(i + gap))) continue;
                // A doubling is its own word, but a line may deny it too.
                if (a == b && gap == 1 ? deniedAfter(keys_, i + 1)
                                       : tornFromItsWords(keys_, i, i + gap, words_, worthy_.grammarKey))
                    continue;
                uint32_t& slot = slotOf_[static_cast<size_t>(a) * size_ + static_cast<size_t>(b)];
                if (slot != 0 && found_[slot - 1].gap <= gap) continue;
                const Found f{static_cast<uint16_t>(a),     static_cast<uint16_t>(b),
                              static_cast<uint8_t>(gap),    poem,
                              static_cast<uint32_t>(start), static_cast<uint32_t>(end)};
                if (slot == 0) {
                    found_.push_back(f);
                    slot = static_cast<uint32_t>(found_.size());
                } else {
                    found_[slot - 1] = f;
                }
            }
        }
    }

    const NameWorthy& worthy_;
    const std::unordered_set<uint32_t>& words_;
    size_t size_;
    std::vector<uint32_t> slotOf_;  // pair -> index into found_ + 1, 0 for none
    std::vector<Found> found_;
    std::vector<int> line_;
    std::vector<int> keys_;  // the line's character keys
};

// A clause is cited whole: an enumeration comma inside it (彼尧、舜之耿介兮) parts the things it lists,
// and the search reads no pair across it, but it does not end the line the name is cited from.
bool inCitedLine(std::string_view text, size_t pos) {
    const size_t n = characterLength(text, pos);
    return isLineCharacter(text, pos, n) || text.substr(pos, n) == "、"_gbk;
}

PoemSource sourceOf(const PoemRow& poem, size_t start, size_t end, int gap) {
    const std::string& text = poem.content;
    size_t lineStart = 0;
    for (size_t pos = 0; pos < start; pos += characterLength(text, pos))
        if (!inCitedLine(text, pos)) lineStart = pos + characterLength(text, pos);
    start = lineStart;
    while (end < text.size() && inCitedLine(text, end)) end += characterLength(text, end);
    return {poem.content.substr(start, end - start), poem.poet, poem.title, poem.id, gap};
}

}  // namespace

std::string sourceText(const PoemSource& source) {
    return source.line + "（"_gbk + source.poet + "《"_gbk + source.title + "》）"_gbk;
}

// What a search reads before it walks a line, read once per searcher: the tables of the data file,
// the name-worthy characters of each sex, the screened poems of each collection, the last rater.
struct SourceSearcher::Setup {
    explicit Setup(ReferenceStore& s)
        : rating(RatingData::shared(s)), verdicts(VerdictTables::load(s)), screen(PoemLineScreen::load(s)) {
        if (!hasReferenceTable(s, "ND_双字词"_gbk)) return;
        s.forEachRow("select 词语 from ND_双字词"_gbk, {}, [&](const Statement& st) {
            const std::string w = st.text(0);
            if (w.size() == 4)
                words.insert(
                    RatingData::wordKey(RatingData::codeOf(w.substr(0, 2)), RatingData::codeOf(w.substr(2))));
        });
        // A data file from before the words had weights has no everyday words.
        Statement weighted =
            s.select("select count(*) from pragma_table_info('ND_双字词') where name = '词频'"_gbk, {});
        if (!weighted.hasRow() || weighted.integer(0) == 0) return;
        const SqlValue least[] = {kEverydayWordWeight};
        std::vector<std::string> everydayWords;
        s.forEachRow("select 词语 from ND_双字词 where 词频 >= ?"_gbk, least, [&](const Statement& st) {
            const std::string w = st.text(0);
            // A word with a character of no name list only binds its neighbours in a line.
            if (w.size() != 4 || !onNameLists(w.substr(0, 2)) || !onNameLists(w.substr(2))) return;
            everyday.insert(
                RatingData::wordKey(RatingData::codeOf(w.substr(0, 2)), RatingData::codeOf(w.substr(2))));
            everydayWords.push_back(w);
        });
        // The everyday words by their sound, each character read by its first reading, checked as the
        // homophones of a name are.
        syllables.resize(65536);
        s.forEachRow("select 汉字, 拼音2 from ND_CNWord"_gbk, {}, [&](const Statement& st) {
            const std::string c = st.text(0);
            if (c.size() != 2) return;
            const std::vector<std::string> readings = splitReadings(st.text(1));
            if (readings.empty()) return;
            if (std::optional<Syllable> first = parseMarkedSyllable(readings.front()))
                syllables[static_cast<size_t>(characterKey(c, 0, 2))] = std::move(*first);
        });
        std::vector<HomophoneEntry> sounds;
        for (const std::string& w : everydayWords) {
            const Syllable &a = syllables[static_cast<size_t>(characterKey(w, 0, 2))],
                           &b = syllables[static_cast<size_t>(characterKey(w, 2, 2))];
            if (!a.plain.empty() && !b.plain.empty()) sounds.push_back({w, {a, b}, {}});
        }
        everydaySounds = HomophoneMatcher(std::move(sounds));
    }

    // Whether the pair of these character codes sounds like an everyday word of other characters.
    bool soundsLikeAnotherWord(uint16_t first, uint16_t second) const {
        if (syllables.empty()) return false;
        const std::vector<Syllable> name{syllables[first], syllables[second]};
        if (name[0].plain.empty() || name[1].plain.empty()) return false;
        const uint32_t key = RatingData::wordKey(first, second);
        for (const HomophoneHit& hit : everydaySounds.match(name)) {
            const std::string& w = hit.entry->word;
            if (RatingData::wordKey(RatingData::codeOf(w.substr(0, 2)), RatingData::codeOf(w.substr(2))) !=
                key)
                return true;
        }
        return false;
    }

    std::shared_ptr<const RatingData> rating;  // the store's own, shared with its raters
    VerdictTables verdicts;
    PoemLineScreen screen;
    std::unordered_set<uint32_t> words;     // the two-character words, by RatingData::wordKey
    std::unordered_set<uint32_t> everyday;  // those of everyday speech (kEverydayWordWeight)
    std::vector<Syllable> syllables;        // by character code: its first reading; empty without one
    HomophoneMatcher everydaySounds;        // the everyday words as sounds
    std::map<std::string, NameWorthy> worthyBySex;
    // The poems of each collection but 全部 (which walks them all), with their screened texts.
    std::map<PoemCollection, std::vector<PoemRow>> poems;
    std::map<PoemCollection, std::vector<std::string>> screened;
    std::optional<NameRater> rater;
    std::string raterFamily, raterSex;
};

SourceSearcher::SourceSearcher(ReferenceStore& store) : store_(store) {}
SourceSearcher::~SourceSearcher() = default;

std::optional<SourceSearchResult> SourceSearcher::search(const SourceQuery& query,
                                                         const KeepGoing& keepGoing) {
    auto stopped = [&] { return keepGoing && !keepGoing(); };
    if (!setup_) setup_ = std::make_unique<Setup>(store_);
    Setup& set = *setup_;
    auto w = set.worthyBySex.find(query.sex);
    if (w == set.worthyBySex.end())
        w = set.worthyBySex.emplace(query.sex, nameWorthy(store_, query.sex, *set.rating)).first;
    NameWorthy& worthy = w->second;
    std::vector<CharRecord> family;
    for (const std::string& c : splitCharacters(query.familyName))
        family.push_back(lookupFamilyCharRecord(store_, c));
    worthy.cache.setFamily(std::move(family));
    if (stopped()) return std::nullopt;

    // The walk goes over the collections in order; a pair's source is an index into all their poems.
    std::vector<PoemCollection> parts;
    if (query.collection == PoemCollection::All) {
        for (int c = 0; c < static_cast<int>(PoemCollection::All); ++c)
            parts.push_back(static_cast<PoemCollection>(c));
    } else {
        parts.push_back(query.collection);
    }
    std::vector<std::pair<const std::vector<PoemRow>*, const std::vector<std::string>*>> texts;
    for (PoemCollection c : parts) {
        if (!set.poems.contains(c)) {
            std::vector<PoemRow> rows;
            if (!loadPoems(store_, c, keepGoing, rows)) return std::nullopt;
            std::vector<std::string> screened;
            screened.reserve(rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                if (i % kPoemsPerStep == 0 && stopped()) return std::nullopt;
                screened.push_back(set.screen.screened(rows[i].content, rows[i].poet, rows[i].title));
            }
            set.poems[c] = std::move(rows);
            set.screened[c] = std::move(screened);
        }
        texts.emplace_back(&set.poems[c], &set.screened[c]);
    }
    std::vector<const PoemRow*> poems;
    PairWalk walk(worthy, set.words);
    for (const auto& [rows, screened] : texts)
        for (size_t i = 0; i < rows->size(); ++i) {
            if (poems.size() % kPoemsPerStep == 0 && stopped()) return std::nullopt;
            walk.walkPoem(static_cast<uint32_t>(poems.size()), (*screened)[i]);
            poems.push_back(&(*rows)[i]);
        }
    const RatingData& rating = *set.rating;
    const bool female = query.sex == "女"_gbk;
    const std::string otherSex = female ? "男"_gbk : "女"_gbk;
    struct Scored {
        NameScore score;
        const Found* found;
        bool evidence = false;      // the sex's classic names hold the pair
        bool classicChars = false;  // both characters are among the sex's classic characters
        bool leansAway = false;     // leans to the other sex's names without this sex's classic characters
        RatingLevel rating = RatingLevel::None;
    };
    std::vector<Scored> scored;
    scored.reserve(walk.found().size());
    size_t step = 0;
    for (const Found& f : walk.found()) {
        if (++step % kNamesPerStep == 0 && stopped()) return std::nullopt;
        const uint32_t key = RatingData::wordKey(worthy.codes[f.first], worthy.codes[f.second]);
        const bool evidence = rating.isClassicName(key, query.sex);
        if (!evidence && (worthy.needsEvidence[f.first] || worthy.needsEvidence[f.second])) continue;
        // A colour before a plant, an animal or a thing names the thing (绿竹, 素丝); before an animal
        // (玄鹤) even where the classic names hold it, which they do for flowers girls are named after
        // (红梅, 紫薇).
        if (f.first != f.second && worthy.colour[f.first] &&
            (worthy.animal[f.second] || (!evidence && (worthy.plant[f.second] || worthy.thing[f.second]))))
            continue;
        // A pair that sounds like an everyday word of other characters (宫庭 as 宫廷, 爵禄 as 绝路, 元子 as
        // 原子) is heard as that word; a word of the classics the team's table names is heard as itself
        // (清扬婉兮, not 轻扬).
        const std::string given = worthy.chars[f.first] + worthy.chars[f.second];
        const bool classicWord = set.screen.isClassicWord(given, query.sex);
        if (!classicWord && (worthy.doubtful[f.first] || worthy.doubtful[f.second])) continue;
        if (!evidence && !classicWord && f.first != f.second &&
            set.soundsLikeAnotherWord(worthy.codes[f.first], worthy.codes[f.second]))
            continue;
        // Two neighbours make a name when they make a word (笑语, 乔木), not when a word boundary falls
        // between them (旅力方刚, 职凉善背): the pair must be a word of the word list, or one of the
        // classics that the team's table names where the list of today's words lacks it (柔嘉, 舜华).
        // A doubling is held to the same test: most doublings of the old books are sounds or manner
        // (筑之登登, 伐木丁丁), and only those that are words (皓皓) read as names. A data file without
        // the list keeps every pair.
        if (!evidence && !classicWord && !set.words.empty() && !set.words.contains(key)) continue;
        if (!evidence && rating.isClassicName(key, otherSex)) continue;  // a name of the other sex
        if (!evidence && f.first != f.second && set.everyday.contains(key)) continue;  // everyday speech
        if (!evidence && worthy.landscape[f.second]) continue;                         // a place, not a name
        if (!evidence && f.first != f.second && worthy.thing[f.second]) continue;      // a day or a thing
        if (!evidence && f.first != f.second &&
            ((worthy.plant[f.first] && worthy.plant[f.second]) || worthy.animal[f.second]))
            continue;  // a plant or an animal
        if (f.first != f.second && worthy.natureFirst[f.first] && (!evidence || set.everyday.contains(key)))
            continue;  // a thing or a time of nature
        // A doubled name reads as a pet name: for a boy none (浅浅, 朝朝, 闲闲), for a girl only of a
        // character the ratings let double (楚楚, not 连连 or 赫赫).
        const uint16_t first = worthy.codes[f.first], second = worthy.codes[f.second];
        if (!evidence && f.first == f.second && (!female || rating.refusesDoubling(first))) continue;
        // The name must suit the sex, as 名字评价 reads it: no character that belongs to the other
        // sex's names, not two that lean to them.
        if (!evidence &&
            (rating.suitsOtherSex(first, query.sex) || rating.suitsOtherSex(second, query.sex) ||
             (rating.leansToOtherSex(first, query.sex) && rating.leansToOtherSex(second, query.sex))))
            continue;
        if (containsWholeCharacter(given, query.familyName)) continue;
        // A word the table calls no name or a proper name (师旅, 纲纪) is none with its characters apart
        // either (我师我旅, 之纲之纪).
        if (set.screen.barsPair(given)) continue;
        // A pair with a character that leans to the other sex's names and none of this sex's classic
        // characters (贤才, 峥嵘 for a girl) follows the names of its score.
        const bool leansAway =
            !evidence && !worthy.classicChar[f.first] && !worthy.classicChar[f.second] &&
            (rating.leansToOtherSex(first, query.sex) || rating.leansToOtherSex(second, query.sex));
        scored.push_back({scoreName(query.familyName, given, worthy.cache, set.verdicts), &f, evidence,
                          worthy.classicChar[f.first] && worthy.classicChar[f.second], leansAway});
    }

    // 名字评价 orders names of equal standing and keeps out the names it calls 差 (one that sounds like
    // a laughable word, an everyday word, a doubling that is no name): the names are rated best score
    // first, until the list is full at the end of a score.
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        return a.score.score != b.score.score ? a.score.score > b.score.score : a.found < b.found;
    });
    if (!set.rater || set.raterFamily != query.familyName || set.raterSex != query.sex) {
        set.rater.emplace(store_, query.familyName, query.sex);
        set.raterFamily = query.familyName;
        set.raterSex = query.sex;
    }
    std::vector<Scored> rated;
    for (size_t i = 0; i < scored.size(); ++i) {
        if (rated.size() >= kSourceListCap && scored[i].score.score < scored[i - 1].score.score) break;
        if (i % kNamesPerStep == 0 && stopped()) return std::nullopt;
        Scored& s = scored[i];
        s.rating = set.rater->rate(worthy.chars[s.found->first] + worthy.chars[s.found->second], false).level;
        if (s.rating != RatingLevel::Poor) rated.push_back(s);
    }
    auto rankOf = [](const Scored& s) {
        // A doubled name reads as a pet name: it follows the other names of its standing.
        return std::make_tuple(-s.score.score, !s.evidence, s.leansAway, s.found->first == s.found->second,
                               !s.classicChars, -static_cast<int>(s.rating), s.found->gap, s.found->poem,
                               s.found->lineStart);
    };
    // One line gives one name: the best of a line's pairs (以雅以南 gives 雅南 and not 以南 too), and of
    // lines that differ only in the pair (尚之以琼华乎而, 尚之以琼莹乎而) the first.
    std::stable_sort(rated.begin(), rated.end(), [&](const Scored& a, const Scored& b) {
        const auto ra = rankOf(a), rb = rankOf(b);
        if (ra != rb) return ra < rb;
        return a.found < b.found;
    });
    std::set<std::pair<uint32_t, uint32_t>> usedLines;
    std::set<std::pair<uint32_t, std::string>> usedPatterns;
    const size_t removed = std::erase_if(rated, [&](const Scored& s) {
        const Found& f = *s.found;
        std::string pattern;
        const std::string& text = poems[f.poem]->content;
        for (size_t pos = f.lineStart; pos + 1 < f.lineEnd; pos += 2) {
            const int key = characterKey(text, pos, 2);
            if (key != worthy.codes[f.first] && key != worthy.codes[f.second]) pattern += text.substr(pos, 2);
        }
        // A line of the pair alone (秋雪) shares its pattern with no other.
        if (usedLines.contains({f.poem, f.lineStart}) ||
            (!pattern.empty() && usedPatterns.contains({f.poem, pattern})))
            return true;
        usedLines.emplace(f.poem, f.lineStart);
        if (!pattern.empty()) usedPatterns.emplace(f.poem, std::move(pattern));
        return false;
    });
    // A list offers a choice, not variations of one name: of 荣华 and 华荣 the first stays, and the first
    // screen holds at most two names on one first character (修名, 修德, then no 修远 until below it),
    // three from one poem and five doubled names.
    std::set<uint32_t> pairs;
    const size_t reversed = std::erase_if(rated, [&](const Scored& s) {
        const uint16_t a = worthy.codes[s.found->first], b = worthy.codes[s.found->second];
        return !pairs.insert(RatingData::wordKey(std::min(a, b), std::max(a, b))).second;
    });
    std::vector<Scored> ordered, waiting;
    ordered.reserve(rated.size());
    std::map<uint16_t, size_t> onFirst;
    std::map<uint32_t, size_t> fromPoem;
    size_t doubledNames = 0;
    size_t next = 0;
    for (; next < rated.size() && ordered.size() < kFirstScreen; ++next) {
        size_t& uses = onFirst[rated[next].found->first];
        size_t& taken = fromPoem[rated[next].found->poem];
        const bool doubled = rated[next].found->first == rated[next].found->second;
        if (uses < kMostOnOneFirst && taken < kMostFromOnePoem && (!doubled || doubledNames < kMostDoubled)) {
            ++uses;
            ++taken;
            doubledNames += doubled ? 1 : 0;
            ordered.push_back(rated[next]);
        } else {
            waiting.push_back(rated[next]);
        }
    }
    ordered.insert(ordered.end(), waiting.begin(), waiting.end());
    ordered.insert(ordered.end(), rated.begin() + static_cast<std::ptrdiff_t>(next), rated.end());
    rated = std::move(ordered);
    const size_t listed = std::min(rated.size(), kSourceListCap);
    SourceSearchResult result;
    result.distinctNames = scored.size() - removed - reversed;
    result.poems = poems.size();
    result.names.reserve(listed);
    for (size_t i = 0; i < listed; ++i) {
        const Found& f = *rated[i].found;
        result.names.push_back({worthy.chars[f.first] + worthy.chars[f.second], rated[i].score,
                                sourceOf(*poems[f.poem], f.lineStart, f.lineEnd, f.gap)});
    }
    return result;
}

std::optional<SourceSearchResult> searchPoemSources(ReferenceStore& store, const SourceQuery& query,
                                                    const KeepGoing& keepGoing) {
    return SourceSearcher(store).search(query, keepGoing);
}

NameCandidate sourcedNameCandidate(int number, std::string_view familyName, const SourcedName& name) {
    NameCandidate row = makeNameCandidate(number, familyName, name.givenName, name.score);
    row.source = sourceText(name.source);
    row.poemId = name.source.poemId;
    return row;
}

bool hasPoemCollections(ReferenceStore& store) {
    return hasReferenceTable(store, "ND_诗集"_gbk);
}

const std::string& lackingCollectionsMessage() {
    static const std::string text = "这个参考数据文件里没有诗集的分卷资料，无法从诗集中查找出处。"_gbk;
    return text;
}

std::vector<PoemSource> sourcesOfGivenName(ReferenceStore& store, std::string_view givenName, size_t limit,
                                           int32_t citedPoem) {
    const std::vector<std::string> chars = splitCharacters(givenName);
    if (chars.size() != 2 || chars[0].size() != 2 || chars[1].size() != 2) return {};
    const int first = characterKey(chars[0], 0, 2), second = characterKey(chars[1], 0, 2);
    const PoemLineScreen screen = PoemLineScreen::load(store);
    // The words that could tear the pair, as the search reads its lines.
    std::unordered_set<uint32_t> words;
    if (hasReferenceTable(store, "ND_双字词"_gbk)) {
        const SqlValue both[] = {chars[0], chars[1]};
        store.forEachRow("select 词语 from ND_双字词 where instr(词语, ?1) > 0 or instr(词语, ?2) > 0"_gbk,
                         both, [&](const Statement& st) {
                             const std::string w = st.text(0);
                             if (w.size() == 4)
                                 words.insert(RatingData::wordKey(RatingData::codeOf(w.substr(0, 2)),
                                                                  RatingData::codeOf(w.substr(2))));
                         });
    }
    const std::vector<bool> grammar = grammarKeys();

    struct Hit {
        bool cited;  // the line of the poem the name was made from: always first
        bool reversed;
        int gap;
        int32_t poemId;
        size_t lineStart;
        PoemSource source;
        int walked = 0;  // the collection the search walks the poem in
    };
    std::vector<Hit> hits;
    // One line per poem, the poem's best: the characters in the name's order before reversed, the
    // closest, the first. Read through the line screen, as the search reads it.
    auto walkPoem = [&](const Statement& st) {
        const PoemRow poem{st.integer(0), st.text(1), st.text(2), st.text(3)};
        const std::string screened = screen.screened(poem.content, poem.poet, poem.title);
        std::optional<Hit> best;
        forEachLine(screened, [&](size_t start, size_t end) {
            // The closest in-order and reversed distances of the two characters in this clause.
            // As the search reads a line: a character the line doubles pairs with its double only, and
            // no pair is torn from the words around it.
            std::vector<int> keys;
            for (size_t pos = start; pos < end; pos += 2) keys.push_back(characterKey(screened, pos, 2));
            int inOrder = 0, reversed = 0;
            for (size_t i = 0; i < keys.size(); ++i)
                for (size_t j = i + 1; j < keys.size(); ++j) {
                    const bool forward = keys[i] == first && keys[j] == second;
                    const bool backward = first != second && keys[i] == second && keys[j] == first;
                    if (!forward && !backward) continue;
                    const bool doubling = first == second && j == i + 1;
                    if (first != second && (inDoubling(screened, start, end, start + 2 * i) ||
                                            inDoubling(screened, start, end, start + 2 * j)))
                        continue;
                    if (doubling ? deniedAfter(keys, j) : tornFromItsWords(keys, i, j, words, grammar))
                        continue;
                    int& nearest = forward ? inOrder : reversed;
                    const int gap = static_cast<int>(j - i);
                    if (nearest == 0 || gap < nearest) nearest = gap;
                }
            if (inOrder == 0 && reversed == 0) return;
            const int gap = inOrder != 0 ? inOrder : reversed;
            Hit hit{poem.id == citedPoem && inOrder != 0,
                    inOrder == 0,
                    gap,
                    poem.id,
                    start,
                    sourceOf(poem, start, end, gap),
                    0};
            if (!best || std::tie(hit.reversed, hit.gap) < std::tie(best->reversed, best->gap))
                best = std::move(hit);
        });
        if (best) hits.push_back(std::move(*best));
    };
    // Every collection the search mines, so that a mined name's line is the first its report cites.
    static const std::string withBoth = utf8ToGbk(
        "select Id, 标题, 作者, 内容 from ND_全唐诗 where instr(内容, ?1) > 0 and instr(内容, ?2) > 0 union "
        "all "
        "select Id, 标题, 作者, 内容 from ND_诗集篇 where instr(内容, ?1) > 0 and instr(内容, ?2) > 0 order "
        "by Id");
    static const std::string poemsWithBoth =
        "select Id, 标题, 作者, 内容 from ND_全唐诗 where instr(内容, ?1) > 0 and instr(内容, ?2) > 0 order by Id"_gbk;
    const SqlValue keys[] = {chars[0], chars[1]};
    store.forEachRow(hasReferenceTable(store, "ND_诗集篇"_gbk) ? withBoth : poemsWithBoth, keys, walkPoem);
    // The poem a name was made from is cited first, read as the search reads it; when no clause of it
    // holds both characters (月 and 思 of 静夜思), from the clause of the one to the clause of the
    // other, where they stand closest, in the name's order when the poem gives it.
    auto citedFound = [&] {
        return std::any_of(hits.begin(), hits.end(), [](const Hit& h) { return h.cited; });
    };
    const SqlValue id[] = {int64_t{citedPoem}, int64_t{citedPoem}};
    if (citedPoem != 0 && !citedFound() &&
        std::none_of(hits.begin(), hits.end(), [&](const Hit& h) { return h.poemId == citedPoem; }))
        store.forEachRow(poemsBetween(store), id, walkPoem);  // a book read for names only
    if (citedPoem != 0 && !citedFound()) {
        store.forEachRow(poemsBetween(store), id, [&](const Statement& st) {
            const PoemRow poem{st.integer(0), st.text(1), st.text(2), st.text(3)};
            const std::string& text = poem.content;
            std::vector<size_t> ofFirst, ofSecond;  // byte positions
            for (size_t pos = 0; pos < text.size(); pos += characterLength(text, pos)) {
                const int key = characterKey(text, pos, characterLength(text, pos));
                if (key == first) ofFirst.push_back(pos);
                if (key == second) ofSecond.push_back(pos);
            }
            std::optional<std::tuple<bool, size_t, size_t, size_t>> best;  // reversed, distance, from, to
            for (size_t a : ofFirst)
                for (size_t b : ofSecond) {
                    if (a == b) continue;
                    const auto span =
                        std::make_tuple(b < a, b < a ? a - b : b - a, std::min(a, b), std::max(a, b));
                    if (!best || span < *best) best = span;
                }
            if (!best) return;
            size_t from = std::get<2>(*best), to = std::get<3>(*best) + 2;
            while (from >= 2 && isLineCharacter(text, from - 2, 2)) from -= 2;
            while (to + 1 < text.size() && isLineCharacter(text, to, 2)) to += 2;
            std::erase_if(hits, [&](const Hit& h) { return h.poemId == poem.id; });
            const int gap = static_cast<int>(std::get<1>(*best) / 2);
            hits.push_back({true, std::get<0>(*best), gap, poem.id, from, sourceOf(poem, from, to, gap), 0});
        });
    }
    // Among lines as close, the one the search meets first: it walks the collections in their order.
    std::vector<std::tuple<int, int32_t, int32_t>> runs;  // collection, first and last Id
    for (int c = 0; c < static_cast<int>(PoemCollection::All); ++c)
        for (const auto& [firstId, lastId] : idRuns(store, static_cast<PoemCollection>(c)))
            runs.emplace_back(c, firstId, lastId);
    auto walkedAs = [&](int32_t poemId) {
        for (const auto& [c, firstId, lastId] : runs)
            if (poemId >= firstId && poemId <= lastId) return c;
        return static_cast<int>(PoemCollection::All);
    };
    for (Hit& h : hits) h.walked = walkedAs(h.poemId);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::make_tuple(!a.cited, a.reversed, a.gap, a.walked, a.poemId, a.lineStart) <
               std::make_tuple(!b.cited, b.reversed, b.gap, b.walked, b.poemId, b.lineStart);
    });
    std::vector<PoemSource> out;
    std::set<std::string> lines;  // 诗经 repeats its lines from ode to ode: each line is cited once
    for (Hit& h : hits) {
        if (out.size() >= limit) break;
        if (lines.insert(h.source.line).second) out.push_back(std::move(h.source));
    }
    return out;
}

}  // namespace lumivo
