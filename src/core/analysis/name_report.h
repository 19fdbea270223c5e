#pragma once
// The full analysis page of a name: characters, five grids, their verdicts and explanations, the
// three talents, the score and a comment.
#include <string>
#include <string_view>

#include "numerology/name_score.h"

namespace lumivo {

class ReferenceStore;

struct NameReport {
    NameScore score;   // as this report computed it (its own character lookup)
    std::string page;  // GBK HTML
};

// The comment for an unrounded score total (the bands are compared with a tolerance of 1e-7).
const std::string& scoreComment(float total);

// Builds the page. The name parts are the user's text: they are escaped where they enter the page.
NameReport buildNameReport(ReferenceStore& store, std::string_view familyName, std::string_view givenName);

}  // namespace lumivo
