#include "pages/job_buttons.h"

#include "generation/export.h"
#include "generation/generation_controller.h"
#include "name_list_model.h"
#include "pages/page_host.h"

namespace lumivo::app {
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
    // The rows the parent sees, as the job made them; rows still on their way to the view wait.
    host.writeExport(fileName, nameListFileText(list.candidates(), paused));
}

}  // namespace lumivo::app
