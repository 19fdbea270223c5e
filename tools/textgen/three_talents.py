#!/usr/bin/env python3
"""Compose the texts of the three-talent table (三才配置) from five-element relations.

Each key is the elements of 天格, 人格 and 地格 (for example 木火土).  The texts of a row
follow two things: the verdict of the key (大吉 吉 中 凶 大凶), read from a verdict file,
and the generating / overcoming relations between 天格 and 人格 (success) and between
人格 and 地格 (foundation).  Where a row's verdict is milder than an overcoming relation
alone suggests, the texts name what softens it (a mediating grid, 木疏土, 以土制水).

Standard library only, deterministic: the same verdict file always gives the same output.

Usage: three_talents.py [--verdicts FILE] [--out FILE]
Defaults: the verdict table in data/verdicts, and
data/texts/three_talents.tsv inside the repository.
"""

import argparse
import pathlib
import sys

ELEMENTS = "木火土金水"
GENERATES = {"木": "火", "火": "土", "土": "金", "金": "水", "水": "木"}
OVERCOMES = {"木": "土", "土": "水", "水": "火", "火": "金", "金": "木"}
VERDICTS = ("大吉", "吉", "中", "凶", "大凶")
BAND = {"大吉": "H", "吉": "H", "中": "M", "凶": "L", "大凶": "L"}

COLUMNS = ["三才", "解释一", "解释二", "总论", "性格", "意志", "事业", "家庭", "婚姻", "子女",
           "社交", "精神", "财运", "健康", "老运", "对基础运的影响", "对成功运的影响",
           "对人际关系的影响", "对性格的影响"]
LIMITS = {"解释一": 140, "解释二": 80, "总论": 92, "性格": 200, "对性格的影响": 150}
DEFAULT_LIMIT = 100


def relation(upper, lower):
    """Relation seen from the upper grid: same, gen_down (upper generates lower),
    gen_up (lower generates upper), over_down (upper overcomes lower), over_up."""
    if upper == lower:
        return "same"
    if GENERATES[upper] == lower:
        return "gen_down"
    if GENERATES[lower] == upper:
        return "gen_up"
    if OVERCOMES[upper] == lower:
        return "over_down"
    return "over_up"


def is_over(rel):
    return rel.startswith("over")


# ---------------------------------------------------------------- imagery of element pairs

GEN_IMAGE = {"木": "如薪添火", "火": "如火暖厚土", "土": "如土中蕴金", "金": "如金石出泉", "水": "如雨润林木"}
OVER_IMAGE = {"木": "如树根破土", "土": "如堤岸拦水", "水": "如水浇烈火", "火": "如烈火熔金", "金": "如斧斤伐木"}
SAME_IMAGE = {"木": "两木相依，林木成荫", "火": "两火相映，其势炽盛", "土": "两土相叠，厚重安稳",
              "金": "两金相击，刚上加刚", "水": "两水相汇，奔流不息"}
# second images, used when both pairs of a key would otherwise read alike
GEN_IMAGE2 = {"木": "如木助火明", "火": "如火尽成土", "土": "如山出金石", "金": "如金凝寒露", "水": "如泉养草木"}
OVER_IMAGE2 = {"木": "如根系穿土", "土": "如土掩水流", "水": "如雨灭炉火", "火": "如炉火炼金", "金": "如刀斧断枝"}
SAME_IMAGE2 = {"木": "根枝相连，同气相求", "火": "火上添火，光热更盛", "土": "土上加土，积厚成山",
               "金": "金金相叠，锋芒更锐", "水": "水流相续，汇聚成渊"}
TRIPLE = {"木": "三格同属木，林木成片，生机繁茂", "火": "三格同属火，火势炽盛，热烈而少节制",
          "土": "三格同属土，厚土成山，安稳而少变化", "金": "三格同属金，刚上加刚，坚而欠柔",
          "水": "三格同属水，水势浩荡，灵动而少定性"}


def rel_words(upper_name, upper, lower_name, lower):
    """The relation spelled out with grid names, the acting grid first."""
    rel = relation(upper, lower)
    if rel == "same":
        return f"{upper_name}与{lower_name}同属{upper}"
    if rel == "gen_down":
        return f"{upper_name}{upper}生{lower_name}{lower}"
    if rel == "gen_up":
        return f"{lower_name}{lower}生{upper_name}{upper}"
    if rel == "over_down":
        return f"{upper_name}{upper}克{lower_name}{lower}"
    return f"{lower_name}{lower}克{upper_name}{upper}"


