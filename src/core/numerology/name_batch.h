#pragma once
// Scoring typed names in bulk: lines of "FAMILY GIVEN" in UTF-8 in, one tab-separated line per name
// out. Built for hundreds of thousands of names: input and output move in large blocks, each distinct
// character is converted and looked up once, and a name costs no allocation.
#include <cstddef>
#include <functional>
#include <string_view>

namespace lumivo {

class NameScorer;

struct NameBatchIo {
    // Fills `buffer` with up to `capacity` bytes of input (what is at hand, not necessarily a full
    // buffer); 0 at the end of the input. Output is written before each read.
    std::function<size_t(char* buffer, size_t capacity)> read;
    // Takes the next block of output: whole lines only.
    std::function<void(std::string_view utf8)> write;
    // A line that cannot be scored (counted from 1, blank lines included) and why, in UTF-8. Every line
    // before it has been handed to `write` already, so the two streams keep their order.
    std::function<void(size_t line, std::string_view utf8Message)> reject;
};

// Splits each line at blanks into exactly two words, checks them by the typed-name rule and writes
//   family, given, 天格, 人格, 地格, 总格, 外格, 三才, 五行, 简体笔划, 繁体笔划, 评分
// separated by tabs, the words as they were typed. Blank lines are passed over; a line ending in CR LF
// counts as ending in LF. Returns false when a line was rejected.
bool scoreNameLines(NameScorer& scorer, const NameBatchIo& io);

}  // namespace lumivo
