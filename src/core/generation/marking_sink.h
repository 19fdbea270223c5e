#pragma once
// Passes a job's events on to the window's sink and gives each listed row the note of what speaks
// against its name (a homophone, a character of unfit meaning) and its 名字评价, so that every list can
// mark and sort it.
#include <memory>
#include <string>

#include "generation/generation_sink.h"

namespace lumivo {

class ReferenceStore;
class NameRater;

class MarkingSink : public GenerationSink {
  public:
    MarkingSink(GenerationSink& target, ReferenceStore& store, std::string familyName, std::string sex);
    ~MarkingSink() override;

    void jobStarted(NamingMode mode) override { target_.jobStarted(mode); }
    void modeStarted(NamingMode mode) override { target_.modeStarted(mode); }
    void namesReady(NamingMode mode) override { target_.namesReady(mode); }
    void firstRowListed(NamingMode mode) override { target_.firstRowListed(mode); }
    void jobFinished(NamingMode mode, JobOutcome outcome) override { target_.jobFinished(mode, outcome); }
    void showNotice(const JobNotice& notice, std::function<void()> closed) override {
        target_.showNotice(notice, std::move(closed));
    }
    void appendRows(ResultList list, std::vector<NameCandidate> rows) override;
    bool showsBatches() const override { return target_.showsBatches(); }
    void replaceRows(ResultList list, std::vector<NameCandidate> rows) override;
    void appendEnglishRows(std::vector<EnglishNameRow> rows) override {
        target_.appendEnglishRows(std::move(rows));
    }
    void setClassicText(const std::string& text) override { target_.setClassicText(text); }

    // Marks the rows from `from` on that are not marked yet; a job marks its rows as it lists them,
    // so that the batches and the final list share one marking.
    void mark(std::vector<NameCandidate>& rows, size_t from = 0);
    // The rater of this run's family name and sex, made when first asked for.
    NameRater& rater();

  private:
    GenerationSink& target_;
    ReferenceStore& store_;
    std::string familyName_;
    std::string sex_;
    std::unique_ptr<NameRater> rater_;  // made with the first rows: a run that lists nothing reads nothing
};

}  // namespace lumivo
