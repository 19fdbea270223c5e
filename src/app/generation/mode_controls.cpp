/*
 * Per-mode tables of which controls a job disables, enables after its first row, and re-enables at
 * its end. Each table is a function-local static built once and returned by reference, so callers
 * may hold on to it. Modes without a table get an empty one.
 */
#include "generation/mode_controls.h"

namespace lumivo::app {

const ModeControls& modeControls(lumivo::NamingMode mode) {
    using enum JobControl;
    static const ModeControls kClassic{true, {}, std::nullopt, {}};
    // High-score mode disables its pause, regenerate and export buttons when it begins. Pause
    // comes back with the first row, and regenerate only on completion. Export returns through
    // controlsOnWhenAnyJobEnds.
    static const ModeControls kHighScore{
        true, {HighScorePause, HighScoreRegenerate, HighScoreExport}, HighScorePause, {HighScoreRegenerate}};
    static const ModeControls kSuperLucky{false,
                                          {SuperLuckyGenerate, SuperLuckyPause, SuperLuckyExport},
                                          SuperLuckyPause,
                                          {SuperLuckyGenerate, SuperLuckyExport}};
    static const ModeControls kPoetry{false, {}, std::nullopt, {}};
    static const ModeControls kPoemSources{false, {}, std::nullopt, {}};
    static const ModeControls kPetName{false, {PetNameGenerate}, std::nullopt, {}};
    // Value-initialized: no page brought up, no control touched.
    static const ModeControls kOther{};
    switch (mode) {
        case lumivo::NamingMode::Classic:
            return kClassic;
        case lumivo::NamingMode::HighScore:
            return kHighScore;
        case lumivo::NamingMode::SuperLucky:
            return kSuperLucky;
        case lumivo::NamingMode::Poetry:
            return kPoetry;
        case lumivo::NamingMode::PoemSources:
            return kPoemSources;
        case lumivo::NamingMode::PetName:
            return kPetName;
        case lumivo::NamingMode::Combination:
        case lumivo::NamingMode::English:
            break;
    }
    // Reached for Combination and English, and for any value outside the listed enumerators.
    return kOther;
}

const std::vector<JobControl>& controlsOffWhileAnyJobRuns() {
    static const std::vector<JobControl> controls = {JobControl::ModeChoiceButton,
                                                     JobControl::ModeChoiceMenuItem};
    return controls;
}

// Adds PetNameGenerate and HighScoreExport to the mode-choice controls. The mode tables disable
// those two without listing them in onWhenCompleted, so they come back even after a cancelled job.
const std::vector<JobControl>& controlsOnWhenAnyJobEnds() {
    static const std::vector<JobControl> controls = {
        JobControl::ModeChoiceButton, JobControl::ModeChoiceMenuItem, JobControl::PetNameGenerate,
        JobControl::HighScoreExport};
    return controls;
}

}  // namespace lumivo::app
