// Writes the tests' fixture reference data file, so that the command-line tool can be driven on it;
// with --original-tables only the nine tables of the first data files.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "support/fixture_db.h"

int main(int argc, char** argv) {
    const bool nine = argc == 3 && std::string(argv[2]) == "--original-tables";
    if (argc != 2 && !nine) {
        std::cerr << "usage: lumivo_make_fixture FILE [--original-tables]\n";
        return 2;
    }
    lumivo::testing::writeFixtureDb(argv[1], {.builtinChars = true, .originalTablesOnly = nine});
    return ::testing::Test::HasFailure() ? 1 : 0;
}
