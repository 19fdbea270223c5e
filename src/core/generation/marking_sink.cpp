/*
 * Wraps another sink and passes every event straight on. Rows of appended or replacing batches are
 * marked before they go on: each row gets its rating, merit and note from a NameRater that is
 * built for the run's family name and sex. A marking pass first collects the distinct two-byte
 * characters of every given name still to mark and prefetches them in one call, then rates each of
 * those rows.
 */
#include "generation/marking_sink.h"

#include "rating/name_rating.h"
#include "text/characters.h"

namespace lumivo {

MarkingSink::MarkingSink(GenerationSink& target, ReferenceStore& store, std::string familyName,
                         std::string sex)
    : target_(target), store_(store), familyName_(std::move(familyName)), sex_(std::move(sex)) {}

MarkingSink::~MarkingSink() = default;

NameRater& MarkingSink::rater() {
    if (!rater_) rater_ = std::make_unique<NameRater>(store_, familyName_, sex_);
    return *rater_;
}

void MarkingSink::mark(std::vector<NameCandidate>& rows, size_t from) {
    // Only rows with no rating yet whose name cell starts with the run's family name are marked.
    // Rows marked in an earlier batch are therefore skipped when the final list comes through.
    auto ours = [&](const NameCandidate& row) {
        return row.rating == RatingLevel::None &&
               row.cells[1].compare(0, familyName_.size(), familyName_) == 0;
    };
    // The characters of the names to mark, looked up together.
    std::vector<std::string> characters;
    // One flag for each 16-bit code made from a lead and a trail byte, so each character is
    // collected once. One-byte characters are skipped.
    std::vector<bool> seen(65536);
    for (size_t i = from; i < rows.size(); ++i) {
        if (!ours(rows[i])) continue;
        const std::string_view given = std::string_view(rows[i].cells[1]).substr(familyName_.size());
        for (size_t pos = 0, len; (len = characterLength(given, pos)) != 0; pos += len) {
            if (len != 2) continue;
            const size_t code = size_t{static_cast<unsigned char>(given[pos])} << 8 |
                                static_cast<unsigned char>(given[pos + 1]);
            if (!seen[code]) {
                seen[code] = true;
                characters.emplace_back(given.substr(pos, 2));
            }
        }
    }
    // When no row needs marking, nothing is prefetched and the rater is not built by this step.
    if (!characters.empty()) rater().prefetch(characters);
    for (size_t i = from; i < rows.size(); ++i)
        if (ours(rows[i]))
            rows[i].rating =
                rater().rateWithNote(std::string_view(rows[i].cells[1]).substr(familyName_.size()),
                                     rows[i].note, &rows[i].ratingMerit);
}

void MarkingSink::appendRows(ResultList list, std::vector<NameCandidate> rows) {
    mark(rows);
    target_.appendRows(list, std::move(rows));
}

void MarkingSink::replaceRows(ResultList list, std::vector<NameCandidate> rows) {
    mark(rows);
    target_.replaceRows(list, std::move(rows));
}

}  // namespace lumivo
