#include "kangxi_strokes.h"

#include <algorithm>

#include "unihan.h"

namespace lumivo::namedata {

int kangxiRadicalStrokes(int radical) {
    // The first radical of each stroke group, 1 stroke to 17 strokes.
    static const int kGroupStart[] = {1,   7,   30,  61,  95,  118, 147, 167, 176,
                                      187, 195, 201, 205, 209, 211, 212, 214};
    if (radical < 1 || radical > 214) return 0;
    int strokes = 0;
    for (int start : kGroupStart) {
        if (radical < start) break;
        ++strokes;
    }
    return strokes;
}

KangxiCount kangxiCount(const Unihan& unihan, char32_t traditional) {
    if (auto rs = unihan.radicalStroke(traditional, /*kangXiFirst=*/true)) {
        // Never fewer strokes than the form is written with: Unihan's residual undercounts some
        // forms (政 斌 泰 are written with 9, 12 and 10).
        int strokes =
            std::max(kangxiRadicalStrokes(rs->radical) + rs->residual, unihan.totalStrokes(traditional));
        if (strokes > 0) return {strokes, true};
    }
    return {unihan.totalStrokes(traditional), false};
}

std::optional<int> numeralValue(char32_t c) {
    switch (c) {
        case U'一':
            return 1;
        case U'二':
            return 2;
        case U'三':
            return 3;
        case U'四':
            return 4;
        case U'五':
            return 5;
        case U'六':
            return 6;
        case U'七':
            return 7;
        case U'八':
            return 8;
        case U'九':
            return 9;
        case U'十':
            return 10;
        default:
            return std::nullopt;
    }
}

int numerologyStrokes(const Unihan& unihan, char32_t form) {
    if (auto value = numeralValue(form)) return *value;
    return kangxiCount(unihan, form).strokes;
}

}  // namespace lumivo::namedata
