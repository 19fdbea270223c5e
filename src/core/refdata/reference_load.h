#pragma once
// Copies the reference data file into the in-memory database of the store, in one transaction.
#include <functional>
#include <string>

#include "refdata/reference_store.h"

namespace lumivo {

// Called at most once, with the message to show the user (GBK).
using LoadFailureHandler = std::function<void(const std::string& message)>;

// Opens the in-memory database, creates the nine tables, attaches `dataFile`, copies every table and
// builds the lookup indexes. On failure the store is left closed (or unopened) and `onFailure` gets
// the message. Returns true when the data are loaded. Runs on whatever thread calls it.
bool loadReferenceData(ReferenceStore& store, const std::string& dataFile, const LoadFailureHandler& onFailure);

}  // namespace lumivo
