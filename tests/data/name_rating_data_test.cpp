// 名字评价 over the built data: the kinds of names a reader of a boy's and a girl's list found wrongly
// rated, each with the level a parent gives it.
#include <gtest/gtest.h>

#include "rating/name_rating.h"
#include "reference_data_fixture.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

std::string joined(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& r : reasons) text += gbkToUtf8(r) + "|";
    return text;
}

TEST_F(ReferenceDataTest, RatingsOfTheKindsOfNamesAParentReadsOtherwise) {
    struct Case {
        const char* sex;
        const char* given;
        RatingLevel level;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"男", "师龄", RatingLevel::Poor, "读音近似“失灵”"},      // shī líng
        {"男", "洹羊", RatingLevel::Poor, "读音近似“还阳”"},      // huán yáng
        {"男", "嶂文", RatingLevel::Fair, "“嶂”与姓氏“张”同音"},  // zhāng zhàng
        {"男", "琪玉", RatingLevel::Fair, "“玉”多用于女孩名字"},
        {"男", "博伊", RatingLevel::Fair, "“伊”多用于女孩名字"},
        {"女", "刚毅", RatingLevel::Fair, "多用于男孩名字"},
        {"男", "博博", RatingLevel::Fair, "像小名"},
        {"女", "婷婷", RatingLevel::Good, "像小名"},
        {"男", "棠棠", RatingLevel::Fair, "像小名"},
        {"男", "博顺", RatingLevel::Good, "见于本程序的经典名字库"},
        {"男", "莱孔", RatingLevel::Fair, "孔洞"},
        {"男", "铢轩", RatingLevel::Fair, "重量单位"},
        {"男", "散羊", RatingLevel::Poor, "动物名"},
        {"男", "颁卡", RatingLevel::Poor, "卡片"},
        {"男", "沥操", RatingLevel::Poor, "粗话"},
        {"男", "槟后", RatingLevel::Poor, "皇后"},
        {"男", "辙峦", RatingLevel::Fair, "名字平常"},  // 苏辙's character: plain, not unfit
        {"男", "浩然", RatingLevel::Excellent, "都是起名常用的好字"},
    };
    for (const Case& c : cases) {
        NameRater rater(*store_, utf8ToGbk("张"), utf8ToGbk(c.sex));
        const NameRating r = rater.rate(utf8ToGbk(c.given));
        EXPECT_EQ(r.level, c.level) << c.given << ": " << joined(r.reasons);
        EXPECT_NE(joined(r.reasons).find(c.reasonPart), std::string::npos)
            << c.given << ": " << joined(r.reasons);
    }
}

}  // namespace
}  // namespace lumivo
