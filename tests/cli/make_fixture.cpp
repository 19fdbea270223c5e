// Writes the tests' fixture reference data file, so that the command-line tool can be driven on it.
#include <gtest/gtest.h>

#include <iostream>

#include "support/fixture_db.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lumivo_make_fixture FILE\n";
        return 2;
    }
    lumivo::testing::writeFixtureDb(argv[1], {.builtinChars = true});
    return ::testing::Test::HasFailure() ? 1 : 0;
}
