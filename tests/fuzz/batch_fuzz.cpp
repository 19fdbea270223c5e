// Fuzzes the command-line tool's batch readers (score --batch, chart --batch) with any standard input:
// every line must give a whole output line or a message, never a crash.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/cli_common.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk.h"

namespace {

std::string dataFile;

// A data file of the right shape with no rows: enough for the score reader to run its lines.
void writeEmptyDataFile() {
    char pattern[] = "/tmp/lumivo-fuzz-XXXXXX";
    dataFile = std::string(mkdtemp(pattern)) + "/namedata.db";
    sqlite3* db = nullptr;
    sqlite3_open(dataFile.c_str(), &db);
    for (const lumivo::TableDef& t : lumivo::referenceTables())
        sqlite3_exec(db, lumivo::gbkToUtf8(lumivo::ReferenceStore::createTableSql(t.name, t.columns)).c_str(), nullptr,
                     nullptr, nullptr);
    sqlite3_close(db);
}

int runWithInput(int (*command)(const lumivo::cli::Context&), const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    auto* oldIn = std::cin.rdbuf(in.rdbuf());
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    int status = command({dataFile, {"--batch"}});
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    // Output lines are whole: every one ends with a line break.
    const std::string printed = out.str();
    if (!printed.empty() && printed.back() != '\n') abort();
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeEmptyDataFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    int score = runWithInput(lumivo::cli::runScore, input);
    int chart = runWithInput(lumivo::cli::runChart, input);
    if ((score != 0 && score != 2) || (chart != 0 && chart != 2)) abort();
    return 0;
}
