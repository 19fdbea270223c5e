#pragma once
// The seven naming modes of the mode choice page: their radio button, status-bar hint and image.
#include <QString>
#include <array>

#include "generation/generation_request.h"

namespace lumivo::app {

// One mode as the window offers it; `mode` is the core's mode it starts.
struct ModeEntry {
    lumivo::NamingMode mode;
    const char16_t* radioName;  // objectName of the radio button
    const char16_t* caption;
    int statusImage;
    const char16_t* statusText;
};

// In the order of the radio buttons on the page.
const std::array<ModeEntry, 7>& modeEntries();

// The entry of `mode`; null for a mode without a radio button (从诗集中找名字).
const ModeEntry* entryOf(lumivo::NamingMode mode);

// The mode checked when the window opens (经典起名).
const ModeEntry& startMode();

}  // namespace lumivo::app