def pair_image(upper_name, upper, lower_name, lower, second=False):
    rel = relation(upper, lower)
    same, gen, over = (SAME_IMAGE2, GEN_IMAGE2, OVER_IMAGE2) if second else (SAME_IMAGE, GEN_IMAGE, OVER_IMAGE)
    if rel == "same":
        image = same[upper]
    elif rel == "gen_down":
        image = gen[upper]
    elif rel == "gen_up":
        image = gen[lower]
    elif rel == "over_down":
        image = over[upper]
    else:
        image = over[lower]
    return f"{rel_words(upper_name, upper, lower_name, lower)}，{image}"


# ---------------------------------------------------------------- the person's element

TRAITS = {
    "木": ["为人仁厚温和，富有同情心，做事循序渐进，有向上生长之志",
          "性情温厚，重情义，肯于坚持，如树木般稳步向上",
          "心地善良，有上进心与耐性，待人真诚，偶有固执之处"],
    "火": ["为人热情爽朗，积极主动，讲究礼节，做事有冲劲而耐性稍欠",
          "性格开朗外向，感染力强，反应敏捷，情绪来得快也去得快",
          "热心好动，富有表现力，重视礼数与面子，遇事容易心急"],
    "土": ["为人诚实稳重，守信用，处事踏实，不喜冒进",
          "性情厚道沉着，能包容他人，做事有条理而略显保守",
          "重信守诺，脚踏实地，耐得住寂寞，应变稍慢"],
    "金": ["为人刚毅果断，重义气，讲原则，做事干脆利落",
          "性格坚强，有决断力与正义感，好胜心较强，言语偏直",
          "意志刚健，敢作敢为，重视是非曲直，有时失之于刚"],
    "水": ["为人聪明灵活，善于思考与变通，适应力强",
          "心思细密，才智敏捷，善于交际，兴趣广泛而略欠定性",
          "富于智慧，处事圆融，随机应变，情绪有时起伏"],
}
KEYWORD = {"木": "仁厚", "火": "热情", "土": "稳重", "金": "刚毅", "水": "灵活"}
FLAW = {"木": "固执", "火": "急躁", "土": "保守迟缓", "金": "刚愎", "水": "多变"}
WILL = {"木": "意志柔中有韧，能长期坚持", "火": "意志热烈，起步有冲劲", "土": "意志沉稳，认定目标后不轻易改变",
        "金": "意志刚强，决断力强", "水": "意志灵活，善于随机调整"}
SOCIAL = {"木": "待人真诚厚道", "火": "热情好客，朋友较多", "土": "守信可靠，交友慎重",
          "金": "重义气，待友直率", "水": "善于交际，处世圆融"}
ADVICE = {"木": "为人宜守仁厚之本", "火": "宜以热情配以耐心", "土": "宜以稳重守信立身",
          "金": "宜刚中带柔", "水": "宜以智慧配以定力"}
MIND = {"木": "心性仁和，", "火": "心性外向，", "土": "心性沉静，", "金": "心性刚直，", "水": "心思活跃，"}
ORGAN = {"木": "肝胆与筋骨", "火": "心脏与血液循环", "土": "脾胃与消化", "金": "肺部与呼吸",
         "水": "肾脏与泌尿"}


# ---------------------------------------------------------------- what softens an overcoming

def softening(t, r, d, side):
    """Why an overcoming on one side (succ: 天-人, base: 人-地) is milder in this row.
    Returns (short text, long text, kind) or None when nothing structural softens it."""
    if side == "succ":
        rel = relation(t, r)
        if rel == "over_down" and GENERATES[t] == d and GENERATES[d] == r:
            return (f"经地格{d}通关，克气得以转化",
                    f"天格{t}生地格{d}，地格{d}又生人格{r}，克气经地格转为生扶", "mediated")
        if rel == "over_up" and GENERATES[r] == d and GENERATES[d] == t:
            return (f"经地格{d}流转，克中有生",
                    f"人格{r}生地格{d}，地格{d}又生天格{t}，克中有生，气机流转", "mediated")
        pair, other, self_ = {t, r}, d, r
    else:
        rel = relation(r, d)
        if rel == "over_up" and GENERATES[d] == t and GENERATES[t] == r:
            return (f"经天格{t}通关，克气得以转化",
                    f"地格{d}生天格{t}，天格{t}又生人格{r}，克气经天格转为生扶", "mediated")
        if rel == "over_down" and GENERATES[r] == t and GENERATES[t] == d:
            return (f"经天格{t}流转，克中有生",
                    f"人格{r}生天格{t}，天格{t}又生地格{d}，克中有生，气机流转", "mediated")
        pair, other, self_ = {r, d}, t, r
    if pair == {"木", "土"}:
        return ("土得木而达，克而不伤",
                "旧说“土得木而达”，木克土有疏通之意，克而不伤", "wood-earth")
    if pair == {"土", "水"} and self_ == "土" and other in ("火", "土"):
        helper = "之生" if other == "火" else "同气"
        grid = "地格" if side == "succ" else "天格"
        return ("人格土气厚实，制水有度",
                f"人格土得{grid}{other}{helper}而厚实，以土制水，如筑堤防，克中有成", "earth-water")
    return None


