// Every naming mode on the fixture data file, held to the lists and texts it gave when pinned.
#include <gtest/gtest.h>

#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "support/mode_runs.h"

namespace lumivo {
namespace {

using lumivo::testing::PinnedDigest;

// Taken again when the fixture gained characters with readings for the sound checks; the faster pairing
// gives the same digests as the code before it on that fixture.
const std::vector<PinnedDigest> kFixtureDigests = {
    {"classic 张 男 2 seed 1", 0, 0xccc07c471ed669fa},
    {"classic 欧阳 女 1 seed 1", 0, 0xb789909b8360ae0a},
    {"high-score 张 男 2 seed 1", 10000, 0xdb44a122929f7284},
    {"high-score 欧阳 女 2 seed 1", 10000, 0x94aff4554117c329},
    {"high-score 王 男 1 seed 1", 1000, 0xd0c74a6022fef7d6},
    {"high-score 李 男 2 third 明 seed 1", 400, 0xbae14cbee622fa25},
    {"super-lucky 张 男 all seed 1", 72136, 0x97cafddd8cb726f0},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 1", 3275, 0xe1c7c56ba26ed07e},
    {"super-lucky 王 男 third none ticked seed 1", 100000, 0x96ad27bb7960001d},
    {"super-lucky 明 女 must 木水火土 not 火 seed 1", 26283, 0x85982051c4f71b26},
    {"classic 张 男 2 seed 42", 0, 0xe865bdff5aeac10e},
    {"classic 欧阳 女 1 seed 42", 0, 0x6c270bde66ef4cf8},
    {"high-score 张 男 2 seed 42", 10000, 0x8d9dfc67ff8bb3c9},
    {"high-score 欧阳 女 2 seed 42", 10000, 0xba91a97bda74903f},
    {"high-score 王 男 1 seed 42", 1000, 0x53ebbfc8d170cddc},
    {"high-score 李 男 2 third 明 seed 42", 400, 0xcc788125d41a9781},
    {"super-lucky 张 男 all seed 42", 72136, 0x2ae3f86be70d8220},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 42", 3275, 0x12187395d4724a9c},
    {"super-lucky 王 男 third none ticked seed 42", 100000, 0xc1090ebd96f4f0b6},
    {"super-lucky 明 女 must 木水火土 not 火 seed 42", 26283, 0x15e21395fede0bd6},
    {"poetry 李 2", 117, 0x1525b9e0ec2f5a2c},
    {"poetry 李 1", 9, 0x6ae43b9980891093},
    {"combination 欧阳 2", 47, 0x4cd93c4e525327e5},
    {"combination 张 1", 3, 0x21388eb475528970},
    {"combination 张 2 second 志", 4, 0x36cbb4fcc8ddda2e},
    {"pet 1", 2827, 0xa346f08676619c46},
    {"pet 2", 2827, 0x69e1643a0311a320},
    {"pet 3", 2827, 0x12ca66e97cca3ba3},
    {"pet 4", 2827, 0x4d9c63419215bf50},
    {"english 小明 1", 1, 0x960874f6cdf686e9},
    {"english 志强 3", 1, 0x8374cffca02bc095},
    {"english 安 2", 1, 0x8302d58518daf731},
    {"english 伟 0", 0, 0xb6b56a27be87b4e2},
};

// Every run built for seeds 1 and 42 is held to kFixtureDigests. The table lists the classic,
// high-score and super-lucky runs once for each seed, while the poetry, combination, pet and
// English labels carry no seed. A change to the fixture writer or to any mode's output fails here
// until the entries are taken again.
TEST(ModeOutputs, FixtureListsStayAsPinned) {
    lumivo::testing::TempDir dir;
    // The digests hold only for the fixture written with builtinChars on. Writing it into a fresh
    // TempDir means each run starts from the same file.
    lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
    ReferenceStore store;
    // ASSERT ends the test when the load fails, so no digest is ever compared against a store that
    // lacks its data.
    ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    // Each table entry pairs a run's label with a count and a 64-bit digest of the list that run
    // gave.
    lumivo::testing::expectPinnedDigests(store, lumivo::testing::modeRuns({1, 42}), kFixtureDigests);
}

}  // namespace
}  // namespace lumivo
