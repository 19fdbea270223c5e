/*
 * Records every call a generation job makes on its sink into public fields guarded by the one
 * mutex m, so a test can read the events, notices, row lists, English rows and classic text during
 * or after a run. Appended rows and held messages wake waiters on changed. When holdMessages is
 * set, a notice's close callback is parked in pendingClose instead of being run, and the test
 * decides when to call it.
 */
#pragma once
// A generation sink that records what a job shows, for tests. Messages are closed at once unless
// the test holds them.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "generation/generation_sink.h"

namespace lumivo::testing {

class RecordingSink : public GenerationSink {
  public:
    void jobStarted(NamingMode) override { record("started"); }
    void modeStarted(NamingMode) override { record("mode started"); }
    void namesReady(NamingMode) override { record("names ready"); }
    void firstRowListed(NamingMode) override { record("first row"); }
    void jobFinished(NamingMode, JobOutcome outcome) override {
        record(outcome == JobOutcome::Completed ? "finished" : "finished without family name");
    }
    // A held message is stored and announced while the lock is still held. Otherwise the lock is
    // dropped before closed() runs, because the callback can resume the job, and the job may call
    // back into the sink and take m again.
    void showNotice(const JobNotice& notice, std::function<void()> closed) override {
        std::unique_lock l(m);
        notices.push_back(notice);
        events.push_back("message");
        if (holdMessages) {
            pendingClose = std::move(closed);
            changed.notify_all();
            return;
        }
        l.unlock();
        closed();
    }
    // batches counts calls rather than rows. Rows from successive batches join the list in arrival
    // order.
    void appendRows(ResultList list, std::vector<NameCandidate> batch) override {
        std::lock_guard l(m);
        auto& rows = lists[list];
        rows.insert(rows.end(), batch.begin(), batch.end());
        ++batches;
        changed.notify_all();
    }
    // This swaps out the whole list and logs an event. Unlike appendRows, it neither bumps batches
    // nor notifies changed.
    void replaceRows(ResultList list, std::vector<NameCandidate> rows) override {
        std::lock_guard l(m);
        lists[list] = std::move(rows);
        events.push_back("rows replaced");
    }
    void appendEnglishRows(std::vector<EnglishNameRow> rows) override {
        std::lock_guard l(m);
        english.insert(english.end(), rows.begin(), rows.end());
    }
    void setClassicText(const std::string& text) override {
        std::lock_guard l(m);
        classicText = text;
    }

    void record(const char* event) {
        std::lock_guard l(m);
        events.push_back(event);
    }

    std::mutex m;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::vector<JobNotice> notices;
    std::map<ResultList, std::vector<NameCandidate>> lists;
    std::vector<EnglishNameRow> english;
    std::string classicText;
    int batches = 0;
    bool holdMessages = false;
    std::function<void()> pendingClose;
};

}  // namespace lumivo::testing
