#pragma once
// "张"_gbk: a string literal of the source (UTF-8) as the program's GBK text, converted once per
// literal on first use and kept for the rest of the run.
#include <algorithm>
#include <cstddef>
#include <string>

#include "text/gbk.h"

namespace lumivo {

template <size_t N>
struct Utf8Literal {
    char value[N];
    constexpr Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, value); }
};

template <Utf8Literal L>
const std::string& operator""_gbk() {
    static const std::string converted = utf8ToGbk(std::string_view(L.value, sizeof(L.value) - 1));
    return converted;
}

}  // namespace lumivo