def generic_softening(t, r, d, side):
    if side == "succ":
        rb = relation(r, d)
        help_ = "之生" if rb == "gen_up" else ("同气" if rb == "same" else "相承")
        return ("下有地格相助，根基不失", f"下有地格{d}{help_}，自身根基不失", "generic")
    rs = relation(t, r)
    help_ = "之生" if rs == "gen_down" else ("同气" if rs == "same" else "相承")
    return ("上有天格相助，尚可弥补", f"上得天格{t}{help_}，尚可弥补", "generic")


# ---------------------------------------------------------------- phrase tables

SUCC_CHAR = {
    "gen_down": "上得天格{t}之生，易得长辈关爱，做事有底气、少怯意",
    "same": "天人同属{r}，与上位者气味相投，性情平和，不爱强出头",
    "gen_up": "人格{r}生天格{t}，上进心与责任心较强，肯为长辈或团体出力",
    "over_up": "人格{r}克天格{t}，个性好强，不甘受人管束，有主见也易与上方争执",
    "over_down": "受天格{t}所克，处事多有顾虑，面对上方压力时易紧张",
}
BASE_CHAR = {
    "gen_up": "下得地格{d}之生，内心安稳，待人宽和",
    "same": "人地同属{r}，性情前后一致，情绪较为稳定",
    "gen_down": "人格{r}生地格{d}，乐于照顾他人，往往付出多于索取",
    "over_down": "人格{r}克地格{d}，对身边的人要求偏严，处事易急于求成",
    "over_up": "受地格{d}所克，内心时有不安，情绪易受环境牵动",
}
CHAR_CLOSE = {
    "大吉": ["整体而言，性格健全，进退有度。", "总的来看，刚柔相济，能进能守。"],
    "吉": ["大体平和，稍加修养便更圆满。", "优点明显，留意小处的偏颇即可。"],
    "中": ["长处与短处并存，宜扬长避短。", "性格中有矛盾之处，宜多自省，取其中道。"],
    "凶": ["宜多修养心性，以平和化解内外的摩擦。", "宜学会放松与包容，避免因一时情绪误事。"],
    "大凶": ["遇事宜从容，培养耐心与包容，少走极端。", "宜注重修身养性，遇事多思而后行。"],
}

SUCC_SHORT_READ = {"gen_down": "得上方扶助", "same": "上下同气", "gen_up": "向上进取",
                   "over_up": "与上相抗", "over_down": "受上所制"}
BASE_SHORT_READ = {"gen_up": "根基受滋养", "same": "基础安定", "gen_down": "为下付出较多",
                   "over_down": "对下偏严", "over_up": "根基受扰"}

SUCC_ADJ = {
    "gen_down": {"H": "得长上扶助，较为顺利", "M": "有长上扶助", "L": "虽有扶助，难以持久"},
    "same": {"H": "平稳", "M": "平稳", "L": "平稳而少助力"},
    "gen_up": {"H": "凭努力可成", "M": "须多付努力", "L": "付出多而回报少"},
    "over_up": {"H": "有阻而能化", "M": "须经曲折", "L": "多与上相抗，起伏较大"},
    "over_down": {"H": "虽受约束而能化解", "M": "受约束而有转圜", "L": "多受压制"},
}
BASE_ADJ = {
    "gen_up": {"H": "稳固", "M": "尚稳", "L": "虽有依托，难保安定"},
    "same": {"H": "安定", "M": "安定", "L": "表面安定而隐有变数"},
    "gen_down": {"H": "稳中辛劳", "M": "辛劳", "L": "付出多而根基弱"},
    "over_down": {"H": "有克而不伤", "M": "略有松动", "L": "易有松动"},
    "over_up": {"H": "有扰而能化", "M": "时有变动", "L": "不稳"},
}
VERDICT_WORD = {"大吉": "大吉之配", "吉": "吉配", "中": "吉凶参半", "凶": "凶配", "大凶": "大凶之配"}

