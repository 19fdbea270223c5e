/*
 * Maps each notice kind to its GBK words. Most kinds are fixed literals; the missing-collections
 * text comes from the poetry search, and the read-failure text is built from the failed read
 * carried in the notice.
 */
#include "generation/job_notice.h"

#include "poetry/source_search.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::string noticeText(const JobNotice& notice) {
    switch (notice.kind) {
        case JobNotice::Kind::NoFamilyName:
            return "请输入姓氏"_gbk;
        case JobNotice::Kind::GenerationCharShowsAll:
            return "设定辈份后,产生的名字较少,所以系统将显示全部名字"_gbk;
        case JobNotice::Kind::NoPoemCollections:
            return lackingCollectionsMessage();
        case JobNotice::Kind::SingleCharacterNames:
            return "一字名数理得分较低,所以软件自动降低评分标准!"_gbk;
        case JobNotice::Kind::ChartLacksNothing:
            return "八字五行不缺，本次不按“补八字所缺五行”筛选名字。"_gbk;
        case JobNotice::Kind::ReadFailure:
            return readFailureMessage(notice.failure);
    }
    // Reached only for a kind value outside the enum, which gives an empty text.
    return {};
}

}  // namespace lumivo
