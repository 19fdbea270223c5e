// The settings file: the records text, the INI reading and writing, the stored numbers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "settings/ini_document.h"
#include "settings/records_text.h"
#include "settings/settings_file.h"
#include "support/fixture_db.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

// Test text is written in UTF-8 and turned into the GBK bytes that the settings code reads and
// writes.
std::string g(std::string_view utf8) {
    return utf8ToGbk(utf8);
}

// Fills the cells of a RecordRow from the left; column 0 holds the row number, columns 1 to 7 the
// stored fields, and cells not given keep their default, which the cases treat as empty.
RecordRow row(std::initializer_list<std::string_view> utf8) {
    RecordRow r;
    size_t i = 0;
    for (std::string_view cell : utf8) r[i++] = g(cell);
    return r;
}

// Binary mode, so the bytes and their line ends reach the file unchanged.
void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file in binary mode, so CR LF and stray bytes are kept for comparison.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// encodeRecords drops column 0, joins the seven other fields with ";", ends each row with "|" and
// writes the CR LF in a name as one blank: 张\r\n伟 becomes "张 伟". No rows give empty text.
TEST(RecordsText, EncodesTwoRowsWithTheLineBreakAsABlank) {
    std::vector<RecordRow> rows = {row({"1", "张\r\n伟", "a", "b", "c", "d", "e", "f"}),
                                   row({"2", "李\r\n娜", "g", "h", "i", "j", "k", "l"})};
    EXPECT_EQ(encodeRecords(rows), g("张 伟;a;b;c;d;e;f|李 娜;g;h;i;j;k;l|"));
    EXPECT_EQ(encodeRecords({}), "");
}

// One stored text and the rows expected from it, each row listed as eight columns.
struct DecodeCase {
    const char* stored;                          // UTF-8
    std::vector<std::vector<const char*>> rows;  // columns 0..7, UTF-8
};

class RecordsDecode : public ::testing::TestWithParam<DecodeCase> {};

// decodeRecords numbers the rows from 1 into column 0 and fills missing fields with empty text;
// all eight columns of each row are compared.
TEST_P(RecordsDecode, GivesTheRows) {
    const DecodeCase& c = GetParam();
    std::vector<RecordRow> rows = decodeRecords(g(c.stored));
    ASSERT_EQ(rows.size(), c.rows.size()) << c.stored;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(rows[i][k], g(c.rows[i][k])) << c.stored << " row " << i << " column " << k;
}

// "a||;;x|" gives three rows, a, an empty one, and x in the third field, so a row is made for
// every piece between bars, even empty ones; the fourth row keeps seven of its eight values.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsDecode,
    ::testing::Values(
        DecodeCase{"张 伟;a;b;c;d;e;f|李 娜;g;h;i;j;k;l|",
                   {{"1", "张\r\n伟", "a", "b", "c", "d", "e", "f"},
                    {"2", "李\r\n娜", "g", "h", "i", "j", "k", "l"}}},
        // The final "|" may be missing.
        DecodeCase{"张 伟;a;b;c;d;e;f|李 娜;g;h;i;j;k;l",
                   {{"1", "张\r\n伟", "a", "b", "c", "d", "e", "f"},
                    {"2", "李\r\n娜", "g", "h", "i", "j", "k", "l"}}},
        // A blank in any field comes back as a line break.
        DecodeCase{"王 芳;1 2;b;c;d;e;f|", {{"1", "王\r\n芳", "1\r\n2", "b", "c", "d", "e", "f"}}},
        DecodeCase{"a;b|", {{"1", "a", "b", "", "", "", "", ""}}}, DecodeCase{"", {}},
        // Empty pieces between separators give empty rows and fields; an eighth field is ignored.
        DecodeCase{"a||;;x|1;2;3;4;5;6;7;8|",
                   {{"1", "a", "", "", "", "", "", ""},
                    {"2", "", "", "", "", "", "", ""},
                    {"3", "", "", "x", "", "", "", ""},
                    {"4", "1", "2", "3", "4", "5", "6", "7"}}},
        // 皘 is B0 7C in GBK: its second byte is "|" and must not split.
        DecodeCase{"张 皘;a|", {{"1", "张\r\n皘", "a", "", "", "", "", ""}}}));

