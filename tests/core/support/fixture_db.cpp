/*
 * Builds the SQLite reference database the core tests load, plus a temporary directory that
 * removes itself. writeFixtureDb creates every reference table from the schema and then fills it
 * with a small fixed character set, rows for the sound and meaning checks, and English names. It
 * can also add characters from the built-in lists, ratings, verdicts read from the source tree's
 * TSV files, and poets. FixtureOptions chooses which of these extras are written and how wide
 * ND_Poet is.
 */
#include "support/fixture_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include "generation/builtin_lists.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk.h"

namespace lumivo::testing {

// mkdtemp replaces the trailing XXXXXX in the buffer itself, so the pattern string is passed as
// writable data.
TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumivo-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

// The error_code overload keeps removal failures from throwing out of the destructor.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Built once and shared, so writeFixtureDb's inserts and its duplicate check read the same rows:
// character, simplified strokes, traditional strokes, element.
const std::vector<FixtureChar>& fixtureChars() {
    static const std::vector<FixtureChar> chars = {
        {"张", 7, 11, "火"}, {"王", 4, 4, "土"}, {"伟", 6, 11, "土"}, {"明", 8, 8, "火"}, {"欧", 8, 15, "土"},
        {"阳", 6, 17, "土"}, {"三", 3, 3, "金"}, {"修", 9, 10, "金"}, {"安", 6, 6, "土"}, {"于", 3, 3, "土"},
        {"志", 7, 7, "火"},  {"小", 3, 3, "金"}, {"陈", 7, 16, "火"},
    };
    return chars;
}

namespace {

// Lines with no tab are skipped. Text after the first tab, including any further tabs, is the
// second field. A missing file gives no rows.
std::vector<std::pair<std::string, std::string>> readTsv(const std::string& name) {
    std::ifstream in(std::string(LUMIVO_SOURCE_DIR) + "/data/verdicts/" + name);
    std::vector<std::pair<std::string, std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab != std::string::npos) rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return rows;
}

// A failed statement is reported with SQLite's message followed by the SQL text.
void run(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << sql;
}

}  // namespace

