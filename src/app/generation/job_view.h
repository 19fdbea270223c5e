#pragma once
// What the generation controller shows of a job, whatever window holds the pages: the lists and
// texts it fills, the page a mode brings up, the buttons it turns on and off. The controller knows
// nothing else of the window; a test can stand in for it.
#include <QList>
#include <QString>
#include <QStringList>

#include "generation/generation_request.h"
#include "generation/generation_sink.h"
#include "generation/mode_controls.h"

class QWidget;

namespace lumivo::app {

class NameListModel;

class JobView {
  public:
    // The window the wait window and the job's messages stand over.
    virtual QWidget* dialogOwner() const = 0;
    virtual NameListModel* listOf(ResultList list) const = 0;
    virtual void appendEnglishRows(const QList<QStringList>& rows) = 0;
    virtual void showClassicNames(const QString& text, const QString& familyName) = 0;
    // A job of `mode` has begun: its page comes up where the mode brings one, the pause buttons read
    // 暂停.
    virtual void modeStarted(lumivo::NamingMode mode) = 0;
    virtual void setJobControlEnabled(JobControl control, bool enabled) = 0;
    virtual void resetPauseButtons() = 0;
    // The rows still queued for their batch are shown.
    virtual void flushLists() = 0;

  protected:
    ~JobView() = default;
};

}  // namespace lumivo::app
