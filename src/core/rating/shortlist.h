#pragma once
// 精选: the best names of a run in a short list beside the mode's own: by score, then 名字评价 and its
// finer merit, only 优 and 良, none with a warning, no two sharing their first given character or made of the same
// characters in another order.
#include <cstddef>
#include <string_view>
#include <vector>

#include "generation/name_candidate.h"

namespace lumivo {

inline constexpr size_t kShortlistSize = 30;

// The rows chosen, numbered 1, 2, 3 ... in their own list; `familyName` (GBK) is what the rows' names
// begin with. Rows of another family name are left out.
std::vector<NameCandidate> chooseShortlist(const std::vector<NameCandidate>& rows,
                                           std::string_view familyName, size_t limit = kShortlistSize);

}  // namespace lumivo
