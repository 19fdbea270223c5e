#pragma once
// The one background job that produces the names of every naming mode. At most one runs at a time;
// it can be paused and continued between two steps and cancelled, also while paused.
#include <memory>
#include <thread>

#include "generation/generation_request.h"
#include "generation/generation_sink.h"
#include "time/clock.h"

namespace lumivo {

class ReferenceStore;
class SourceSearcher;
struct JobControlState;

class GenerationJob {
  public:
    explicit GenerationJob(ReferenceStore& store);
    ~GenerationJob();  // cancels a running job and waits for its thread
    GenerationJob(const GenerationJob&) = delete;
    GenerationJob& operator=(const GenerationJob&) = delete;

    // Cancels any job still running or paused, then runs `request` on a new worker thread. The sink
    // must outlive the job (until cancel() or the destructor has returned).
    void start(const GenerationRequest& request, std::shared_ptr<GenerationSink> sink);
    void pause();
    void resume();
    // Ends a running or paused job and waits for its thread; rows it already handed over stay.
    void cancel();

    bool isRunning() const;  // running or paused
    bool isPaused() const;
    // Waits until the current job has ended by itself (for tools and tests).
    void wait();
    // The clock the next jobs time their batches and seed their order by; it must outlive them.
    void setClock(const Clock& clock) { clock_ = &clock; }

  private:
    ReferenceStore& store_;
    // Kept from job to job: the search for names with a source reads its set-up once per window.
    std::unique_ptr<SourceSearcher> searcher_;
    std::shared_ptr<JobControlState> control_;
    std::thread worker_;
    const Clock* clock_ = &systemClock();
};

// Runs one job on the calling thread (the worker's body; also what tools call directly). `searcher`, when
// given, is the kept set-up of 从诗集中找名字; without it the job reads its own. The clock times the
// batches of rows and seeds the order of the shuffled modes when the request fixes none.
void runGenerationJob(const GenerationRequest& request, ReferenceStore& store, GenerationSink& sink,
                      const std::shared_ptr<JobControlState>& control, SourceSearcher* searcher = nullptr,
                      const Clock& clock = systemClock());

}  // namespace lumivo