// Decoding turns each blank back into a line break, so the name's CR LF returns, and the empty
// fields of the second row stay empty.
TEST(RecordsText, RoundTripKeepsLineBreaksOfTheName) {
    std::vector<RecordRow> rows = {
        row({"1", "欧阳\r\n修", "8", "27", "土土金", "19,27,13,31,5", "水金火", "77"}),
        row({"2", "张\r\n皘", "", "", "", "", "", ""})};
    EXPECT_EQ(decodeRecords(encodeRecords(rows)), rows);
}

// A leading decimal number is read, with a leading blank and trailing text ignored; nan, inf, hex
// and lone signs or points give 0. Sex is 1 for any number not within a small tolerance of zero
// ("0.00000001" is still 0); length is 1 only within that tolerance of 1, so "1.00000001" is 1 and
// "1.001", "2" and "-1" are 0.
TEST(SettingsNumbers, ReadBackAsTheirItems) {
    struct Case {
        const char* text;
        int sex;
        int length;
    };
    const Case cases[] = {
        {"", 0, 0},      {"0", 0, 0},          {"1", 1, 1},     {"2", 1, 0},          {"abc", 0, 0},
        {" 1", 1, 1},    {"1.00000001", 1, 1}, {"1.001", 1, 0}, {"0.00000001", 0, 0}, {"-1", 1, 0},
        {"1e0", 1, 1},   {"1abc", 1, 1},       {"nan", 0, 0},   {"inf", 0, 0},        {"0x1", 0, 0},
        {"1e999", 1, 0}, {"-", 0, 0},          {".", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sexIndexFromStored(c.text), c.sex) << c.text;
        EXPECT_EQ(nameLengthIndexFromStored(c.text), c.length) << c.text;
    }
}

// The values of the seven keys the program writes, in the table's order.
struct Inputs {
    // Kept as the raw text the file holds, not as numbers.
    std::string surname, sex, nameLength, combineChars, englishName, scoredName, records;
};

// The order in which save sets the keys, which settingDefs must also list first.
constexpr SettingKey kWritten[] = {SettingKey::Surname,      SettingKey::Sex,         SettingKey::NameLength,
                                   SettingKey::CombineChars, SettingKey::EnglishName, SettingKey::ScoredName,
                                   SettingKey::Records};

// Reads the seven written keys back in the order of Inputs.
Inputs inputsOf(const Settings& s) {
    return {s.text(SettingKey::Surname),      s.text(SettingKey::Sex),         s.text(SettingKey::NameLength),
            s.text(SettingKey::CombineChars), s.text(SettingKey::EnglishName), s.text(SettingKey::ScoredName),
            s.text(SettingKey::Records)};
}

// Reads the file at `path`, sets the seven keys and saves.
WriteResult save(const fs::path& path, const Inputs& v) {
    Settings s = Settings::read(path.string());
    const std::string* values[] = {&v.surname,     &v.sex,        &v.nameLength, &v.combineChars,
                                   &v.englishName, &v.scoredName, &v.records};
    // values lines up with kWritten by position, so the two lists must keep the same order.
    for (size_t i = 0; i < std::size(kWritten); ++i) s.set(kWritten[i], *values[i]);
    return s.save();
}

// Each read builds a fresh Settings from the file, so nothing held in memory can hide what was
// written.
Inputs read(const fs::path& path) {
    return inputsOf(Settings::read(path.string()));
}

