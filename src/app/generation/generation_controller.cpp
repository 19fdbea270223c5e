#include "generation/generation_controller.h"

#include <QHash>

#include "gbk_text.h"
#include "generation/wait_window.h"
#include "main_window.h"
#include "message_box.h"
#include "name_list_model.h"

namespace lumivo::app {
namespace {

// GBK cells to QString on the worker. A list of 100,000 rows has 800,000 cells made of a few
// thousand distinct characters, so each character is converted once and then taken from a table.
class CellDecoder {
  public:
    QString decode(const std::string& gbk) {
        QString out;
        out.reserve(static_cast<qsizetype>(gbk.size()));
        for (size_t i = 0; i < gbk.size();) {
            auto lead = static_cast<unsigned char>(gbk[i]);
            if (lead < 0x80) {
                out += QChar(lead);
                ++i;
                continue;
            }
            if (lead == 0x80 || lead == 0xFF || i + 1 >= gbk.size()) return fromGbk(gbk);
            auto key = static_cast<quint16>(lead << 8 | static_cast<unsigned char>(gbk[i + 1]));
            auto found = characters_.constFind(key);
            if (found == characters_.constEnd()) {
                QString c = fromGbk(gbk.substr(i, 2));
                if (c.isEmpty()) return fromGbk(gbk);
                found = characters_.insert(key, c);
            }
            out += *found;
            i += 2;
        }
        return out;
    }

    template <size_t N>
    QStringList row(const std::array<std::string, N>& cells) {
        QStringList row;
        row.reserve(static_cast<qsizetype>(N));
        for (const std::string& cell : cells) row.append(decode(cell));
        return row;
    }

  private:
    QHash<quint16, QString> characters_;
};

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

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
    void showMessage(const JobMessage& message, std::function<void()> closed) override {
        post([message, closed](GenerationController& c) { c.showJobMessage(message, closed); });
    }
    void appendRows(ResultList list, std::vector<NameCandidate> rows) override {
        auto converted = convert(rows);
        post([list, cells = std::move(converted.first), sortValues = std::move(converted.second),
              family = familyName_](GenerationController& c) {
            c.handOverRows(list, family, cells, sortValues, 0, false);
        });
    }
    void replaceRows(ResultList list, std::vector<NameCandidate> rows) override {
        auto converted = convert(rows);
        post([list, cells = std::move(converted.first), sortValues = std::move(converted.second),
              family = familyName_](GenerationController& c) {
            c.handOverRows(list, family, cells, sortValues, 0, true);
        });
    }
    void appendEnglishRows(std::vector<EnglishNameRow> rows) override {
        QList<QStringList> cells;
        cells.reserve(static_cast<qsizetype>(rows.size()));
        for (const EnglishNameRow& r : rows) cells.append(decoder_.row(r.cells));
        post([cells](GenerationController& c) { c.listOf(ResultList::English)->appendRows(cells); });
    }
    void setClassicText(const std::string& text) override {
        post([shown = fromGbk(text)](GenerationController& c) { c.window_.showClassicNames(shown); });
    }

  private:
    void post(const std::function<void(GenerationController&)>& apply) { controller_.post(serial_, apply); }

    std::pair<QList<QStringList>, QList<int>> convert(const std::vector<NameCandidate>& rows) {
        QList<QStringList> cells;
        QList<int> sortValues;
        cells.reserve(static_cast<qsizetype>(rows.size()));
        sortValues.reserve(static_cast<qsizetype>(rows.size()));
        for (const NameCandidate& r : rows) {
            cells.append(decoder_.row(r.cells));
            sortValues.append(r.sortValue);
        }
        return {std::move(cells), std::move(sortValues)};
    }

    GenerationController& controller_;
    const quint64 serial_;
    const QString familyName_;  // the job's family name: the rows carry it for their detail pages
    CellDecoder decoder_;
};

GenerationController::GenerationController(MainWindow& window, ReferenceStore& store)
    : QObject(&window), window_(window), job_(store) {}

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
            if (serial == 0 || serial != serial_) return;
            if (handingOver_)
                waitingCalls_.append(apply);  // after the list being handed over, in the job's order
            else
                apply(*this);
        },
        Qt::QueuedConnection);
}

