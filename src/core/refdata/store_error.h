#pragma once
// What went wrong when the engine refused a statement: its result code, for the user's message, and
// its own words, for a log line only (they are English and name tables and columns).
#include <string>

namespace lumivo {

struct StoreError {
    int code = 0;            // the engine's result code; 0 when nothing failed
    std::string engineText;  // GBK, the engine's own message

    bool failed() const { return code != 0; }
};

// The reason in plain Chinese (GBK), without the engine's words: "数据文件已损坏" and the like.
std::string plainReason(const StoreError& error);

// The message of a read of the reference data that failed (GBK): what was shown may be incomplete.
std::string readFailureMessage(const StoreError& error);

}  // namespace lumivo
