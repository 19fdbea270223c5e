/*
 * Computes the five grid numbers from the traditional strokes of the family and given parts, maps
 * digits to the five elements, and builds three-talent keys from a table of every digit triple,
 * made on first use.
 */
#include "numerology/five_grids.h"

#include "text/gbk_literal.h"

namespace lumivo {

FiveGrids computeFiveGrids(const PartStrokes& family, const PartStrokes& given) {
    const bool twoFamily = family.count > 1;
    const bool twoGiven = given.count > 1;
    FiveGrids g;
    // A one-character part counts with an added 1: family 7 alone and given 5+9 give tian 8, ren
    // 12, di 14, zong 21, and wai 21-12+1 = 10.
    g.tian = twoFamily ? family.first + family.second : family.first + 1;
    g.ren = (twoFamily ? family.second : family.first) + given.first;
    g.di = twoGiven ? given.first + given.second : given.first + 1;
    // second is 0 for a one-character part, so zong is the plain sum of at most four counts.
    g.zong = family.first + family.second + given.first + given.second;
    if (!twoFamily && !twoGiven)
        g.wai = 2;
    else if (twoFamily && twoGiven)
        g.wai = g.zong - g.ren;
    else
        g.wai = g.zong - g.ren + 1;
    return g;
}

std::string_view elementOfNumber(int32_t digit) {
    switch (digit) {
        case 1:
        case 2: return "木"_gbk;
        case 3:
        case 4: return "火"_gbk;
        case 5:
        case 6: return "土"_gbk;
        case 7:
        case 8: return "金"_gbk;
        case 9:
        case 0: return "水"_gbk;
        default: return {};
    }
}

namespace {

// Every key a name can have, made once: the digits -9..9 of the three grids, 19 each.
struct TalentKeys {
    // The table holds 19×19×19 = 6859 keys, each digit offset by 9 to index it.
    std::string keys[19][19][19];
    TalentKeys() {
        for (int a = -9; a <= 9; ++a)
            for (int b = -9; b <= 9; ++b)
                for (int c = -9; c <= 9; ++c) {
                    std::string& key = keys[a + 9][b + 9][c + 9];
                    // elementOfNumber gives "" for a negative digit, so a key with negative digits
                    // holds only the elements of its other digits.
                    key += elementOfNumber(a);
                    key += elementOfNumber(b);
                    key += elementOfNumber(c);
                }
    }
};

}  // namespace

const std::string& threeTalentKeyOfDigits(int32_t tian, int32_t ren, int32_t di) {
    // Built on the first call and shared by every later one.
    static const TalentKeys table;
    return table.keys[tian + 9][ren + 9][di + 9];
}

std::string threeTalentKey(const FiveGrids& grids) {
    return threeTalentKeyOfDigits(lastDigit(grids.tian), lastDigit(grids.ren), lastDigit(grids.di));
}

}  // namespace lumivo
