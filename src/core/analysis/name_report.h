#pragma once
// The full analysis page of a name: characters, five grids, their verdicts and explanations, the
// three talents, the score and a comment.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/name_analysis.h"

namespace lumivo {

class ReferenceStore;

struct NameReport {
    NameScore score;    // as the analysis computed it (its own character lookup)
    std::string page;   // GBK HTML
    NameRating rating;  // 名字评价, as the page gives it
};

// The comment for an unrounded score total (the bands are compared with a tolerance of 1e-7).
const std::string& scoreComment(float total);

// The page of an analysis. The name parts are the user's text: they are escaped where they enter the
// page. After the numbers the page cites the name's sources, tells how it sounds, gives its 名字评价
// and, with the baby's birth moment, what the birth chart asks of it.
std::string renderNameReport(const NameAnalysis& analysis);

// The analysis of a name (see analyseName) and its page.
NameReport buildNameReport(ReferenceStore& store, std::string_view familyName, std::string_view givenName,
                           const std::optional<BirthMoment>& birth = std::nullopt, std::string_view sex = {},
                           std::string_view chosenFavour = {}, int32_t citedPoem = 0);

// The report as a file a family keeps or sends (a PDF, a picture): the page headed by the full name, as
// the detail window's caption names it on screen, and the name in the page's title.
std::string reportForSharing(std::string page, std::string_view familyName, std::string_view givenName);

}  // namespace lumivo
