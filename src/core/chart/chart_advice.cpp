#include "chart/chart_advice.h"

#include "chart/chart_calendar.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// Counts a two-byte character in a GBK text, stepping character by character so that a trail byte
// followed by a lead byte can never pass for the character.
int countCharacter(std::string_view text, std::string_view character) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t width = static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
        if (text.substr(i, width) == character) ++count;
        i += width;
    }
    return count;
}

}  // namespace

std::string missingElementsSummary(std::string_view elementList, std::string& missing) {
    missing.clear();
    for (const std::string* element : {&"金"_gbk, &"木"_gbk, &"水"_gbk, &"火"_gbk, &"土"_gbk})
        if (countCharacter(elementList, *element) == 0) missing += *element;
    return missing.empty() ? "五行不缺"_gbk : "五行缺："_gbk + missing;
}

void appendZodiacAdvice(std::string_view yearPillar, std::string& text) {
    // By branch of the year pillar, 子 first. The texts of 巳 and 午 end with a blank after the full stop.
    static const std::string* const kAdvice[] = {
        &"生肖属相：鼠。\r\n\r\n鼠年出生的人取名偏旁部首：\r\n\r\n宜：宀、米、豆、鱼、艹、金、玉、人、木、月、田、钅等部首为吉。\r\n\r\n忌：山、刀、力、弓、土、穴、心、石、皮、氵、马、酉、才、火、车等部首。"_gbk,
        &"生肖属相：牛。\r\n\r\n牛年出生的人取名偏旁部首：\r\n\r\n宜：水、艹、豆、米、金、玉、宀、人、木、氵、钅等部首为吉。\r\n\r\n忌：月、火、田、车、马、石、血、纟、刀、几等部首。"_gbk,
        &"生肖属相：虎。\r\n\r\n虎年出生的人取名偏旁部首：\r\n\r\n宜：山、玉、金、木、示、水、月、犭、马、氵、钅等部首为吉。\r\n\r\n忌：日、火、田、口、几、纟、石、刀、血、弓、父、足等部首。"_gbk,
        &"生肖属相：兔。\r\n\r\n兔年出生的人取名偏旁部首：\r\n\r\n宜：月、艹、山、田、人、禾、木、宀、金、白、玉、豆、钅等部首为吉。\r\n\r\n忌：马、车、石、刀、力、皮、水、川等部首。"_gbk,
        &"生肖属相：龙。\r\n\r\n龙年出生的人取名偏旁部首：\r\n\r\n宜：水、金、玉、白、赤、月、鱼、酉、人、氵、钅等部首为吉。\r\n\r\n忌：土、田、木、禾、示、心、日、石、艹、力、刀、纟、犭、火等部首。"_gbk,
        &"生肖属相：蛇。\r\n\r\n蛇年出生的人取名偏旁部首：\r\n\r\n宜：艹、虫、豆、鱼、酉、木、田、山、金、玉、月、土、钅等部首为吉。\r\n\r\n忌：小、石、刀、血、弓、火、人、犭、父、纟等部首。 "_gbk,
        &"生肖属相：马。\r\n\r\n马年出生的人取名偏旁部首：\r\n\r\n宜：艹、金、玉、木、禾、虫、米、人、月、土、才、钅等部首为吉。\r\n\r\n忌：田、日、火、水、车、石、力、刀、酉、马等部首。 "_gbk,
        &"生肖属相：羊。\r\n\r\n羊年出生的人取名偏旁部首：\r\n\r\n宜：金、白、玉、月、田、豆、米、马、禾、木、人、艹、鱼等部首为吉。\r\n\r\n忌：小、犭、纟、车、山、水、日、火等部首。"_gbk,
        &"生肖属相：猴。\r\n\r\n猴年出生的人取名偏旁部首：\r\n\r\n宜：木、禾、金、玉、豆、米、田、山、月、水、人、氵等部首为吉。\r\n\r\n忌：火、石、口、冖、纟、刀、力、皮、犭等部首。"_gbk,
        &"生肖属相：鸡。\r\n\r\n鸡年出生的人取名偏旁部首：\r\n\r\n宜：米、豆、虫、木、禾、玉、月、宀、山、艹、金、钅等部首为吉。\r\n\r\n忌：石、犭、刀、力、日、酉、血、弓、才、乡、车、马等部首。"_gbk,
        &"生肖属相：狗。\r\n\r\n狗年出生的人取名偏旁部首：\r\n\r\n宜：鱼、豆、米、宀、马、金、玉、艹、田、木、月、禾、水、人、氵、钅等部首为吉。\r\n\r\n忌：火、石、纟、山、才、日、酉、车、刀、父、言等部首。"_gbk,
        &"生肖属相：猪。\r\n\r\n猪年出生的人取名偏旁部首：\r\n\r\n宜：豆、米、鱼、水、金、玉、月、木、人、山、土、艹、氵等部首为吉。\r\n\r\n忌：纟、石、刀、力、血、弓、几、皮、父等部首。"_gbk,
    };
    int index = ChartCalendar::sexagenaryIndex(yearPillar);
    if (index > 0) text += *kAdvice[(index - 1) % 12];
}

}  // namespace lumivo