POS_SHORT_S = {"gen_down": "上得天格之生", "same": "天人同气", "gen_up": "人格能生天格"}
POS_SHORT_B = {"gen_up": "下得地格之生", "same": "人地同气", "gen_down": "人格能生地格"}
NEG_SHORT_S = {"over_down": "天格克人格", "over_up": "人格克天格"}
NEG_SHORT_B = {"over_down": "人格克地格", "over_up": "地格克人格"}

SUMMARY_CLOSE = {
    ("大吉", False): ["三才配置大吉，成功运与基础运俱佳，身心安泰。",
                     "整体属大吉之配，上下相承，发展顺畅。",
                     "三格相生相助，属大吉，易得名利与安宁。"],
    ("吉", False): ["整体属吉配，发展平稳，宜守成中求进。",
                   "三格大体和顺，属吉，稍加努力可望有成。"],
}

GENERAL_CLOSE = {
    ("大吉", False): ["上下相承，属大吉之配，成功与基础俱佳。", "三才和顺，属大吉之配，易得安泰。",
                     "气机通畅，属大吉之配，诸事易于顺遂。"],
    ("吉", False): ["上下调和，属吉配，发展平稳。", "大体和顺，属吉配，宜稳中求进。"],
}

CAREER_REL = {
    "gen_down": "天格{t}生人格{r}，事业上易得长辈、上司提携",
    "same": "天人同属{r}，事业上与上位者目标一致，宜凭自身稳步经营",
    "gen_up": "人格{r}生天格{t}，事业上肯为团体尽力，靠勤勉赢得认可",
    "over_up": "人格{r}克天格{t}，事业上不甘居人之下，较宜独立开创",
    "over_down": "天格{t}克人格{r}，事业上易受上方约束或环境所限",
}
CAREER_BAND = {
    ("pos", "H"): ["，发展较为顺遂，可望有所成就。", "，按部就班即可逐步发展。"],
    ("pos", "M"): ["；但成败参半，宜稳扎稳打，不宜冒进。", "；唯得失互见，宜步步为营。"],
    ("pos", "L"): ["；但根基不稳，成果难以长久保持，宜稳守。", "；唯整体配置欠佳，中途易生变故，宜留有余地。"],
    ("neg", "H"): ["；但三格合看尚属调和，压力反成磨炼，多能打开局面。", "；好在克而不伤，踏实经营可渐有成就。"],
    ("neg", "M"): ["；好在他格有所调和，付出努力可有成果。", "；克力有所缓和，勤恳经营尚可有成。"],
    ("neg", "L"): ["，一路多有波折，宜谨慎行事、量力而为。", "，宜先求稳定，再图发展。"],
}

MONEY_REL = {"gen_down": "得上方之助，财路较顺", "same": "财运平稳，来去有度",
             "gen_up": "财多由辛勤付出而来", "over_up": "求财多靠自己闯荡",
             "over_down": "求财时常受外力牵制"}
MONEY_BAND = {
    ("pos", "H"): ["，能渐积家业，衣食丰足。", "，量入为出即可渐有积蓄。"],
    ("pos", "M"): ["，但得失互见，宜稳健理财。", "，但进账与开销起伏，宜留有储备。"],
    ("pos", "L"): ["，但守财不易，宜防投机与借贷之失。", "，但来得快去得也快，宜节制开支。"],
    ("neg", "H"): ["，但整体调和，勤俭经营可渐有积蓄。", "，好在克而不伤，稳健求财尚属顺利。"],
    ("neg", "M"): ["，进退参半，宜量力而为。", "，宜稳健理财，不求速富。"],
    ("neg", "L"): ["，财来财去，宜节俭储蓄，避免冒险。", "，不宜投机，稳守为上。"],
}

FAMILY_REL = {
    "gen_up": "地格{d}生人格{r}，家人多能给予支持",
    "same": "人地同属{r}，家人之间气性相近",
    "gen_down": "人格{r}生地格{d}，在家中多为家人操劳付出",
    "over_down": "人格{r}克地格{d}，对家人要求偏严",
    "over_up": "地格{d}克人格{r}，家中事务时有牵累",
}
FAMILY_BAND = {
    ("pos", "H"): ["，家庭和睦安乐。", "，彼此融洽，相互扶持。"],
    ("pos", "M"): ["，家庭大体安稳，偶有小的摩擦。", "，家中尚称和顺，宜多沟通。"],
    ("pos", "L"): ["，但整体配置欠佳，家中易有变动，宜多沟通。", "，但家运起伏，宜同心协力、共度难关。"],
    ("neg", "H"): ["，但整体调和，多加体谅即可和睦。", "，好在克而不伤，家中仍以和为主。"],
    ("neg", "M"): ["，家中时有意见不合，宜彼此包容。", "，宜放宽心胸，自能渐趋和顺。"],
    ("neg", "L"): ["，家中易生不和，宜多体谅、以和为贵。", "，宜多花时间陪伴家人，化解隔阂。"],
}

