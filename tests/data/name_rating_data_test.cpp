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
        {"男", "嶂文", RatingLevel::Fair, "“嶂”与姓氏“张”音近"},  // zhāng zhàng
        {"男", "城嶂", RatingLevel::Fair, "“嶂”与姓氏“张”音近"},  // the echo apart from the family name
        {"男", "琪玉", RatingLevel::Fair, "“玉”多用于女孩名字"},
        {"男", "博伊", RatingLevel::Fair, "“伊”多用于女孩名字"},
        {"女", "凯媛", RatingLevel::Good, "多用于男孩名字"},  // 媛 is a girl's character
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
        {"男", "辙峦", RatingLevel::Fair, "没有特别的意思"},  // 苏辙's character: plain, not unfit
        {"男", "浩然", RatingLevel::Excellent, "都是起名常用的好字"},
        // The given name as a whole: a word, or the sound of one.
        {"男", "文饰", RatingLevel::Poor, "文过饰非"},
        {"男", "途人", RatingLevel::Poor, "读音近似“屠人”"},
        {"男", "日人", RatingLevel::Poor, "日本人"},
        {"男", "夫珺", RatingLevel::Poor, "读音近似“夫君”"},
        {"男", "师箔", RatingLevel::Poor, "读音近似“师伯”"},
        {"男", "普街", RatingLevel::Poor, "读音近似“扑街”"},
        {"男", "冯渊", RatingLevel::Poor, "读音近似“逢冤”"},  // 红楼梦's man beaten to death
        {"男", "刊人", RatingLevel::Poor, "读音近似“砍人”"},
        // Funeral and gambling characters are unfit, with their sense.
        {"男", "盎箔", RatingLevel::Poor, "“箔”字义不佳（锡箔"},
        {"男", "朔睹", RatingLevel::Poor, "音同“赌”"},
        // Characters that say nothing in a name keep one good partner at 中; a function word sinks it.
        {"男", "新戊", RatingLevel::Fair, "天干用字"},
        {"男", "饰哲", RatingLevel::Fair, "掩饰之饰"},
        {"男", "湖必", RatingLevel::Poor, "虚词"},
        {"男", "龄廿", RatingLevel::Fair, "数目字"},
        // 龄 for long life (松龄, 庆龄) is a name's character; 桐 leans to girls.
        {"男", "桐龄", RatingLevel::Good, "“桐”多见于女孩名字"},
        // An everyday thing's character makes the name no name.
        {"男", "街旨", RatingLevel::Poor, "日常处所"},
        {"男", "竞葱", RatingLevel::Poor, "饮食"},
        {"男", "刚羊", RatingLevel::Poor, "动物名"},
        {"男", "巍过", RatingLevel::Fair, "过错、过失之过"},
        // Sex: 如 is a girls' character; a pair of two girls' characters reads as a girl's name.
        {"男", "能如", RatingLevel::Fair, "“如”多用于女孩名字"},
        {"男", "语桐", RatingLevel::Fair, "两字都多见于女孩名字"},
        {"女", "语桐", RatingLevel::Excellent, "都是起名常用的好字"},
        // Characters the classic names use again and again (顺 乔) are a name's characters; two of
        // them are not yet a name.
        {"男", "顺乔", RatingLevel::Fair, "合起来没有特别的意思"},
        // Two given characters that read alike sound like a doubled name.
        {"男", "焱焰", RatingLevel::Fair, "“焱焰”两字同音，读来像叠字"},
        {"女", "清晴", RatingLevel::Fair, "“清晴”两字音近，读来像叠字"},
        {"男", "桐同", RatingLevel::Fair, "两字同音"},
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
