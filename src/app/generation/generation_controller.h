#pragma once
// The window's side of the generation job: starts, pauses, continues and cancels the one job, and
// carries what the job shows (rows, texts, control states, the wait window, messages) onto the
// interface thread, to the job view (generation/job_view.h).
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

#include "generation/generation_job.h"
#include "generation/generation_sink.h"
#include "generation/job_view.h"
#include "generation/mode_controls.h"
#include "generation/wait_window.h"

namespace lumivo::app {

class NameListModel;

class GenerationController : public QObject {
    Q_OBJECT
  public:
    // `parent` owns the controller; the view outlives it.
    GenerationController(JobView& view, QObject* parent, ReferenceStore& store);
    ~GenerationController() override;  // cancels the job and waits for its thread

    // Cancels a job still running or paused, then runs `request` on a new worker thread.
    void start(const GenerationRequest& request);
    // Ends a running or paused job. Its late calls are dropped, and the window is left as the end of
    // a job leaves it (the mode choice reachable, the wait window and the job's message gone, the
    // mode's buttons enabled), so nothing stays disabled for a job that will never end.
    void cancel();
    void pause();
    void resume();

    bool isRunning() const { return job_.isRunning(); }  // running or paused
    bool isPaused() const { return job_.isPaused(); }
    // The mode of the job that runs or is paused.
    std::optional<lumivo::NamingMode> activeMode() const;

    WaitWindow* waitWindow() const { return waitWindow_; }

  Q_SIGNALS:
    // The last thing a job showed has reached the window (a job that ended by itself; never for a
    // cancelled one). Nothing in the program waits for it; tests do.
    void jobFinished();

  private:
    friend class WindowGenerationSink;

    // Runs `apply` on the interface thread if the job `serial` is still the window's job then.
    void post(quint64 serial, const std::function<void(GenerationController&)>& apply);

    void onJobStarted(lumivo::NamingMode mode);
    void onModeStarted(lumivo::NamingMode mode);
    void onFirstRowListed(lumivo::NamingMode mode);
    void onJobEnded(lumivo::NamingMode mode, bool completed);
    void showWaitWindow(bool shown);
    void setControlEnabled(JobControl control, bool enabled);
    void showJobNotice(const JobNotice& notice, const std::function<void()>& closed);
    void closeJobMessages();
    void finish(quint64 serial);

    JobView& view_;
    GenerationJob job_;
    lumivo::NamingMode mode_ = lumivo::NamingMode::Classic;
    quint64 serial_ = 0;      // the job whose calls the window takes; 0 for none
    quint64 lastSerial_ = 0;  // the last serial handed out
    QPointer<WaitWindow> waitWindow_;
    QList<QPointer<QMessageBox>> jobMessages_;
};

}  // namespace lumivo::app
