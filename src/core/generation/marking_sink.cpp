#include "generation/marking_sink.h"

#include "sound/name_screen.h"

namespace lumivo {

MarkingSink::MarkingSink(GenerationSink& target, ReferenceStore& store, std::string familyName)
    : target_(target), store_(store), familyName_(std::move(familyName)) {}

MarkingSink::~MarkingSink() = default;

void MarkingSink::mark(std::vector<NameCandidate>& rows) {
    if (rows.empty()) return;
    if (!screen_) screen_ = std::make_unique<NameScreen>(store_, familyName_);
    for (NameCandidate& row : rows) {
        const std::string& name = row.cells[1];
        if (name.compare(0, familyName_.size(), familyName_) != 0) continue;
        row.note = screen_->noteOn(std::string_view(name).substr(familyName_.size()));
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
