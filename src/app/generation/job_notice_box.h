#pragma once
// How the window shows what a generation job tells the user: each kind of notice with its icon and
// title, in a message box the job waits for.
#include <QMessageBox>

#include "generation/job_notice.h"

namespace lumivo::app {

QMessageBox* showJobNotice(QWidget* parent, const JobNotice& notice);

}  // namespace lumivo::app
