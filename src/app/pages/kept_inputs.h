#pragma once
// A page whose inputs the settings file keeps: the page reads and writes its own keys of the key
// table (settings/setting_keys.h), so that the window never reaches into its controls.
#include "settings/settings_file.h"

namespace lumivo::app {

class KeptInputs {
  public:
    // Every control is overwritten, also with empty text: a missing key empties its box.
    virtual void readSettings(const lumivo::Settings& settings) = 0;
    virtual void writeSettings(lumivo::Settings& settings) const = 0;

  protected:
    ~KeptInputs() = default;
};

}  // namespace lumivo::app
