#pragma once
// Everything a generation job shows goes through this interface. The window implements it by handing
// each call to the interface thread (never blocking the worker); a test implements it as a recorder.
#include <functional>
#include <string>
#include <vector>

#include "generation/name_candidate.h"

namespace lumivo {

enum class ResultList { HighScore, SuperLucky, Poetry, Combination, PetName, English };

// Controls whose state a job changes.
enum class JobControl {
    ModeChoiceButton,      // toolbar button 0 of 工具条1
    ModeChoiceMenuItem,    // the menu item 模式选择
    HighScorePause,        // 按钮_高分暂停
    HighScoreRegenerate,   // 按钮_再生成一次
    HighScoreExport,       // 按钮_高分导出
    SuperLuckyGenerate,    // 按钮_超吉生成
    SuperLuckyPause,       // 按钮_超吉暂停
    SuperLuckyExport,      // 按钮_超吉导出
    PetNameGenerate,       // 按钮_起小名
};

enum class MessageIcon { None, Information, Warning };

struct JobMessage {
    std::string text;   // GBK
    MessageIcon icon = MessageIcon::None;
    std::string title;  // GBK
};

class GenerationSink {
public:
    virtual ~GenerationSink() = default;

    virtual void showWaitWindow(bool shown) = 0;
    virtual void setEnabled(JobControl control, bool enabled) = 0;
    virtual void showPage(int index) = 0;          // a page of 高级选择夹1
    virtual void showPoetryResultPage() = 0;       // page 生成名字 of the poetry page's inner control
    // Shows the message; `closed` must be called (from any thread) once the user has closed it.
    // The job waits for that, or for its cancellation.
    virtual void showMessage(const JobMessage& message, std::function<void()> closed) = 0;
    // Rows filled so far, in batches; `replaceRows` then sets the list's final, sorted content.
    virtual void appendRows(ResultList list, std::vector<NameCandidate> rows) = 0;
    virtual void replaceRows(ResultList list, std::vector<NameCandidate> rows) = 0;
    virtual void appendEnglishRows(std::vector<EnglishNameRow> rows) = 0;
    virtual void setClassicText(const std::string& text) = 0;  // GBK
};

}  // namespace lumivo
