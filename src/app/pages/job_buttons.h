#pragma once
// The buttons that the scored modes with a running list share: pause and continue, and the export of
// the list shown.
#include <QPushButton>
#include <QString>

#include "generation/generation_request.h"

namespace lumivo::app {

class NameListModel;
class PageHost;

inline const QString kPauseCaption = QStringLiteral("暂停");
inline const QString kContinueCaption = QStringLiteral("继续");

// 暂停 holds the mode's job and 继续 takes it up again.
void togglePause(PageHost& host, lumivo::NamingMode mode, QPushButton* pause, QPushButton* exportButton);

// Writes `list` as the mode's export file (a note on top while its job is paused).
void exportNameList(PageHost& host, lumivo::NamingMode mode, const NameListModel& list,
                    const QString& fileName);

}  // namespace lumivo::app
