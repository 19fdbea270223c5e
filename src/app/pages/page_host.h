#pragma once
// What a page of the main window asks of the window: the run's context, the one generation job, the
// shared inputs of the first page, the status bar, the detail window and the records list. The window
// routes; each page owns its controls and what they do.
#include <QString>
#include <string>

#include "app_context.h"
#include "generation/generation_request.h"

namespace lumivo::app {

class GenerationController;
class ModeChoicePage;
class ModeTable;
class NameListModel;

class PageHost {
  public:
    virtual AppContext& context() = 0;
    virtual GenerationController& generation() = 0;
    // The first page: the baby's data that every mode reads.
    virtual const ModeChoicePage& modeChoice() const = 0;
    // The naming modes: a job's request is built and started there.
    virtual ModeTable& modes() = 0;

    // False, after telling the user, when the family name typed on the first page cannot be used.
    virtual bool familyNameAccepted() = 0;
    // Toolbar button 0 (模式选择), which pause and continue turn on and off.
    virtual void setModeChoiceButtonEnabled(bool enabled) = 0;

    // Writes an export file into the data folder, says where and opens it.
    virtual void writeExport(const QString& fileName, const std::string& bytes) = 0;
    // Opens the detail window of a row of a Chinese name list; a row of a generated list also goes
    // into the records list.
    virtual void openNameOfRow(const NameListModel& list, int row, bool generated) = 0;
    // Opens the detail window of a generated name known by its parts (the classic names' text) and
    // records it as a name of a generated list.
    virtual void openGeneratedName(const QString& familyName, const QString& givenName) = 0;
    virtual void setStatus(int image, const QString& text) = 0;

    // The parent's own 喜用神 (GBK, 水 or 金水; "" while the chart's own is used). Setting it, or "" to go
    // back to the chart's, writes the settings file at once; false when the file could not be written.
    virtual std::string chosenFavour() const = 0;
    virtual bool setChosenFavour(const std::string& favour) = 0;

  protected:
    ~PageHost() = default;
};

}  // namespace lumivo::app