MARRIAGE_REL = {"gen_up": "配偶多能体贴扶持", "same": "夫妻性情相近，容易相处",
                "gen_down": "婚姻中自己付出较多", "over_down": "对配偶期望偏高，容易挑剔",
                "over_up": "婚姻中易受对方或外界因素影响"}
MARRIAGE_BAND = {
    ("pos", "H"): ["，感情和顺，相处融洽。", "，同心同德，家中温馨。"],
    ("pos", "M"): ["，感情尚好，宜多沟通以免误会。", "，大体和美，偶有小争执。"],
    ("pos", "L"): ["，但婚姻易有波折，宜互相包容、坦诚相待。", "，但感情易受外事干扰，宜多用心经营。"],
    ("neg", "H"): ["，但双方能够互补，多加体谅可得和美。", "，好在彼此尊重，感情仍属和顺。"],
    ("neg", "M"): ["，感情时好时淡，宜用心经营。", "，宜学会体谅对方，感情可渐趋稳定。"],
    ("neg", "L"): ["，感情易有起伏，宜多沟通、少争执。", "，宜以宽容待人，避免意气之争。"],
}

CHILD_REL = {"gen_up": "子女孝顺，能为家中增添助力", "same": "与子女关系亲近",
             "gen_down": "对子女付出心力较多", "over_down": "对子女管教偏严",
             "over_up": "子女方面较需操心"}
CHILD_BAND = {
    ("pos", "H"): ["，亲子和睦，子女多能自立。", "，家中晚辈有出息之象。"],
    ("pos", "M"): ["，亲子之间偶有分歧，宜耐心引导。", "，宜多陪伴，亲子关系可更融洽。"],
    ("pos", "L"): ["，但亲子之间宜多沟通，避免疏远。", "，但教养之事宜多用心，少些急躁。"],
    ("neg", "H"): ["，但宽严得当即可亲子融洽。", "，好在子女能体会苦心，关系和顺。"],
    ("neg", "M"): ["，宜以鼓励代替责备。", "，宜放下成见，多听子女想法。"],
    ("neg", "L"): ["，宜多些耐心与陪伴，减少隔阂。", "，宜以身作则，少责备多引导。"],
}

SOCIAL_BAND = {
    "H": ["，易得朋友信赖与贵人相助。", "，人缘较好，往来和睦。"],
    "M": ["，人际上有助力也有摩擦，宜择友而交。", "，交游有得有失，宜以诚相待。"],
    "L": ["，但人际易生误会，宜谨言慎行、择善而交。", "，宜留意言辞分寸，少与人争。"],
}

SPIRIT = {
    ("H", False): ["精神饱满，心境开朗，少有烦忧。", "心态积极平和，能自我调节。"],
    ("H", True): ["心境大体开朗，偶有压力也能及时排解。", "精神尚佳，压力来时能较快调整。"],
    ("M", None): ["精神状态时起时落，宜保持规律生活、适度放松。", "心绪有时烦乱，宜多运动、多与亲友交流。"],
    ("L", None): ["精神上压力较多，易感疲惫或烦闷，宜多休息、适当倾诉。",
                  "心绪易受外界影响，宜培养兴趣爱好以舒缓身心。"],
}

OLD_PREFIX = {"gen_up": "得晚辈照应，", "same": "与家人相守，", "gen_down": "仍多为家人操心，",
              "over_down": "宜放宽对晚辈的要求，", "over_up": "中年以前易为家事所累，"}
OLD_BAND = {
    ("pos", "H"): ["晚年安稳，能享家庭之乐。", "老运平顺，生活安适。"],
    ("pos", "M"): ["晚年大体平稳，宜早作储备。", "晚景尚可，宜保养身体。"],
    ("pos", "L"): ["晚年宜早作打算，注意保养身心。", "晚景宜求清静，量力而行。"],
    ("neg", "H"): ["晚年渐入佳境，生活安适。", "晚年多能安享清福。"],
    ("neg", "M"): ["晚年有起有落，宜未雨绸缪。", "晚景得失参半，宜早作准备。"],
    ("neg", "L"): ["晚年较为辛劳，宜及早储备、保养身体。", "晚景宜求平淡，量力而行，保重身体。"],
}

