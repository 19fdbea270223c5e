// Scoring typed names in bulk: each line's result or the reason it was refused, whatever the blocks
// the input arrives in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "numerology/name_batch.h"
#include "numerology/name_score.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"

namespace lumivo {
namespace {

struct BatchLine {
    const char* input;
    const char* expected;  // the output line, "" for a line passed over, "! message" for a refused one
};

// The words are written back as typed; blanks are those of the C locale between the words, and the
// name rule's own blanks (the full-width space) around a name.
const BatchLine kLines[] = {
    {"张 伟", "张\t伟\t12\t22\t12\t22\t2\t木木木\t火土\t13\t22\t40"},
    {"  张\t伟  ", "张\t伟\t12\t22\t12\t22\t2\t木木木\t火土\t13\t22\t40"},
    {"张 伟\r", "张\t伟\t12\t22\t12\t22\t2\t木木木\t火土\t13\t22\t40"},
    {"", ""},
    {"   \t", ""},
    {"欧阳 修", "欧阳\t修\t32\t27\t11\t42\t16\t木金木\t土土金\t23\t42\t77"},
    {"张 伟 明", "! expected FAMILY GIVEN"},
    {"张", "! expected FAMILY GIVEN"},
    {"张\u3000 伟", "张\u3000\t伟\t12\t22\t12\t22\t2\t木木木\t火土\t13\t22\t40"},
    {"\u3000 伟", "! 请输入姓氏"},
    {"张 伟伟伟", "! 名字应为一个或两个汉字,请重新输入!"},
    {"张 \U0001F600", "! 名字应为一个或两个汉字,请重新输入!"},
    {"abc 伟", "! 姓氏应为一个或两个汉字,请重新输入!"},
    {"张\v伟", "张\t伟\t12\t22\t12\t22\t2\t木木木\t火土\t13\t22\t40"},
    {"\v", "! expected FAMILY GIVEN"},
    {"\xff 伟", "! 姓氏应为一个或两个汉字,请重新输入!"},
    {"\xe5\xbc 伟", "! 姓氏应为一个或两个汉字,请重新输入!"},
    {"于 明", "于\t明\t4\t11\t9\t11\t2\t火木水\t土火\t11\t11\t75"},
    {"张 〇", "张\t〇\t12\t11\t1\t11\t2\t木木木\t火\t7\t11\t89"},
    {"張 偉", "張\t偉\t1\t0\t1\t0\t2\t木水木\t\t0\t0\t43"},
    {"\r", ""},
    {"张 伟\r\r", "张\t伟\t12\t22\t12\t22\t2\t木木木\t火土\t13\t22\t40"},
    {"张 丂", "张\t丂\t12\t11\t1\t11\t2\t木木木\t火\t7\t11\t89"},
    {"张 Ａ", "! 名字应为一个或两个汉字,请重新输入!"},
    {"欧阳 小明", "欧阳\t小明\t32\t20\t11\t43\t23\t木水木\t土土金火\t25\t43\t71"},
    {"欧阳修 三", "! 姓氏应为一个或两个汉字,请重新输入!"},
    {"陈 \u3000", "! 请输入名字"},
    {"王 安志", "王\t安志\t5\t10\t13\t17\t8\t土水火\t土土火\t17\t17\t68"},
    {"李 白", "李\t白\t12\t20\t10\t20\t2\t木水水\t金木\t9\t20\t40"},  // the last line has no line break
};

class NameBatch : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    }

    // Output and refusals in the order they came, each refusal as "! line N: message".
    std::string run(const std::string& input, size_t blockSize, bool& ok) {
        NameScorer scorer(store);
        std::string seen;
        size_t at = 0;
        NameBatchIo io;
        io.read = [&](char* buffer, size_t capacity) {
            const size_t n = std::min({capacity, blockSize, input.size() - at});
            std::memcpy(buffer, input.data() + at, n);
            at += n;
            return n;
        };
        io.write = [&](std::string_view block) {
            EXPECT_EQ(block.back(), '\n');
            seen += block;
        };
        io.reject = [&](size_t line, std::string_view message) {
            seen += "! line " + std::to_string(line) + ": " + std::string(message) + "\n";
        };
        ok = scoreNameLines(scorer, io);
        return seen;
    }

    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

TEST_F(NameBatch, ScoresEachLineOrSaysWhyNot) {
    std::string input, expected;
    size_t number = 0;
    for (const BatchLine& line : kLines) {
        if (number++ > 0) input += '\n';
        input += line.input;
        const std::string e = line.expected;
        if (e.empty()) continue;
        expected += e[0] == '!' ? "! line " + std::to_string(number) + ": " + e.substr(2) + "\n" : e + "\n";
    }
    // Blocks of every size cut lines and characters anywhere; a line longer than the reader's buffer
    // comes through whole.
    for (size_t block : {size_t{1}, size_t{7}, size_t{1} << 20}) {
        bool ok = true;
        EXPECT_EQ(run(input, block, ok), expected) << "blocks of " << block;
        EXPECT_FALSE(ok);
    }
    const std::string longLine = std::string(3u << 20, ' ') + "张 伟\n";
    bool ok = false;
    EXPECT_EQ(run(longLine + "王 安志\n", 1u << 20, ok),
              "张\t伟\t12\t22\t12\t22\t2\t木木木\t火土\t13\t22\t40\n王\t安志\t5\t10\t13\t17\t8\t土水火\t土土"
              "火\t17\t17\t68\n");
    EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace lumivo
