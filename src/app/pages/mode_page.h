#pragma once
// What a naming mode's result page does for the mode table: its part of a job's request, what it
// does when 开始起名 chooses it, and the buttons and views a job's events reach. A page implements
// only what its mode has; the rest does nothing.
#include <QCheckBox>
#include <QList>
#include <QString>
#include <QStringList>

#include "generation/generation_request.h"
#include "generation/generation_sink.h"
#include "generation/mode_controls.h"

namespace lumivo::app {

class NameListModel;

class ModePage {
  public:
    // 开始起名 with this page's mode, once the page is in front.
    virtual void startFromModeChoice() {}
    // The page's own inputs into a request whose first-page part is filled.
    virtual void fillRequest(GenerationRequest&) const {}
    // The Chinese name list a job of `list` fills on this page, or null.
    virtual NameListModel* listOf(ResultList) const { return nullptr; }
    // 排除谐音不雅、字义不佳的名字 on this page, or null.
    virtual QCheckBox* avoidUnfitBox() const { return nullptr; }

    // A job of `mode` has begun (a page with steps shows the one its names go to).
    virtual void jobStarted(lumivo::NamingMode) {}
    // A job's event turns one of this page's buttons on or off; false when the control is not here.
    virtual bool setJobControlEnabled(JobControl, bool) { return false; }
    // A new run, or the end of one: the pause button reads 暂停 again.
    virtual void resetPause() {}
    // What a job writes as text rows (the English names) or as one text (the classic names, made for
    // `familyName`).
    virtual void appendTextRows(const QList<QStringList>&) {}
    virtual void showText(const QString&, const QString&) {}

  protected:
    ~ModePage() = default;
};

}  // namespace lumivo::app
