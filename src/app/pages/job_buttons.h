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

// What shapes a mode's list, as one text: family name, sex, name length, generation character and
// the mode's own inputs. A list made from other inputs is made again by 开始起名.
QString listInputs(const GenerationRequest& request);

// 暂停 holds the mode's job and 继续 takes it up again.
void togglePause(PageHost& host, lumivo::NamingMode mode, QPushButton* pause, QPushButton* exportButton);

// Writes the job's rows that `list` shows as the mode's export file (a blank row at the end while its
// job is paused, as a list still being filled).
void exportNameList(PageHost& host, lumivo::NamingMode mode, const NameListModel& list,
                    const QString& fileName);

}  // namespace lumivo::app
