#include "pages/job_buttons.h"

#include "gbk_text.h"
#include "generation/export.h"
#include "generation/generation_controller.h"
#include "name_list_model.h"
#include "pages/page_host.h"

namespace lumivo::app {
namespace {

// The cells of every row in one GBK conversion: cells apart by 0x1F, rows by 0x1E. Neither byte can
// stand inside a GBK character, so the text splits back exactly.
std::vector<NameCandidate> gbkRows(const NameListModel& list) {
    QString joined;
    for (int r = 0; r < list.rowCount(); ++r) {
        if (r > 0) joined += QChar(0x1E);
        for (int c = 0; c < 8; ++c) {
            if (c > 0) joined += QChar(0x1F);
            joined += list.cell(r, c);
        }
    }
    std::vector<NameCandidate> rows;
    if (list.rowCount() == 0) return rows;
    const std::string gbk = toGbk(joined);
    rows.emplace_back();
    size_t cell = 0;
    for (char b : gbk) {
        if (b == '\x1E') {
            rows.emplace_back();
            cell = 0;
        } else if (b == '\x1F') {
            ++cell;
        } else if (cell < 8) {
            rows.back().cells[cell] += b;
        }
    }
    return rows;
}

}  // namespace

// With no job of its own the button only turns its caption and the export button. Continuing a job
// shuts the mode choice again, as for a job that runs.
void togglePause(PageHost& host, lumivo::NamingMode mode, QPushButton* pause, QPushButton* exportButton) {
    GenerationController& job = host.generation();
    const bool ours = job.activeMode() == mode;
    if (pause->text() == kPauseCaption) {
        if (ours) job.pause();
        host.setModeChoiceButtonEnabled(true);
        exportButton->setEnabled(true);
        pause->setText(kContinueCaption);
    } else {
        if (ours) {
            job.resume();
            host.setModeChoiceButtonEnabled(false);
        }
        pause->setText(kPauseCaption);
        exportButton->setEnabled(false);
    }
}

void exportNameList(PageHost& host, lumivo::NamingMode mode, const NameListModel& list,
                    const QString& fileName) {
    const GenerationController& job = host.generation();
    const bool paused = job.activeMode() == mode && job.isPaused();
    host.writeExport(fileName, nameListFileText(gbkRows(list), paused));
}

}  // namespace lumivo::app
