/*
 * Builds the GBK sentences that present a ChartBalance: strengths in tenths as one-decimal
 * numbers, the day master, the 同类/异类 sums with their verdict, and the 用神/喜神 roles of a chosen
 * pair, plus two fixed notes on the method.
 */
#include "chart/balance_text.h"

#include <vector>

#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

std::string listed(const std::vector<int>& elements) {
    std::string text;
    // Joins element names with 、 and puts no separator before the first one: {3, 2} gives 金、土.
    for (int e : elements) text += (text.empty() ? "" : "、"_gbk) + elementName(e);
    return text;
}

}  // namespace

std::string strengthText(int tenths) {
    // Integer division and remainder split the tenths: 36 gives 3 and 6, shown as 3.6.
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string strengthsLine(const ChartBalance& b) {
    std::string line;
    for (int e = 0; e < kElementCount; ++e)
        line += (e ? " " : "") + elementName(e) + " " + strengthText(b.tenths[static_cast<size_t>(e)]);
    return line;
}

std::string dayMasterText(const ChartBalance& b) {
    return b.dayStem + elementName(b.dayElement);
}

std::string strengthVerdict(const ChartBalance& b) {
    return b.strong ? "身强"_gbk : "身弱"_gbk;
}

std::string balanceWorking(const ChartBalance& b) {
    // In the order 木 火 土 金 水 each element produces the next, so the one four steps on produces
    // self: 金 (3) gives (3 + 4) % 5 = 2, which is 土.
    const int self = b.dayElement, producer = (self + 4) % kElementCount;
    std::vector<int> others;
    for (int e = 0; e < kElementCount; ++e)
        if (e != self && e != producer) others.push_back(e);
    return "同类（"_gbk + listed({self, producer}) + "）"_gbk + strengthText(b.sameTenths) + "，异类（"_gbk +
           listed(others) + "）"_gbk + strengthText(b.otherTenths) +
           (b.strong ? "，同类不少于异类，"_gbk : "，同类少于异类，"_gbk) + strengthVerdict(b);
}

std::string favourReason(const ChartBalance& b) {
    return b.strong ? "身强，取日主所生、所克和克日主的三行中最弱的两行"_gbk
                    : "身弱，取生日主的一行和日主本身的一行"_gbk;
}

std::string favourRoles(std::string_view favour) {
    const std::vector<std::string> elements = splitCharacters(favour);
    if (elements.empty()) return {};
    std::string text = "用神"_gbk + elements[0];
    // Only the first two characters are read; any further ones are dropped.
    if (elements.size() > 1) text += "、喜神"_gbk + elements[1];
    return text;
}

const std::string& balanceMethod() {
    return "计算方法：八字的四个天干各计1.0，地支按所藏天干计（藏一干计1.0，藏两干计0.7、0.3，藏三干计0.6、"
           "0.3、0.1），月支计两次；日主的五行与生日主的五行为同类，其余三行为异类，同类不少于异类为身强，"
           "取异类中最弱的两行为喜用神，否则为身弱，取同类两行，较弱的一行在前为用神。"_gbk;
}

const std::string& otherSchoolsNote() {
    return "命理各家算法不一，别处算出的喜用神可能不同，这里的结果仅供参考；您也可以在“生辰八字”页自己设定喜用神。"_gbk;
}

}  // namespace lumivo
