#pragma once
// What a generation job has to tell the user and waits for them to read. The job names the case; how
// it is shown (a dialog, a line on a terminal) is the front end's business.
#include <string>

#include "refdata/store_error.h"

namespace lumivo {

struct JobNotice {
    enum class Kind {
        NoFamilyName,            // refused before the mode began
        GenerationCharShowsAll,  // a fixed generation character leaves few names: all are listed
        NoPoemCollections,       // the data file has no collections to find names in
        SingleCharacterNames,    // one-character names score low: the bar is lowered
        ChartLacksNothing,       // 补八字所缺五行 has nothing to filter by
        ReadFailure,             // a read of the reference data failed during the run
    };
    Kind kind = Kind::NoFamilyName;
    StoreError failure;  // the failed read, for ReadFailure
};

// The words of a notice (GBK), the same for every front end.
std::string noticeText(const JobNotice& notice);

}  // namespace lumivo
