#pragma once
// Copies the reference data file into the in-memory database of the store, in one transaction.
#include <functional>
#include <string>

#include "refdata/reference_store.h"

namespace lumivo {

// Called with a message to show the user (GBK): at most once per load.
using LoadMessageHandler = std::function<void(const std::string& message)>;

// Opens the in-memory database, creates the nine tables, attaches `dataFile`, copies every table and
// builds the lookup indexes. A table added after the nine is copied when the file has it and is
// otherwise left out (see hasReferenceTable). On failure the store is left closed (or unopened) and
// `onMessage` gets the message. Returns true when the data are loaded. Runs on whatever thread calls it.
//
// Rows whose values cannot be right are set aside during the copy, never computed with: a stroke
// count outside 1 to 64 (or not a number), a five-element attribute other than 金木水火土, a verdict
// other than 大吉, 吉, 中, 凶, 大凶. They are removed from the in-memory tables, so that every lookup
// treats them as missing, and a successful load then tells `onMessage` how many rows were set aside.
bool loadReferenceData(ReferenceStore& store, const std::string& dataFile,
                       const LoadMessageHandler& onMessage);

// The message of a load that failed after the store was opened and the file attached (GBK): the
// table it was reading, if any, and the reason in plain words, never the engine's own.
std::string loadFailureMessage(const StoreError& error, const std::string& table = {});

// The message of a load that set `rows` rows aside (GBK).
std::string setAsideMessage(int rows);

}  // namespace lumivo
