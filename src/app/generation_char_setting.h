#pragma once
// The generation character (辈份) setting that the main window holds for the scored modes: off at
// start, changed only by the generation-character window, never saved.
#include <QString>

namespace lumivo::app {

struct GenerationCharSetting {
    bool enabled = false;
    bool fixSecond = false;  // the first given-name character is fixed
    bool fixThird = false;   // the second given-name character is fixed
    QString secondChar;
    QString thirdChar;
};

}  // namespace lumivo::app