TEST(SettingKeys, EveryKeyHasOneRowAndTheWrittenOnesComeFirstInTheirOrder) {
    // Each section and name pair may occur only once in the table.
    std::set<std::pair<std::string, std::string>> places;
    size_t i = 0;
    for (const SettingDef& def : settingDefs()) {
        EXPECT_TRUE(places.insert({def.section, def.name}).second) << gbkToUtf8(def.name);
        // settingDef must return the very entry of the table, not a copy.
        EXPECT_EQ(&settingDef(def.key), &def);
        if (i < std::size(kWritten)) {
            EXPECT_EQ(def.key, kWritten[i]);
            EXPECT_TRUE(def.written);
            EXPECT_FALSE(def.onlyOnceSet);
            EXPECT_EQ(def.section, g("设置"));
        } else if (def.key == SettingKey::AvoidUnfit || def.key == SettingKey::BirthDate ||
                   def.key == SettingKey::ChosenMode || def.key == SettingKey::ChosenFavour) {
            EXPECT_TRUE(def.written && def.onlyOnceSet);
        } else {
            // Every other key is set by hand in the file and never written by the program.
            EXPECT_FALSE(def.written) << gbkToUtf8(def.name);
        }
        ++i;
    }
    EXPECT_EQ(settingDef(SettingKey::QuietSeconds).defaultValue, "90");
}

class SettingsFileTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    // The file sits in a folder that does not exist yet, so a read must cope with a missing folder
    // and a save must create it.
    fs::path file = dir.path() / "lumivo" / "config.dat";
};

TEST_F(SettingsFileTest, MissingFileReadsAsTheDefaults) {
    Settings s = Settings::read(file.string());
    EXPECT_EQ(s.text(SettingKey::Surname), "");
    EXPECT_EQ(s.text(SettingKey::Records), "");
    EXPECT_EQ(s.text(SettingKey::WebAddress), "");
    // A missing file gives empty texts, the default 90 for QuietSeconds, and no damage.
    EXPECT_EQ(s.number(SettingKey::QuietSeconds), 90);
    EXPECT_FALSE(s.damaged());
}

TEST_F(SettingsFileTest, HandSetKeysAreReadFromTheirOwnSections) {
    fs::create_directories(file.parent_path());
    writeFile(
        file,
        g("[朗读]\n词典服务=dict.example:8080\n等待秒数=2.5\n[关于]\n官方网站=https://lumivo.example\n"));
    Settings s = Settings::read(file.string());
    EXPECT_EQ(s.text(SettingKey::DictionaryService), "dict.example:8080");
    // A fractional text such as 2.5 is read as that number, not cut to an integer.
    EXPECT_EQ(s.number(SettingKey::QuietSeconds), 2.5);
    EXPECT_EQ(s.text(SettingKey::WebAddress), "https://lumivo.example");
}

