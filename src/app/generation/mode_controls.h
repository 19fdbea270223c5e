#pragma once
// What a generation job's events do to the window, mode by mode: the one table that ties the job's
// events to pages and controls.
#include <optional>
#include <vector>

#include "generation/generation_request.h"

namespace lumivo::app {

// Controls whose state a job changes.
enum class JobControl {
    ModeChoiceButton,     // the first toolbar button (模式选择)
    ModeChoiceMenuItem,   // the menu item 模式选择
    HighScorePause,       // 按钮_高分暂停
    HighScoreRegenerate,  // 按钮_再生成一次
    HighScoreExport,      // 按钮_高分导出
    SuperLuckyGenerate,   // 按钮_超吉生成
    SuperLuckyPause,      // 按钮_超吉暂停
    SuperLuckyExport,     // 按钮_超吉导出
    PetNameGenerate,      // 按钮_起小名
};

struct ModeControls {
    bool bringsUpPage = false;                // its page comes to the front when the mode begins
    std::vector<JobControl> offWhileRunning;  // disabled when the mode begins
    std::optional<JobControl> pause;          // enabled once the first row is listed
    std::vector<JobControl> onWhenCompleted;  // enabled again when the mode has run to its end
};

const ModeControls& modeControls(lumivo::NamingMode mode);

// Disabled while any job runs, enabled again when it ends however it ended.
const std::vector<JobControl>& controlsOffWhileAnyJobRuns();
// Enabled when any job ends (the mode's own follow in onWhenCompleted).
const std::vector<JobControl>& controlsOnWhenAnyJobEnds();

}  // namespace lumivo::app
