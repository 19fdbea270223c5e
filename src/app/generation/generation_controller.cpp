#include "generation/generation_controller.h"

#include "gbk_text.h"
#include "generation/job_notice_box.h"
#include "generation/wait_window.h"
#include "message_box.h"
#include "name_list_model.h"

namespace lumivo::app {

// The sink of one job. Every call is converted on the worker and handed to the interface thread as a
// queued call tagged with the job's serial; the worker never waits for the window.
class WindowGenerationSink : public GenerationSink {
  public:
    WindowGenerationSink(GenerationController& controller, quint64 serial, const QString& familyName)
        : controller_(controller), serial_(serial), familyName_(familyName) {}
    // The worker drops its sink when the job has ended; everything the job showed was posted before.
    ~WindowGenerationSink() override {
        quint64 serial = serial_;
        controller_.post(serial, [serial](GenerationController& c) { c.finish(serial); });
    }

    void jobStarted(lumivo::NamingMode mode) override {
        post([mode](GenerationController& c) { c.onJobStarted(mode); });
    }
    void modeStarted(lumivo::NamingMode mode) override {
        post([mode](GenerationController& c) { c.onModeStarted(mode); });
    }
    void namesReady(lumivo::NamingMode) override {
        post([](GenerationController& c) { c.showWaitWindow(false); });
    }
    void firstRowListed(lumivo::NamingMode mode) override {
        post([mode](GenerationController& c) { c.onFirstRowListed(mode); });
    }
    void jobFinished(lumivo::NamingMode mode, JobOutcome outcome) override {
        post([mode, outcome](GenerationController& c) {
            c.onJobEnded(mode, outcome == JobOutcome::Completed);
        });
    }
    void showNotice(const JobNotice& notice, std::function<void()> closed) override {
        post([notice, closed](GenerationController& c) { c.showJobNotice(notice, closed); });
    }
    void appendRows(ResultList list, std::vector<NameCandidate> rows) override {
        post([list, rows = std::move(rows)](GenerationController& c) {
            if (NameListModel* model = c.view_.listOf(list)) model->enqueueRows(rows);
        });
    }
    void replaceRows(ResultList list, std::vector<NameCandidate> rows) override {
        post([list, rows = std::move(rows)](GenerationController& c) {
            if (NameListModel* model = c.view_.listOf(list)) model->replaceRows(rows);
        });
    }
    void appendEnglishRows(std::vector<EnglishNameRow> rows) override {
        QList<QStringList> cells;
        cells.reserve(static_cast<qsizetype>(rows.size()));
        for (const EnglishNameRow& r : rows) {
            QStringList row;
            for (const std::string& cell : r.cells) row.append(fromGbk(cell));
            cells.append(row);
        }
        post([cells](GenerationController& c) { c.view_.appendEnglishRows(cells); });
    }
    void setClassicText(const std::string& text) override {
        post([shown = fromGbk(text), family = familyName_](GenerationController& c) {
            c.view_.showClassicNames(shown, family);
        });
    }

  private:
    void post(const std::function<void(GenerationController&)>& apply) { controller_.post(serial_, apply); }

    GenerationController& controller_;
    const quint64 serial_;
    const QString familyName_;  // the job's family name, for the text of the classic names
};

GenerationController::GenerationController(JobView& view, QObject* parent, ReferenceStore& store)
    : QObject(parent), view_(view), job_(store) {}

GenerationController::~GenerationController() {
    serial_ = 0;
    job_.cancel();
}

void GenerationController::post(quint64 serial, const std::function<void(GenerationController&)>& apply) {
    // The controller outlives every worker (its destructor joins the job), and calls still queued
    // when it goes are discarded with it.
    QMetaObject::invokeMethod(
        this,
        [this, serial, apply] {
            if (serial != 0 && serial == serial_) apply(*this);
        },
        Qt::QueuedConnection);
}

void GenerationController::start(const GenerationRequest& request) {
    cancel();
    serial_ = ++lastSerial_;
    mode_ = request.mode;
    job_.start(request, std::make_shared<WindowGenerationSink>(*this, serial_, fromGbk(request.familyName)));
}

void GenerationController::cancel() {
    if (!job_.isRunning()) {
        // A job that ended by itself may still have calls on their way: they belong to the window.
        job_.cancel();
        return;
    }
    serial_ = 0;
    job_.cancel();
    closeJobMessages();
    // A cancelled job leaves the window as a finished one would, so nothing stays disabled.
    onJobEnded(mode_, true);
}

void GenerationController::onJobStarted(lumivo::NamingMode) {
    showWaitWindow(true);
    for (JobControl c : controlsOffWhileAnyJobRuns()) setControlEnabled(c, false);
}

void GenerationController::onModeStarted(lumivo::NamingMode mode) {
    for (JobControl c : modeControls(mode).offWhileRunning) setControlEnabled(c, false);
    // A new run starts with 暂停, whatever the last one was left at.
    view_.modeStarted(mode);
}

void GenerationController::onFirstRowListed(lumivo::NamingMode mode) {
    showWaitWindow(false);
    if (const auto pause = modeControls(mode).pause) setControlEnabled(*pause, true);
}

void GenerationController::onJobEnded(lumivo::NamingMode mode, bool completed) {
    // The rows still queued for their batch are shown with the end of the job.
    view_.flushLists();
    if (completed)
        for (JobControl c : modeControls(mode).onWhenCompleted) setControlEnabled(c, true);
    for (JobControl c : controlsOnWhenAnyJobEnds()) setControlEnabled(c, true);
    // There is nothing left to pause: the button waits, reading 暂停, for the next run.
    if (const auto pause = modeControls(mode).pause) setControlEnabled(*pause, false);
    view_.resetPauseButtons();
    showWaitWindow(false);
}

void GenerationController::pause() {
    job_.pause();
}

void GenerationController::resume() {
    job_.resume();
}

std::optional<lumivo::NamingMode> GenerationController::activeMode() const {
    if (!job_.isRunning()) return std::nullopt;
    return mode_;
}

void GenerationController::showWaitWindow(bool shown) {
    if (shown) {
        if (!waitWindow_) waitWindow_ = new WaitWindow(view_.dialogOwner());
        waitWindow_->showOverOwner();
    } else if (waitWindow_) {
        waitWindow_->hide();
    }
}

void GenerationController::setControlEnabled(JobControl control, bool enabled) {
    view_.setJobControlEnabled(control, enabled);
}

void GenerationController::showJobNotice(const JobNotice& notice, const std::function<void()>& closed) {
    QMessageBox* box = lumivo::app::showJobNotice(view_.dialogOwner(), notice);
    connect(box, &QDialog::finished, this, [closed] { closed(); });
    jobMessages_.removeAll(nullptr);
    jobMessages_.append(box);
}

void GenerationController::closeJobMessages() {
    for (const QPointer<QMessageBox>& box : std::as_const(jobMessages_))
        if (box) box->close();
    jobMessages_.clear();
}

void GenerationController::finish(quint64 serial) {
    if (serial != serial_) return;
    Q_EMIT jobFinished();
}

}  // namespace lumivo::app