BASE_REL = {
    "gen_up": "地格{d}生人格{r}，根基得到滋养，境遇安定",
    "same": "人格与地格同属{r}，根基平稳",
    "gen_down": "人格{r}生地格{d}，为下付出较多，根基尚稳而稍显辛劳",
    "over_down": "人格{r}克地格{d}，对下过严，根基易有松动",
    "over_up": "地格{d}克人格{r}，根基受扰，境遇易生变动",
}
SUCC_REL = {
    "gen_down": "天格{t}生人格{r}，得上方扶持，向上发展较为顺畅",
    "same": "天格与人格同属{r}，上下同气，发展平稳",
    "gen_up": "人格{r}生天格{t}，向上心强，成功多靠自身努力",
    "over_up": "人格{r}克天格{t}，与上方相抗，不甘受制，成功多经曲折",
    "over_down": "天格{t}克人格{r}，受上方压制，成功之路多有阻碍",
}
DOUBLE_NOTE = {"金": "金气相叠过刚", "火": "火气相叠过旺", "水": "水气相叠过盛"}

REL_UPPER = {"gen_down": "长辈、上司多加关照", "same": "与长辈、上司相处融洽",
             "gen_up": "对长辈、上司尊重而肯出力", "over_up": "与长辈、上司容易意见相左",
             "over_down": "在长辈、上司面前易感拘束"}
REL_LOWER = {"gen_up": "晚辈、下属多能拥护", "same": "与晚辈、下属关系平和",
             "gen_down": "对晚辈、下属照顾有加", "over_down": "对晚辈、下属要求偏严",
             "over_up": "易为晚辈、下属之事所累"}
REL_CLOSE = {"H": ["整体人缘良好。", "人际关系大体和顺。"],
             "M": ["人际得失参半，宜以诚相待。", "宜广结善缘，少计较得失。"],
             "L": ["人际易生摩擦，宜多包容、少计较。", "宜谨言慎行，以诚待人。"]}

SUCC_EFFECT = {"gen_down": "得天格{t}滋养而更为舒展", "same": "因天人同气而更为纯一",
               "gen_up": "化为向上的进取心", "over_up": "带上几分不服输的锋芒",
               "over_down": "受天格{t}压抑而不易舒展"}
BASE_EFFECT = {"gen_up": "，又得地格{d}托底，内心踏实", "same": "，与地格同气，前后一贯",
               "gen_down": "，并外化为对他人的照顾", "over_down": "，对下时易显急躁严苛",
               "over_up": "，受地格{d}牵制，时有不安"}
EFFECT_CLOSE = {"H": "整体利于品格养成。", "M": "长短互见，宜扬长避短。", "L": "宜注意调节情绪、修养心性。"}

# The one key whose verdict needs a note not covered by the relations above:
# two woods share the generation of one water.
EXTRA_NOTE = {"木木水": ("唯两木共承一水，生扶之力被分",
                          "唯天人两木同气，共承地格一水之生，生扶之力被分，助力有限")}


# ---------------------------------------------------------------- composition

def pick(options, seed):
    return options[seed % len(options)]


