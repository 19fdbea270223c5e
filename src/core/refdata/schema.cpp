#include "refdata/schema.h"

#include <utility>

#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using Columns = std::vector<std::pair<const char*, int32_t>>;  // name (UTF-8), VarChar size or 0 = Integer

TableDef makeTable(const char* name, const Columns& columns, bool optional = false) {
    TableDef t{utf8ToGbk(name), {}, optional};
    for (const auto& [column, size] : columns) {
        // Integer columns are declared Integer(10); text columns VarChar(size).
        if (size == 0)
            t.columns.push_back({utf8ToGbk(column), kTypeInteger, 10, 0, {}});
        else
            t.columns.push_back({utf8ToGbk(column), kTypeVarChar, size, 0, {}});
    }
    return t;
}

std::vector<TableDef> buildTables() {
    Columns articles = {{"ID", 0}, {"分类ID", 50}, {"分类标题", 20}, {"标题", 100}, {"内容", 2000}};
    return {
        makeTable("ND_CNWord", {{"Id", 0},
                                {"code", 0},
                                {"汉字", 2},
                                {"简体", 2},
                                {"繁体", 2},
                                {"简体笔画数", 0},
                                {"繁体笔画数", 0},
                                {"拼音1", 20},
                                {"拼音2", 20},
                                {"声母", 1},
                                {"韵母", 3},
                                {"部首", 1},
                                {"五行属性", 2},
                                {"五笔", 4},
                                {"基本解释", 700},
                                {"详细解释", 700}}),
        makeTable("ND_三才配置", {{"Id", 0},
                                  {"三才", 6},
                                  {"吉凶", 4},
                                  {"解释一", 140},
                                  {"解释二", 80},
                                  {"总论", 92},
                                  {"性格", 200},
                                  {"意志", 100},
                                  {"事业", 100},
                                  {"家庭", 100},
                                  {"婚姻", 100},
                                  {"子女", 100},
                                  {"社交", 100},
                                  {"精神", 100},
                                  {"财运", 100},
                                  {"健康", 100},
                                  {"老运", 100},
                                  {"对基础运的影响", 100},
                                  {"对成功运的影响", 100},
                                  {"对人际关系的影响", 100},
                                  {"对性格的影响", 150}}),
        makeTable("ND_八一灵动数", {{"Id", 0},
                                    {"吉凶", 4},
                                    {"解释一", 100},
                                    {"解释二", 100},
                                    {"解释三", 1000},
                                    {"基业", 1000},
                                    {"家庭", 1000},
                                    {"健康", 1000},
                                    {"含义", 1000},
                                    {"数理暗示", 1000}}),
        makeTable("ND_EName", {{"Id", 0},
                               {"EIndex", 1},
                               {"EIndex2", 2},
                               {"Name", 20},
                               {"NameLength", 10},
                               {"Sex", 0},
                               {"Cnword", 50},
                               {"Morphology", 20},
                               {"Languag", 20},
                               {"Mean", 20}}),
        makeTable("ND_Poet", {{"Id", 0}, {"Poet", 10}, {"PoemCount", 10}, {"OrderId", 0}}),
        makeTable("ND_全唐诗",
                  {{"Id", 0}, {"标题", 30}, {"作者", 10}, {"内容", 1000}, {"首字母", 400}, {"内容长度", 0}}),
        makeTable("ND_育儿百科", articles),
        makeTable("ND_算命风水", articles),
        makeTable("ND_百家姓",
                  {{"Id", 0}, {"姓", 8}, {"姓氏起源", 1000}, {"聚集地", 1000}, {"历史名人", 1000}}),
        // A family-name character is counted by the form it takes as a surname (范 stays 范, 于 stays 于),
        // which often differs from the traditional form of the same character in a given name.
        makeTable("ND_姓氏字形", {{"Id", 0}, {"汉字", 2}, {"字形", 2}, {"笔画数", 0}}, true),
        // The poems of each collection (诗经, 楚辞, 唐诗, 宋词, and the books of ND_诗集篇) are one run of
        // Ids: the collection of a poem is where its Id falls, whoever wrote it (佚名 wrote poems of both
        // 唐诗 and 宋词).
        makeTable("ND_诗集", {{"Id", 0}, {"诗集", 5}, {"首篇Id", 0}, {"末篇Id", 0}}, true),
        // Other titles a poem is found by: the collection's own title of a poem that schools teach
        // under another (古风二首 二 is 悯农), and the names the primers give it.
        makeTable("ND_诗题", {{"Id", 0}, {"篇Id", 0}, {"标题", 30}}, true),
        // The sound and meaning checks of a name: words a name should not sound like (pinyin syllables
        // separated by blanks, a tone digit where the tone must agree), characters whose meaning does
        // not suit a given name, the readings family names take (单 shàn), and the 8,105 standard
        // characters (通用规范汉字表), by their number in it.
        makeTable("ND_谐音", {{"Id", 0}, {"词语", 6}, {"拼音", 30}, {"类别", 4}}, true),
        makeTable("ND_忌用字", {{"Id", 0}, {"汉字", 2}, {"类别", 4}, {"说明", 80}}, true),
        makeTable("ND_姓氏读音", {{"Id", 0}, {"姓氏", 4}, {"拼音", 20}}, true),
        makeTable("ND_常用字", {{"Id", 0}, {"汉字", 2}, {"序号", 0}}, true),
        // The element the sound rule of many naming tables gives a character whose own element comes
        // from its meaning, where the two differ, with what the meaning rests on (字从日, or empty).
        makeTable("ND_读音五行", {{"Id", 0}, {"汉字", 2}, {"读音五行", 2}, {"依据", 10}}, true),
        // The judgement of a name beyond its numbers: each character's rating for a given name (佳 可 慎)
        // and whether it may stand doubled (可 否), and everyday words that are not names. Without them
        // the rating goes by what the file has.
        makeTable("ND_字评级", {{"Id", 0}, {"汉字", 2}, {"评级", 2}, {"叠用", 2}, {"理由", 100}}, true),
        makeTable("ND_常用词", {{"Id", 0}, {"词语", 8}, {"理由", 100}}, true),
        // The characters that clearly belong to the names of one sex (婷 娜 of girls, 刚 彪 of boys).
        makeTable("ND_字性别", {{"Id", 0}, {"汉字", 2}, {"性别", 2}, {"理由", 60}}, true),
        // The books read only for names with a source (论语, 孟子, 唐诗三百首, 千家诗, 宋诗), their Ids
        // after every Id of ND_全唐诗 so that ND_诗集 gives their runs as it gives the poems'.
        makeTable("ND_诗集篇", {{"Id", 0}, {"标题", 30}, {"作者", 10}, {"内容", 1000}}, true),
        // Words and lines of a poem whose sense no name should carry (谗, 黑白颠倒): the search for
        // names with a source passes over the sentence that holds one. The words of the classics that
        // make a name though the word list lacks them (古词, 女名古词, 男名古词: 纯熙, 舜华) stand here too.
        makeTable("ND_诗句忌词", {{"Id", 0}, {"词句", 8}, {"类别", 4}}, true),
        // The two-character words of the word list (rime essay) with a character on a list of given-name
        // characters: two neighbours of a line that form one of them read as a word. 词频 is the word's
        // weight in the list: a high one marks a word of everyday speech.
        makeTable("ND_双字词", {{"Id", 0}, {"词语", 4}, {"词频", 0}}, true),
    };
}

}  // namespace

const std::vector<TableDef>& referenceTables() {
    static const std::vector<TableDef> tables = buildTables();
    return tables;
}

bool hasReferenceTable(ReferenceStore& store, std::string_view table) {
    const SqlValue key[] = {std::string(table)};
    Statement st = store.select("select count(*) from sqlite_master where type='table' and name=?", key);
    return st.hasRow() && st.integer(0) > 0;
}

std::string lacksTablesMessage(std::string_view feature) {
    return std::string(feature) + "：这个参考数据文件是旧版的，缺少这部分资料，暂时无法提供。"_gbk;
}

}  // namespace lumivo
