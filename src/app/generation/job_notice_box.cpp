#include "generation/job_notice_box.h"

#include "gbk_text.h"
#include "message_box.h"

namespace lumivo::app {
namespace {

// A plain request carries no icon; what changes the run is told with a note, what the user loses
// (fewer names, a failed read) with a warning.
QMessageBox::Icon noticeIcon(JobNotice::Kind kind) {
    switch (kind) {
        case JobNotice::Kind::NoFamilyName:
            return QMessageBox::NoIcon;
        case JobNotice::Kind::NoPoemCollections:
        case JobNotice::Kind::SingleCharacterNames:
        case JobNotice::Kind::ChartLacksNothing:
            return QMessageBox::Information;
        case JobNotice::Kind::GenerationCharShowsAll:
        case JobNotice::Kind::ReadFailure:
            return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox* showJobNotice(QWidget* parent, const JobNotice& notice) {
    return showMessage(parent, noticeIcon(notice.kind), QStringLiteral("提示"), fromGbk(noticeText(notice)));
}

}  // namespace lumivo::app
