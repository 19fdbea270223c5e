/*
 * Runs a generation job on one worker thread and steers it through a shared control state. Pause,
 * resume and cancel set flags under that state's mutex, which the worker reads at its checkpoints.
 * The worker marks the state finished when its body returns.
 */
#include "generation/generation_job.h"

#include "generation/job_control.h"
#include "poetry/source_search.h"

namespace lumivo {

GenerationJob::GenerationJob(ReferenceStore& store)
    : store_(store), searcher_(std::make_unique<SourceSearcher>(store)) {}

GenerationJob::~GenerationJob() {
    cancel();
}

void GenerationJob::start(const GenerationRequest& request, std::shared_ptr<GenerationSink> sink) {
    cancel();
    control_ = std::make_shared<JobControlState>();
    auto control = control_;
    // The lambda copies the request, the control handle and the clock pointer, so a later setClock
    // does not change the running job.
    worker_ = std::thread([this, request, sink = std::move(sink), control, clock = clock_] {
        runGenerationJob(request, store_, *sink, control, searcher_.get(), *clock);
        std::lock_guard lock(control->mutex);
        control->finished = true;
        control->changed.notify_all();
    });
}

void GenerationJob::pause() {
    if (!control_) return;
    std::lock_guard lock(control_->mutex);
    if (control_->finished) return;
    control_->paused = true;
    control_->attention = true;
}

void GenerationJob::resume() {
    if (!control_) return;
    std::lock_guard lock(control_->mutex);
    control_->paused = false;
    // Attention stays raised when the job was cancelled while paused, so the worker still notices
    // the cancel.
    control_->attention = control_->cancelled;
    control_->changed.notify_all();
}

void GenerationJob::cancel() {
    if (control_) {
        std::lock_guard lock(control_->mutex);
        control_->cancelled = true;
        control_->attention = true;
        control_->changed.notify_all();
    }
    if (worker_.joinable()) worker_.join();
    control_.reset();
}

bool GenerationJob::isRunning() const {
    if (!control_) return false;
    std::lock_guard lock(control_->mutex);
    return !control_->finished;
}

bool GenerationJob::isPaused() const {
    if (!control_) return false;
    std::lock_guard lock(control_->mutex);
    return !control_->finished && control_->paused;
}

void GenerationJob::wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace lumivo
