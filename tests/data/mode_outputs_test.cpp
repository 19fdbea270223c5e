// Every naming mode on the built reference data, held to the lists and texts it gave when pinned.
#include <gtest/gtest.h>

#include "reference_data_fixture.h"
#include "support/mode_runs.h"

namespace lumivo {
namespace {

using lumivo::testing::PinnedDigest;

// Each entry pairs a run's label with a count and a 64-bit digest, which expectPinnedDigests holds
// against the runs that modeRuns builds. The first thirty entries are ten runs repeated for each
// of the seeds 1, 7 and 2024, the same seeds passed below. The poetry, combination, pet and
// english runs appear once each. Any change in what a mode lists or writes is expected to move its
// entry, so the table has to be pinned again whenever output is meant to change.
const std::vector<PinnedDigest> kBuiltDataDigests = {
    {"classic 张 男 2 seed 1", 0, 0xccc07c471ed669fa},
    {"classic 欧阳 女 1 seed 1", 0, 0xb789909b8360ae0a},
    {"high-score 张 男 2 seed 1", 9303, 0x0e1175d850c955ba},
    {"high-score 欧阳 女 2 seed 1", 10000, 0xca7c125f92fb9a3c},
    {"high-score 王 男 1 seed 1", 1000, 0xc746a830b5aa676c},
    {"high-score 李 男 2 third 明 seed 1", 400, 0x1359828345e4237b},
    {"super-lucky 张 男 all seed 1", 84418, 0x216ad8fcb0333051},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 1", 4459, 0x7a8d735c78fe002d},
    {"super-lucky 王 男 third none ticked seed 1", 100000, 0xeb0d55c72bbd8460},
    {"super-lucky 明 女 must 木水火土 not 火 seed 1", 35705, 0x2cb8e64d0d80e90b},
    {"classic 张 男 2 seed 7", 0, 0xe0706c60e637403e},
    {"classic 欧阳 女 1 seed 7", 0, 0x09f4bd8cdd2c4528},
    {"high-score 张 男 2 seed 7", 7705, 0x77f38da75c95e107},
    {"high-score 欧阳 女 2 seed 7", 10000, 0xc1741eb831a96a6d},
    {"high-score 王 男 1 seed 7", 1000, 0x96bb899128a3b431},
    {"high-score 李 男 2 third 明 seed 7", 400, 0xb9c93551a86475d1},
    {"super-lucky 张 男 all seed 7", 84418, 0x36b8281f40429769},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 7", 4459, 0x476e76be201420c9},
    {"super-lucky 王 男 third none ticked seed 7", 100000, 0xead0668bab43a9d2},
    {"super-lucky 明 女 must 木水火土 not 火 seed 7", 35705, 0xf6a641e6a763c989},
    {"classic 张 男 2 seed 2024", 0, 0x456f804875a62c96},
    {"classic 欧阳 女 1 seed 2024", 0, 0x3a1d9b7e63ac6a78},
    {"high-score 张 男 2 seed 2024", 9118, 0x49506ff4426ca766},
    {"high-score 欧阳 女 2 seed 2024", 10000, 0xc431879f44c20ce6},
    {"high-score 王 男 1 seed 2024", 999, 0xc8fce347f7f4bd90},
    {"high-score 李 男 2 third 明 seed 2024", 400, 0x4aeec771ca9fce17},
    {"super-lucky 张 男 all seed 2024", 84418, 0x0195f317d0472f4d},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 2024", 4459, 0x790e4d72de2ab0a1},
    {"super-lucky 王 男 third none ticked seed 2024", 100000, 0x5b92998994be3723},
    {"super-lucky 明 女 must 木水火土 not 火 seed 2024", 35705, 0xfa5bd3d12c2682e9},
    {"poetry 李 2", 169, 0x57f44a4627511213},
    {"poetry 李 1", 13, 0xb9ffeb290fc67fba},
    {"combination 欧阳 2", 47, 0x8f833e0b892081f7},
    {"combination 张 1", 3, 0xfd1f7c193b8a8640},
    {"combination 张 2 second 志", 4, 0x72654720c06464bc},
    {"pet 1", 2827, 0x15b57847896692d3},
    {"pet 2", 2827, 0xf85584fffb0504b7},
    {"pet 3", 2827, 0x2744e06d722468fd},
    {"pet 4", 2827, 0x4790f01aa95a64ea},
    {"english 小明 1", 14, 0x8d015ab84c8fabeb},
    {"english 志强 3", 1, 0x2382ae6c4f014c58},
    {"english 安 2", 21, 0x276d3eab571066f1},
    {"english 伟 0", 0, 0xb6b56a27be87b4e2},
};

// An empty subclass of ReferenceDataTest: it gives these checks their own suite name and keeps the
// fixture's store_ and helpers.
class ModeOutputs : public lumivo::testing::ReferenceDataTest {};

TEST_F(ModeOutputs, BuiltDataListsStayAsPinned) {
    // The seeds given here, 1, 7 and 2024, are the ones written into the table's labels; a seed
    // added to one place needs matching entries in the other.
    lumivo::testing::expectPinnedDigests(*store_, lumivo::testing::modeRuns({1, 7, 2024}), kBuiltDataDigests);
}

}  // namespace
}  // namespace lumivo
