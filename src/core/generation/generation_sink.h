#pragma once
// Everything a generation job reports goes through this interface, as events and rows; what each event
// means for the controls is the window's business. The window implements it by handing each call to the
// interface thread (never blocking the worker); a test implements it as a recorder.
#include <functional>
#include <string>
#include <vector>

#include "generation/generation_request.h"
#include "generation/job_notice.h"
#include "generation/name_candidate.h"

namespace lumivo {

enum class ResultList { HighScore, SuperLucky, Poetry, Combination, PetName, English, PoemSources };

// How a job ended. A cancelled job reports nothing more: its successor owns the window.
enum class JobOutcome {
    Completed,     // the mode ran to its end
    NoFamilyName,  // refused before the mode began: there was no family name
};

class GenerationSink {
  public:
    virtual ~GenerationSink() = default;

    // The job has begun: it works until it lists its first row or ends.
    virtual void jobStarted(NamingMode mode) = 0;
    // The mode itself begins, once the inputs have been accepted.
    virtual void modeStarted(NamingMode mode) = 0;
    // The names are paired and are being scored: the wait is over for modes that list all at once.
    virtual void namesReady(NamingMode mode) = 0;
    // A mode that lists while it runs (高分起名, 超吉起名) has listed its first row: it can be paused now.
    virtual void firstRowListed(NamingMode mode) = 0;
    virtual void jobFinished(NamingMode mode, JobOutcome outcome) = 0;
    // Tells the user of the notice; `closed` must be called (from any thread) once they have read it.
    // The job waits for that, or for its cancellation.
    virtual void showNotice(const JobNotice& notice, std::function<void()> closed) = 0;
    // Rows filled so far, in batches; `replaceRows` then sets the list's final, sorted content.
    virtual void appendRows(ResultList list, std::vector<NameCandidate> rows) = 0;
    // False for a sink that only takes the final list (a tool that prints it): it is spared the batches.
    virtual bool showsBatches() const { return true; }
    virtual void replaceRows(ResultList list, std::vector<NameCandidate> rows) = 0;
    virtual void appendEnglishRows(std::vector<EnglishNameRow> rows) = 0;
    virtual void setClassicText(const std::string& text) = 0;  // GBK
};

}  // namespace lumivo
