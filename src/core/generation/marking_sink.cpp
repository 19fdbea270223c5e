#include "generation/marking_sink.h"

#include "rating/name_rating.h"

namespace lumivo {

MarkingSink::MarkingSink(GenerationSink& target, ReferenceStore& store, std::string familyName,
                         std::string sex)
    : target_(target), store_(store), familyName_(std::move(familyName)), sex_(std::move(sex)) {}

MarkingSink::~MarkingSink() = default;

void MarkingSink::mark(std::vector<NameCandidate>& rows) {
    if (rows.empty()) return;
    if (!rater_) rater_ = std::make_unique<NameRater>(store_, familyName_, sex_);
    for (NameCandidate& row : rows) {
        const std::string& name = row.cells[1];
        if (name.compare(0, familyName_.size(), familyName_) != 0) continue;
        row.rating = rater_->rateWithNote(std::string_view(name).substr(familyName_.size()), row.note,
                                          &row.ratingMerit);
    }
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