void GenerationController::appendRows(ResultList list, const QString& familyName,
                                      const QList<QStringList>& cells, const QList<int>& sortValues,
                                      qsizetype from, qsizetype to) {
    NameListModel* model = listOf(list);
    if (model == nullptr) return;
    // Queued rows reach the view as one insert; the model grows its storage geometrically this way.
    model->setFamilyNameOfNewRows(familyName);
    for (qsizetype i = from; i < to; ++i) model->enqueueRow(cells[i], sortValues.value(i));
    model->flush();
}

void GenerationController::handOverRows(ResultList list, const QString& familyName,
                                        const QList<QStringList>& cells, const QList<int>& sortValues,
                                        qsizetype from, bool replacing) {
    // Rows go in by parts, each on its own turn of the event loop, so that the window keeps answering
    // while a batch of thousands or a finished list of 100,000 arrives; a finished list first takes
    // out the rows shown so far, from the end and by parts too. The job's later calls wait until the
    // whole hand-over is done.
    constexpr int kPart = 4000;
    NameListModel* model = listOf(list);
    if (model == nullptr) return;
    qsizetype next = from;
    if (replacing && model->rowCount() > 0) {
        model->truncate(std::max(0, model->rowCount() - 2 * kPart));
    } else {
        replacing = false;
        next = std::min(from + kPart, cells.size());
        appendRows(list, familyName, cells, sortValues, from, next);
    }
    if (replacing || next < cells.size()) {
        handingOver_ = true;
        const quint64 serial = serial_;
        QMetaObject::invokeMethod(
            this,
            [this, serial, list, familyName, cells, sortValues, next, replacing] {
                if (serial == serial_) handOverRows(list, familyName, cells, sortValues, next, replacing);
            },
            Qt::QueuedConnection);
        return;
    }
    handingOver_ = false;
    while (!handingOver_ && !waitingCalls_.isEmpty()) waitingCalls_.takeFirst()(*this);
}

void GenerationController::start(const GenerationRequest& request) {
    cancel();
    // What an earlier job still had on its way belongs to no one now.
    handingOver_ = false;
    waitingCalls_.clear();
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
    handingOver_ = false;
    waitingCalls_.clear();
    closeJobMessages();
    // A cancelled job leaves the window as a finished one would, so nothing stays disabled.
    onJobEnded(mode_, true);
    window_.resetPauseButtons();
}

void GenerationController::onJobStarted(lumivo::NamingMode) {
    showWaitWindow(true);
    for (JobControl c : controlsOffWhileAnyJobRuns()) setControlEnabled(c, false);
}

void GenerationController::onModeStarted(lumivo::NamingMode mode) {
    const ModeControls& controls = modeControls(mode);
    for (JobControl c : controls.offWhileRunning) setControlEnabled(c, false);
    window_.showResultPage(controls.pageAtStart);
}

void GenerationController::onFirstRowListed(lumivo::NamingMode mode) {
    showWaitWindow(false);
    if (const auto pause = modeControls(mode).pause) setControlEnabled(*pause, true);
}

void GenerationController::onJobEnded(lumivo::NamingMode mode, bool completed) {
    if (completed)
        for (JobControl c : modeControls(mode).onWhenCompleted) setControlEnabled(c, true);
    for (JobControl c : controlsOnWhenAnyJobEnds()) setControlEnabled(c, true);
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

NameListModel* GenerationController::listOf(ResultList list) const {
    return window_.resultList(list);
}

void GenerationController::showWaitWindow(bool shown) {
    if (shown) {
        if (!waitWindow_) waitWindow_ = new WaitWindow(&window_);
        waitWindow_->showOverOwner();
    } else if (waitWindow_) {
        waitWindow_->hide();
    }
}

void GenerationController::setControlEnabled(JobControl control, bool enabled) {
    window_.setJobControlEnabled(control, enabled);
}

void GenerationController::showJobMessage(const JobMessage& message, const std::function<void()>& closed) {
    QMessageBox* box = lumivo::app::showMessage(&window_, boxIcon(message.icon), fromGbk(message.title),
                                                fromGbk(message.text));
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