// The old file is removed first so sqlite3_open starts from an empty database, not yesterday's
// rows.
void writeFixtureDb(const std::filesystem::path& file, const FixtureOptions& options) {
    const int poetColumns = options.poetColumns;
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const TableDef& t : referenceTables()) {
        std::vector<ColumnDef> columns = t.columns;
        // ND_Poet is widened or cut to poetColumns. Padding copies the last column, and every
        // column from index 4 on is renamed so the names stay unique. For example, 6 columns end
        // with Extra4 and Extra5.
        if (t.name == "ND_Poet") {
            columns.resize(static_cast<size_t>(poetColumns), columns.back());
            for (size_t i = 4; i < columns.size(); ++i) columns[i].name = "Extra" + std::to_string(i);
        }
        run(db, gbkToUtf8(ReferenceStore::createTableSql(t.name, columns)));
    }
    // One transaction wraps all inserts up to COMMIT, so the many single-row statements are not
    // each committed on their own.
    run(db, "BEGIN");
    // The Id counter runs on from the fixture characters into the built-in characters, so their
    // Ids never repeat. The sound-check rows use their own fixed Ids from 900.
    int id = 1;
    for (const FixtureChar& c : fixtureChars()) {
        std::ostringstream sql;
        sql << "insert into ND_CNWord (Id, 汉字, 简体, 简体笔画数, 繁体笔画数, 五行属性) values (" << id++
            << ", '" << c.hanzi << "', '" << c.hanzi << "', " << c.simplified << ", " << c.traditional
            << ", '" << c.element << "')";
        run(db, sql.str());
    }
    // Surname forms: 于 counts as 于 (3) in a family name, whatever its row says for a given name.
    run(db, "insert into ND_姓氏字形 (Id, 汉字, 字形, 笔画数) values (1, '于', '于', 3)");
    // Readings for the English-name lookups: 声母 and 拼音1.
    for (const char* sql : {"update ND_CNWord set 声母='zh', 拼音1='zhi' where 汉字='志'",
                            "update ND_CNWord set 声母='', 拼音1='an' where 汉字='安'",
                            "update ND_CNWord set 声母='x', 拼音1='xiao' where 汉字='小'",
                            "update ND_CNWord set 声母='ch', 拼音1='chen' where 汉字='陈'"})
        run(db, sql);
    // The sound checks: readings with tone marks (拼音2, main reading first), a homophone, two characters
    // of unfit meaning, a surname reading.
    for (const char* sql :
         {"insert into ND_CNWord (Id, 汉字, 简体, 简体笔画数, 繁体笔画数, 五行属性, 拼音2, 部首) "
          "values (900, '杜', '杜', 7, 7, '木', 'dù', '木')",
          "insert into ND_CNWord (Id, 汉字, 简体, 简体笔画数, 繁体笔画数, 五行属性, 拼音2, 部首) "
          "values (901, '子', '子', 3, 3, '水', 'zǐ,zi', '子')",
          "insert into ND_CNWord (Id, 汉字, 简体, 简体笔画数, 繁体笔画数, 五行属性, 拼音2, 部首) "
          "values (902, '腾', '腾', 13, 20, '火', 'téng', '月')",
          "insert into ND_CNWord (Id, 汉字, 简体, 简体笔画数, 繁体笔画数, 五行属性, 拼音2, 部首) "
          "values (903, '曾', '曾', 12, 12, '金', 'céng,zēng', '八')",
          "update ND_CNWord set 拼音2='zhāng', 部首='弓' where 汉字='张'",
          "update ND_CNWord set 拼音2='wěi', 部首='亻' where 汉字='伟'",
          "insert into ND_谐音 values (1, '肚子疼', 'du zi teng', '可笑')",
          "insert into ND_忌用字 values (1, '谁', '代词', '')",
          "insert into ND_忌用字 values (2, '这', '代词', '')",
          "insert into ND_忌用字 values (3, '箔', '不吉', '锡箔，祭奠时烧给死者的纸钱')",
          "insert into ND_姓氏读音 values (1, '曾', 'zēng')"})
        run(db, sql);
    // Built-in characters get stable made-up strokes and elements from their two GBK bytes. For
    // example, code 1000 gives 2+14=16 simplified strokes, 2+11=13 traditional strokes, and
    // element index 0 (金).
    if (options.builtinChars) {
        const char* elements[] = {"金", "木", "水", "火", "土"};
        std::string all =
            gbkToUtf8(builtinList(BuiltinList::PetNameChars) + builtinList(BuiltinList::ClassicMaleChars));
        std::set<std::string> seen;
        for (const FixtureChar& c : fixtureChars()) seen.insert(c.hanzi);
        for (const char* c : {"杜", "子", "腾", "曾"}) seen.insert(c);
        for (const std::string& gbkChar : splitCharacters(utf8ToGbk(all))) {
            std::string c = gbkToUtf8(gbkChar);
            // Characters already written, whether fixture rows, the four sound-check characters or
            // earlier list entries, are skipped.
            if (!seen.insert(c).second) continue;
            unsigned code =
                static_cast<unsigned char>(gbkChar[0]) * 256u + static_cast<unsigned char>(gbkChar[1]);
            std::ostringstream sql;
            sql << "insert into ND_CNWord (Id, 汉字, 简体, 简体笔画数, 繁体笔画数, 五行属性) values (" << id++
                << ", '" << c << "', '" << c << "', " << 2 + code % 17 << ", " << 2 + code % 23 << ", '"
                << elements[code % 5] << "')";
            run(db, sql.str());
        }
    }
    // The first doubtfulMaleChars characters of the male list are rated 慎.
    if (options.doubtfulMaleChars > 0) {
        const std::vector<std::string> chars = splitCharacters(builtinList(BuiltinList::MaleGivenChars));
        const int count = static_cast<int>(chars.size());
        for (int i = 0; i < options.doubtfulMaleChars && i < count; ++i)
            run(db, "insert into ND_字评级 values (" + std::to_string(i + 1) + ", '" +
                        gbkToUtf8(chars[static_cast<size_t>(i)]) + "', '慎', '否', '')");
        // As many at the end of the set rated 佳, so that a name can be better than plain.
        for (int i = std::max(options.doubtfulMaleChars, count - options.doubtfulMaleChars); i < count; ++i)
            run(db, "insert into ND_字评级 values (" + std::to_string(i + 1) + ", '" +
                        gbkToUtf8(chars[static_cast<size_t>(i)]) + "', '佳', '否', '')");
    }
    // English names: (EIndex, EIndex2, Name, Sex) in file order.
    int eid = 1;
    for (auto [index, index2, name, sex] :
         std::initializer_list<std::tuple<const char*, const char*, const char*, int>>{
             {"t", "th", "Thomas", 1},
             {"i", "", "Ian", 1},
             {"s", "sh", "Shane", 1},
             {"c", "ch", "Charles", 1},
             {"z", "zh", "Zhane", 3},
             {"i", "", "Irene", 2},
             {"i", "", "Isaac", 1},
             {"s", "", "Simon", 1}}) {
        std::ostringstream sql;
        // The fifth column gets the name's length as text, and the translation column is the name
        // followed by 译.
        sql << "insert into ND_EName values (" << eid++ << ", '" << index << "', '" << index2 << "', '"
            << name << "', '" << std::strlen(name) << "', " << sex << ", '" << name
            << "译', '', '英语', '含义')";
        run(db, sql.str());
    }
    // Each number in the TSV is used directly as the row Id.
    for (const auto& [number, verdict] : readTsv("number-verdicts.tsv"))
        run(db, "insert into ND_八一灵动数 (Id, 吉凶) values (" + number + ", '" + verdict + "')");
    id = 1;
    for (const auto& [key, verdict] : readTsv("three-talent-verdicts.tsv"))
        run(db, "insert into ND_三才配置 (Id, 三才, 吉凶) values (" + std::to_string(id++) + ", '" + key +
                    "', '" + verdict + "')");
    // Poets out of order, so that an ordered query shows its order.
    if (poetColumns == 4) {
        run(db, "insert into ND_Poet values (1, '李白', '3', 2)");
        run(db, "insert into ND_Poet values (2, '诗经', '5', 1)");
        run(db, "insert into ND_Poet values (3, '杜甫', '2', 3)");
    }
    run(db, "COMMIT");
    // Optional tables are dropped after the commit, leaving a database that holds only the
    // non-optional tables.
    if (options.originalTablesOnly)
        for (const TableDef& t : referenceTables())
            if (t.optional) run(db, "drop table " + gbkToUtf8(t.name));
    sqlite3_close(db);
}

}  // namespace lumivo::testing
