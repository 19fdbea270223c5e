#include "pages/job_buttons.h"

#include "gbk_text.h"
#include "generation/export.h"
#include "generation/generation_controller.h"
#include "name_list_model.h"
#include "pages/page_host.h"

namespace lumivo::app {
QString listInputs(const GenerationRequest& r) {
    QStringList parts = {fromGbk(r.familyName), fromGbk(r.sex), QString::number(r.givenLength)};
    const lumivo::GenerationCharSetting& g = r.generationChar;
    if (g.enabled)
        parts << QString::number(g.fixSecond) << fromGbk(g.secondChar) << QString::number(g.fixThird)
              << fromGbk(g.thirdChar);
    if (r.mode != lumivo::NamingMode::SuperLucky) return parts.join(QChar(0x1F));
    for (const ElementFilterRow& row : r.filters) {
        QString bits = QString::number(row.rowChecked);
        for (bool e : row.elements) bits += QString::number(e);
        parts << bits;
    }
    return parts.join(QChar(0x1F));
}

// The button acts only on its own mode's job (it is enabled only while that job runs or is paused).
// Continuing a job shuts the mode choice again, as for a job that runs.
void togglePause(PageHost& host, lumivo::NamingMode mode, QPushButton* pause, QPushButton* exportButton) {
    GenerationController& job = host.generation();
    if (job.activeMode() != mode) return;
    if (!job.isPaused()) {
        job.pause();
        host.setModeChoiceButtonEnabled(true);
        exportButton->setEnabled(true);
        pause->setText(kContinueCaption);
    } else {
        job.resume();
        host.setModeChoiceButtonEnabled(false);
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
