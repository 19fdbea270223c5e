#pragma once
// The records of a run's pool of characters. The pools of 高分起名, 超吉起名 and 起小名 are drawn from
// the built-in character sets, whose records are read once per contents of the store and shared by
// every run; any other character (a family name, a poem's or the user's own) is looked up as before.
#include <string>
#include <vector>

#include "numerology/char_record.h"

namespace lumivo {

class ReferenceStore;

// The same records lookupCharRecords gives, in the pool's order.
std::vector<CharRecord> poolRecords(ReferenceStore& store, const std::vector<std::string>& pool);

}  // namespace lumivo
