// The column texts of a name row, made from its values; records of the settings file kept as written.
#include <gtest/gtest.h>

#include "generation/export.h"
#include "generation/name_row_text.h"
#include "support/name_rows.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

NameCandidate zhangWei() {
    return testing::listedRow("张"_gbk, "伟"_gbk, 7, 40, "火土"_gbk, {12, 22, 13, 22, 101});
}

TEST(NameRowText, EachColumnComesFromTheRowsValues) {
    NameCandidate row = zhangWei();
    const std::vector<std::string> expected = {"7",      "张伟", "13", "22", "火土", "12,22,13,22,101",
                                               "木木火", "40"};
    for (int c = 0; c < kNameColumnCount; ++c)
        EXPECT_EQ(gbkToUtf8(nameCell(row, static_cast<NameColumn>(c))), expected[static_cast<size_t>(c)])
            << c;
    // The scored names and the records hold the two parts on two lines of one cell.
    row.nameOnTwoLines = true;
    EXPECT_EQ(nameCell(row, NameColumn::Name), "张\r\n伟"_gbk);
    // A row not numbered yet writes no number, as the blank row of a paused list.
    row.number = 0;
    EXPECT_EQ(nameCell(row, NameColumn::Number), "");
}

TEST(NameRowText, ARecordOfTheSettingsFileIsKeptAsWrittenWithItsNameApart) {
    struct Case {
        const char* what;
        NameCells cells;
        const char* family;
        const char* given;
        int32_t number;
    };
    const Case cases[] = {
        {"a record", {"3", "欧阳\r\n修"_gbk, "a", "b", "c", "d", "e", "f"}, "欧阳", "修", 3},
        {"no line break", {"1", "王明"_gbk, "13", "22", "", "", "", "60"}, "", "", 1},
        {"no number, a byte that is no GBK",
         {"", "赵\r\n云"_gbk, "9", "\x80", "", "", "", ""},
         "赵",
         "云",
         0},
        {"a number that is no plain number", {"01", "", "", "", "", "", "", ""}, "", "", 0},
    };
    for (const Case& c : cases) {
        const NameCandidate row = storedNameCandidate(c.cells, 60);
        EXPECT_EQ(gbkToUtf8(row.familyName), c.family) << c.what;
        EXPECT_EQ(gbkToUtf8(row.givenName), c.given) << c.what;
        EXPECT_EQ(row.number, c.number) << c.what;
        EXPECT_EQ(row.score, 60) << c.what;
        NameCells written = c.cells;
        written[0] = c.number > 0 ? std::to_string(c.number) : "";
        EXPECT_EQ(nameCells(row), written) << c.what;
    }
}

TEST(NameRowText, TheCommandLinesLinesAreTheRowsCellsInUtf8) {
    NameCandidate row = zhangWei();
    row.rating = RatingLevel::Good;
    EXPECT_EQ(nameListLines({row}, true), "7\t张伟\t13\t22\t火土\t12,22,13,22,101\t木木火\t40\t良\n");
    // A cell that is not GBK shows as nothing; the others still show.
    row.elements = "\x81";
    EXPECT_EQ(nameListLines({row}, false), "7\t张伟\t13\t22\t\t12,22,13,22,101\t木木火\t40\n");
}

}  // namespace
}  // namespace lumivo