TEST_F(SettingsFileTest, SaveWritesTheSevenKeysInOrderAndReadsThemBack) {
    Inputs v{g("欧阳"), "1", "1", g("圣诚杰"), "Lee", g("王小明"), g("张 伟;a;b;c;d;e;f|")};
    WriteResult saved = save(file, v);
    ASSERT_TRUE(saved.ok()) << saved.error;
    // The saved file holds one section with the seven keys in the order of kWritten, LF line ends
    // and no blanks around "=".
    EXPECT_EQ(readFile(file), g("[设置]\n姓氏=欧阳\n性别=1\n名字个数=1\n组合的字=圣诚杰\n英文名字=Lee\n"
                                "评分名字=王小明\n名字记录=张 伟;a;b;c;d;e;f|\n"));
    Inputs back = read(file);
    EXPECT_EQ(back.surname, v.surname);
    EXPECT_EQ(back.sex, "1");
    EXPECT_EQ(back.nameLength, "1");
    EXPECT_EQ(back.combineChars, v.combineChars);
    EXPECT_EQ(back.englishName, "Lee");
    EXPECT_EQ(back.scoredName, v.scoredName);
    EXPECT_EQ(back.records, v.records);

    // The option beside the seven keys appears once it is turned on, and stays to say when it is off.
    Settings s = Settings::read(file.string());
    s.set(SettingKey::AvoidUnfit, "1");
    ASSERT_TRUE(s.save().ok());
    // AvoidUnfit appears once set and stays when set back to 0, while ChosenFavour, not yet set,
    // is absent; once set it reads back as it was saved.
    EXPECT_NE(readFile(file).find(g("排除不宜名字=1\n")), std::string::npos);
    s.set(SettingKey::AvoidUnfit, "0");
    ASSERT_TRUE(s.save().ok());
    EXPECT_NE(readFile(file).find(g("排除不宜名字=0\n")), std::string::npos);
    EXPECT_EQ(readFile(file).find(g("喜用神")), std::string::npos);
    s.set(SettingKey::ChosenFavour, g("金水"));
    ASSERT_TRUE(s.save().ok());
    EXPECT_EQ(Settings::read(file.string()).text(SettingKey::ChosenFavour), g("金水"));
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// Values with blanks around them or quote marks around them come back exactly after save and read;
// the one change is the line break of scoredName, which returns as a blank.
TEST_F(SettingsFileTest, ValuesThatAReaderWouldTrimOrUnquoteComeBackUnchanged) {
    Inputs v;
    v.surname = g(" 张 ");
    v.combineChars = "\"quoted\"";
    v.englishName = "'x'";
    v.scoredName = g("两\r\n行");  // an INI value lives on one line: the break is written as a blank
    v.records = g(" 伟;a|");       // a record with an empty family name begins with a blank
    WriteResult saved = save(file, v);
    ASSERT_TRUE(saved.ok()) << saved.error;
    Inputs back = read(file);
    EXPECT_EQ(back.surname, v.surname);
    EXPECT_EQ(back.combineChars, v.combineChars);
    EXPECT_EQ(back.englishName, v.englishName);
    EXPECT_EQ(back.scoredName, g("两 行"));
    EXPECT_EQ(back.records, v.records);
}

// The comment, the other sections and the unknown key keep their places; the second copy of 姓氏 is
// dropped, the missing keys are added at the end of 设置 before the next section, and CR LF ends
// become LF.
TEST_F(SettingsFileTest, SaveKeepsOtherSectionsKeysAndComments) {
    fs::create_directories(file.parent_path());
    writeFile(file, g("; made by hand\r\n[关于]\r\n官方网站=https://lumivo.example\r\n[设置]\r\n姓氏=王\r\n"
                      "备注=keep me\r\n姓氏=second copy\r\n[其他]\r\nx=1\r\n"));
    Settings s = Settings::read(file.string());
    EXPECT_EQ(s.text(SettingKey::WebAddress), "https://lumivo.example");
    EXPECT_EQ(s.text(SettingKey::Surname), g("王"));  // the first copy of a key counts
    Inputs v;
    v.surname = g("李");
    ASSERT_TRUE(save(file, v).ok());
    EXPECT_EQ(readFile(file), g("; made by hand\n[关于]\n官方网站=https://lumivo.example\n[设置]\n姓氏=李\n"
                                "备注=keep me\n性别=\n名字个数=\n组合的字=\n英文名字=\n评分名字=\n名字记录=\n"
                                "[其他]\nx=1\n"));
}

TEST_F(SettingsFileTest, DamagedOrForeignFilesReadWhatTheyCanAndNeverFail) {
    struct Case {
        std::string bytes;
        std::string surname;  // expected, GBK
        std::string sex;
        bool damaged;  // something could not be read, so a copy is kept before the first save
    };
    std::string good = g("[设置]\n姓氏=张\n性别=1\n");
    std::string records = g("[设置]\n姓氏=张\n名字记录=张 伟;1;2;3;4;5;6|李 娜;1;2;3;4;5;6|\n");
    // An unknown section, a line without "=" and an empty key are not damage; a second [设置]
    // section is ignored as a whole, even its 性别, and a text like "abc" for the sex is kept as
    // written.
    const Case cases[] = {
        {"", "", "", false},
        {good, g("张"), "1", false},
        {g("[设置]\r\n 姓氏 = 张 \r\n性别=1\r\n"), g("张"), "1", false},
        {records, g("张"), "", false},
        // Cut in the middle of the last character: the broken line is not read.
        {good.substr(0, good.find(g("张")) + 1), "", "", true},
        {g("[设置]\n姓氏=张\n性别=") + "\xD5", g("张"), "", true},
        // Cut in the middle of a record, or one record short of its fields.
        {records.substr(0, records.size() - 6), g("张"), "", true},
        {g("[设置]\n姓氏=张\n名字记录=张 伟;1;2|\n"), g("张"), "", true},
        // Binary garbage in the middle.
        {good + std::string("\0\x01\xFF\xFE\x80\n", 6) + g("组合的字=明\n"), g("张"), "1", true},
        // The same text in UTF-8: the section is not found.
        {"[设置]\n姓氏=张\n性别=1\n", "", "", true},
        {std::string("\0\x01\xFF\xFE[\n=\n\n", 9), "", "", true},
        // A key in another section, a section line cut short, a duplicate section.
        {g("[其他]\n姓氏=张\n"), "", "", false},
        {g("[设置\n姓氏=张\n"), "", "", true},
        {g("[设置]\n姓氏=张\n[设置]\n姓氏=李\n性别=1\n"), g("张"), "", false},
        // 乚 is 81 5D: its second byte is "]" and must not end the section name.
        {g("[乚]\n姓氏=王\n[设置]\n姓氏=张\n"), g("张"), "", false},
        {g("[设置]\n姓氏\n=张\n性别=abc\n"), "", "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gbkToUtf8(c.bytes));
        // Each case starts from an empty folder, so a copy left by an earlier case cannot answer
        // for this one.
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        writeFile(file, c.bytes);
        Settings s = Settings::read(file.string());
        EXPECT_EQ(s.text(SettingKey::Surname), c.surname);
        EXPECT_EQ(s.text(SettingKey::Sex), c.sex);
        EXPECT_EQ(s.damaged(), c.damaged);
        // Whatever was there, a save afterwards holds exactly the values saved, and a damaged file
        // is kept whole beside it first.
        Inputs saved{g("赵"), "0", "1", "", "", "", g("赵 云;1;2;3;4;5;6|")};
        // Whatever the file held, the save must succeed, and the next read must find no damage.
        ASSERT_TRUE(save(file, saved).ok());
        Inputs back = read(file);
        EXPECT_EQ(back.surname, saved.surname);
        EXPECT_EQ(back.nameLength, "1");
        EXPECT_EQ(back.records, saved.records);
        EXPECT_FALSE(Settings::read(file.string()).damaged());
        // A damaged file is copied whole to config.dat.bak before the save replaces it; a sound
        // one leaves no copy.
        if (c.damaged)
            EXPECT_EQ(readFile(file.string() + ".bak"), c.bytes);
        else
            EXPECT_FALSE(fs::exists(file.string() + ".bak"));
    }
}

// The record text is cut off after "李 ", so the file reads as damaged and must be copied before
// any save.
TEST_F(SettingsFileTest, ADamagedFileIsNeverOverwrittenWithoutItsCopy) {
    fs::create_directories(file.parent_path());
    const std::string damaged = g("[设置]\n姓氏=张\n名字记录=张 伟;1;2;3;4;5;6|李 ");
    writeFile(file, damaged);
    Settings s = Settings::read(file.string());
    ASSERT_TRUE(s.damaged());
    // The copy's place is taken by a folder: the copy fails, and so does the save.
    fs::create_directories(s.damagedCopyPath() + "/x");
    s.set(SettingKey::Surname, g("李"));
    WriteResult saved = s.save();
    EXPECT_FALSE(saved.ok());
    // The failed save names the copy's path, and the damaged file stays as it was.
    EXPECT_NE(saved.error.find("config.dat.bak"), std::string::npos) << saved.error;
    EXPECT_EQ(readFile(file), damaged);
    // Once the copy can be made, the save goes through, and later saves make no second copy.
    fs::remove_all(s.damagedCopyPath());
    // Once one save has succeeded the file is no longer damaged, so a later save leaves the copy
    // as the user changed it.
    ASSERT_TRUE(s.save().ok());
    EXPECT_EQ(readFile(s.damagedCopyPath()), damaged);
    writeFile(s.damagedCopyPath(), "kept by the user");
    ASSERT_TRUE(s.save().ok());
    EXPECT_EQ(readFile(s.damagedCopyPath()), "kept by the user");
}

// A plain file stands where a folder is needed: both the check and the save name it, and the file
// itself is unchanged.
TEST_F(SettingsFileTest, UnwritableFolderFailsWithTheReasonAndCreatesNothing) {
    fs::path blocker = dir.path() / "not-a-folder";
    writeFile(blocker, "x");
    fs::path path = blocker / "lumivo" / "config.dat";
    std::string error;
    EXPECT_FALSE(settingsFolderWritable(path.string(), error));
    EXPECT_NE(error.find("not-a-folder"), std::string::npos) << error;
    WriteResult saved = save(path, Inputs{});
    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.error.find("not-a-folder"), std::string::npos) << saved.error;
    EXPECT_EQ(readFile(blocker), "x");
}

TEST_F(SettingsFileTest, SaveThroughASymbolicLinkReplacesTheTarget) {
    fs::path real = dir.path() / "kept-elsewhere.dat";
    writeFile(real, g("[设置]\n姓氏=王\n"));
    ::chmod(real.c_str(), 0640);
    fs::create_directories(file.parent_path());
    fs::create_symlink(real, file);
    Inputs v;
    v.surname = g("李");
    // The save writes through the link: the link stays a link, the target gets the new surname and
    // keeps its 0640 mode.
    ASSERT_TRUE(save(file, v).ok());
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(read(real).surname, g("李"));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(SettingsPath, FollowsTheConfigFolderOfTheDesktop) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    std::string saved = oldConfig ? oldConfig : "";
    // XDG_CONFIG_HOME is used only when it is an absolute path; otherwise the file goes under
    // HOME/.config. The variable is restored at the end so later tests see it as before.
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(defaultSettingsPath(), "/somewhere/config/lumivo/config.dat");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored, as the desktop rules say
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/tmp";
    EXPECT_EQ(defaultSettingsPath(), home + "/.config/lumivo/config.dat");
    if (oldConfig)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// Only the form YYYY-MM-DD HH:MM with every part at full width is read, with a year from 1901 to
// 2048, a day the calendar has and a time from 00:00 to 23:59; 2012-02-29 is read since 2012 is a
// leap year, 2013-02-29 is not.
TEST(StoredInputs, TheBirthDateComesBackOnlyWhenItIsADayOfTheCalendarInItsWrittenForm) {
    const StoredBirthDate may6{1990, 5, 6, 7, 30};
    EXPECT_EQ(storedBirthDate(may6), "1990-05-06 07:30");
    EXPECT_EQ(birthDateFromStored(storedBirthDate(may6)), may6);
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"2012-02-29 23:59", true},  {"1901-01-01 00:00", true},  {"2048-12-31 00:00", true},
        {"2013-02-29 00:00", false}, {"2026-02-30 00:00", false}, {"2021-04-31 00:00", false},
        {"1900-12-31 00:00", false}, {"2049-01-01 00:00", false}, {"2013-01-01 24:00", false},
        {"2013-01-01 00:60", false}, {"2013-1-1 0:0", false},     {"2013-01-01 00:00x", false},
        {" 013-01-01 00:00", false}, {"+013-01-01 00:00", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(birthDateFromStored(c.text).has_value(), c.read) << c.text;
}

// Indexes 0 to 6 are kept; 7, negatives, fractions, words and empty text all give 0.
TEST(StoredInputs, TheModeIsOneOfTheSevenOrTheFirst) {
    const struct {
        const char* text;
        int mode;
    } cases[] = {{"0", 0}, {"3", 3}, {"6", 6}, {"7", 0}, {"-1", 0}, {"2.5", 0}, {"x", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(namingModeIndexFromStored(c.text), c.mode) << c.text;
}

// Setting x in section s drops the damaged x line, whose value is a lone GBK lead byte, and adds
// the new x after y; the missing section t is added at the end after a blank line.
TEST(IniDocument, AddsTheSectionWhenMissingAndDropsDamageInsideIt) {
    IniDocument doc = IniDocument::parse("[a]\nk=1\n[s]\nx=\xD5\ny=2\n");
    doc.setValue("s", "x", "3");
    doc.setValue("t", "z", "4");
    EXPECT_EQ(doc.text(), "[a]\nk=1\n[s]\ny=2\nx=3\n\n[t]\nz=4\n");
}

}  // namespace
}  // namespace lumivo