def compose(key, verdict):
    t, r, d = key
    rs, rb = relation(t, r), relation(r, d)
    band = BAND[verdict]
    it, ir, idd = (ELEMENTS.index(x) for x in key)
    seed = it * 7 + ir * 3 + idd
    fmt = dict(t=t, r=r, d=d)
    ps = "neg" if is_over(rs) else "pos"
    pb = "neg" if is_over(rb) else "pos"
    any_neg = ps == "neg" or pb == "neg"

    # softening of the overcoming side, only where the verdict is not unlucky
    soft = {}
    if band in ("H", "M"):
        for side, rel in (("succ", rs), ("base", rb)):
            if is_over(rel):
                soft[side] = softening(t, r, d, side) or generic_softening(t, r, d, side)
    extra = EXTRA_NOTE.get(key) if band == "M" and not any_neg else None

    row = {"三才": key}

    # 总论
    if t == r == d:
        head = TRIPLE[r] + "。"
    else:
        upper_img = pair_image("天格", t, "人格", r)
        lower_img = pair_image("人格", r, "地格", d)
        if upper_img.split("，", 1)[1] == lower_img.split("，", 1)[1]:
            lower_img = pair_image("人格", r, "地格", d, second=True)
        head = f"{upper_img}；{lower_img}。"
    if t == r == d and verdict == "吉":
        tail = "同气过盛，稍欠调剂，仍属吉配，宜刚柔相济。"
    elif band in ("H", "M") and not any_neg and not extra:
        tail = pick(GENERAL_CLOSE[(verdict, False)], seed)
    elif extra:
        tail = f"{extra[0]}，吉凶参半，宜稳中求进。"
    elif band in ("H", "M"):
        short = next(iter(soft.values()))[0]
        tail = {"大吉": f"{short}，整体仍属大吉之配。", "吉": f"{short}，整体属吉配。",
                "中": f"{short}，然未尽化解，吉凶参半，宜稳中求进。"}[verdict]
    else:
        word = "凶配，凡事宜多谨慎" if verdict == "凶" else "大凶之配，宜稳守而少冒险"
        if ps == "neg" and pb == "neg":
            tail = f"上下交克，属{word}。"
        elif ps == "neg":
            tail = f"虽{POS_SHORT_B[rb]}，然{NEG_SHORT_S[rs]}，属{word}。"
        else:
            tail = f"虽{POS_SHORT_S[rs]}，然{NEG_SHORT_B[rb]}，属{word}。"
    row["总论"] = head + tail

    # 解释一
    first = (f"{rel_words('天格', t, '人格', r)}，{SUCC_SHORT_READ[rs]}；"
             f"{rel_words('人格', r, '地格', d)}，{BASE_SHORT_READ[rb]}。")
    if band in ("H", "M") and not any_neg and not extra:
        first += pick(SUMMARY_CLOSE[(verdict, False)], seed + 1)
    elif extra:
        first += f"{extra[1]}，整体吉凶参半。"
    elif band in ("H", "M"):
        long_ = next(iter(soft.values()))[1]
        first += long_ + {"大吉": "，整体属大吉之配。", "吉": "，整体属吉。",
                          "中": "，但未能尽化，整体吉凶参半。"}[verdict]
    else:
        first += {"凶": "生克失调，整体属凶，宜稳步而行、多加谨慎。",
                  "大凶": "生克冲突较重，整体属大凶，宜稳守根本、少冒风险。"}[verdict]
    row["解释一"] = first

    # 解释二
    row["解释二"] = (f"{VERDICT_WORD[verdict]}：成功运{SUCC_ADJ[rs][band]}；"
                     f"基础运{BASE_ADJ[rb][band]}；{ADVICE[r]}。")

    # 性格
    row["性格"] = (f"人格属{r}，{pick(TRAITS[r], it)}。{SUCC_CHAR[rs].format(**fmt)}；"
                   f"{BASE_CHAR[rb].format(**fmt)}。{pick(CHAR_CLOSE[verdict], seed)}")

    # 意志
    will_tail = {"H": ["，顺境逆境都能保持方向。", "，做事有始有终。"],
                 "M": ["，但遇到连续挫折时偶有动摇，宜给自己设定清晰目标。", "，顺境中坚定，逆境中稍欠定力。"],
                 "L": ["，但境遇多变，意志易受外界牵动，宜培养恒心与定力。", "，然阻力较多时容易心灰或急躁，宜循序渐进。"]}
    row["意志"] = WILL[r] + pick(will_tail[band], seed)

    row["事业"] = CAREER_REL[rs].format(**fmt) + pick(CAREER_BAND[(ps, band)], seed)
    row["家庭"] = FAMILY_REL[rb].format(**fmt) + pick(FAMILY_BAND[(pb, band)], seed)
    row["婚姻"] = MARRIAGE_REL[rb] + pick(MARRIAGE_BAND[(pb, band)], seed + 1)
    row["子女"] = CHILD_REL[rb] + pick(CHILD_BAND[(pb, band)], seed)
    row["社交"] = SOCIAL[r] + pick(SOCIAL_BAND[band], seed + 1)
    spirit = pick(SPIRIT[("H", any_neg)], seed) if band == "H" else pick(SPIRIT[(band, None)], seed)
    row["精神"] = MIND[r] + spirit
    row["财运"] = MONEY_REL[rs] + pick(MONEY_BAND[(ps, band)], seed + 1)

    # 健康: the element under pressure, by the traditional correspondence of organs
    weak = []
    if rs == "over_down" or rb == "over_up":
        weak.append(r)
    if rs == "over_up":
        weak.append(t)
    if rb == "over_down":
        weak.append(d)
    organs = "及".join(ORGAN[x] for x in dict.fromkeys(weak)) or ORGAN[r]
    if band == "H" and not weak:
        row["健康"] = pick(["身体康健，精力充沛。", "体质良好，少有大病。"], seed)
    elif band == "H":
        row["健康"] = f"体质大体良好，传统上以为宜留意{organs}方面的保养。"
    elif band == "M":
        row["健康"] = f"体质中等，传统上以为宜留意{organs}方面的调养，劳逸结合。"
    elif verdict == "凶":
        row["健康"] = f"传统上以为宜留意{organs}方面的保养，作息规律，劳逸有度。"
    else:
        row["健康"] = f"传统上以为此配置于健康不利，宜重视{organs}方面的保养，作息有度，定期检查。"

    row["老运"] = OLD_PREFIX[rb] + pick(OLD_BAND[(pb, band)], seed + 1)

    # 对基础运的影响 / 对成功运的影响
    def influence(side, rel, text, pos_other_neg, name):
        base = text[rel].format(**fmt)
        pos = not is_over(rel)
        if pos and band == "H":
            return base + pick(["，" + name + "良好。", "，" + name + "稳固，身心安泰。"]
                               if side == "base" else
                               ["，" + name + "良好。", "，" + name + "顺利，易得机遇。"], seed)
        if pos and band == "M":
            return base + f"，{name}尚可；" + (extra[0] + "，" if extra else "") + "整体吉凶参半，宜稳守。"
        if pos:
            dbl = ""
            if side == "base" and rel == "same" and r in DOUBLE_NOTE:
                dbl = DOUBLE_NOTE[r] + "，"
            if side == "succ" and rel == "same" and r in DOUBLE_NOTE:
                dbl = DOUBLE_NOTE[r] + "，"
            return base + f"；但{dbl}{pos_other_neg}，整体难称安稳，宜谨慎守成。"
        if band == "H":
            return base + f"；然{soft[side][1]}，此克影响较轻，{name}仍属良好。"
        if band == "M":
            return base + f"；{soft[side][1]}，克力有所缓和，{name}吉凶参半。"
        if verdict == "凶":
            return base + "；整体生克失调，宜稳步经营、少作变动。"
        return base + "；整体冲突较重，宜稳守根本、少冒风险。"

    other_for_base = "天人之间相克" if ps == "neg" else ""
    other_for_succ = "人地之间相克" if pb == "neg" else ""
    row["对基础运的影响"] = influence("base", rb, BASE_REL, other_for_base, "基础运")
    row["对成功运的影响"] = influence("succ", rs, SUCC_REL, other_for_succ, "成功运")

    row["对人际关系的影响"] = (f"{REL_UPPER[rs]}；{REL_LOWER[rb]}。"
                          + pick(REL_CLOSE[band], seed))

    dbl = ""
    if t == r or r == d:
        dbl = f"{r}气重叠，易流于{FLAW[r]}；"
    row["对性格的影响"] = (f"此配置使人格{r}的{KEYWORD[r]}{SUCC_EFFECT[rs].format(**fmt)}"
                        f"{BASE_EFFECT[rb].format(**fmt)}。{dbl}{EFFECT_CLOSE[band]}")
    return row


