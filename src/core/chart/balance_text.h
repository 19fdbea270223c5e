#pragma once
// The working of the 喜用神 in words, the same on the chart page, in the name report and on the command
// line. GBK texts.
#include <string>
#include <string_view>

#include "chart/chart_balance.h"

namespace lumivo {

// A strength with one decimal: 0.4, 3.6.
std::string strengthText(int tenths);

// 木 0.4 火 2.2 土 1.7 金 3.6 水 1.1
std::string strengthsLine(const ChartBalance& balance);

// 辛金
std::string dayMasterText(const ChartBalance& balance);

// 身强 or 身弱
std::string strengthVerdict(const ChartBalance& balance);

// 同类（金、土）5.3，异类（木、火、水）3.7，同类不少于异类，身强
std::string balanceWorking(const ChartBalance& balance);

// Why these two: 身强，取日主所生、所克和克日主的三行中最弱的两行 / 身弱，取生日主的一行和日主本身的一行.
std::string favourReason(const ChartBalance& balance);

// 木水 as 用神木、喜神水; a single chosen element as 用神火.
std::string favourRoles(std::string_view favour);

// The method in one sentence, and that other schools may differ.
const std::string& balanceMethod();
const std::string& otherSchoolsNote();

}  // namespace lumivo