def check(rows):
    problems = []
    for row in rows:
        for col in COLUMNS:
            text = row[col]
            if not text or "\t" in text or "\n" in text:
                problems.append(f"{row['三才']} {col}: empty or bad character")
            if col != "三才" and len(text) > LIMITS.get(col, DEFAULT_LIMIT):
                problems.append(f"{row['三才']} {col}: {len(text)} characters")
    for col in ("总论", "性格", "解释一"):
        seen = {}
        for row in rows:
            if row[col] in seen:
                problems.append(f"{col}: {seen[row[col]]} and {row['三才']} read the same")
            seen[row[col]] = row["三才"]
    return problems


def main(argv):
    repo = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--verdicts", default=str(repo / "data" / "verdicts" / "three-talent-verdicts.tsv"))
    parser.add_argument("--out", default=str(repo / "data" / "texts" / "three_talents.tsv"))
    args = parser.parse_args(argv)

    keys = []
    with open(args.verdicts, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            key, verdict = line.split("\t")
            if len(key) != 3 or any(c not in ELEMENTS for c in key) or verdict not in VERDICTS:
                sys.exit(f"bad verdict line: {line}")
            keys.append((key, verdict))
    if len(keys) != 125 or len({k for k, _ in keys}) != 125:
        sys.exit("expected 125 distinct keys")

    rows = [compose(k, v) for k, v in keys]
    problems = check(rows)
    if problems:
        sys.exit("\n".join(problems))
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(COLUMNS) + "\n")
        for row in rows:
            f.write("\t".join(row[c] for c in COLUMNS) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
