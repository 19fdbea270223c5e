// Every naming mode on the built reference data, held to the lists and texts it gave when pinned.
#include <gtest/gtest.h>

#include "reference_data_fixture.h"
#include "support/mode_runs.h"

namespace lumivo {
namespace {

using lumivo::testing::PinnedDigest;

const std::vector<PinnedDigest> kBuiltDataDigests = {
    {"classic 张 男 2 seed 1", 0, 0xccc07c471ed669fa},
    {"classic 欧阳 女 1 seed 1", 0, 0xb789909b8360ae0a},
    {"high-score 张 男 2 seed 1", 9211, 0xc8766d67d8bd9418},
    {"high-score 欧阳 女 2 seed 1", 10000, 0x77a35f70fb1ea459},
    {"high-score 王 男 1 seed 1", 1000, 0x1da539953db27de6},
    {"high-score 李 男 2 third 明 seed 1", 400, 0xa65280c97952d6bf},
    {"super-lucky 张 男 all seed 1", 82478, 0x6fb62f563ed9dcb8},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 1", 4639, 0xa6ccd82948317ea9},
    {"super-lucky 王 男 third none ticked seed 1", 100000, 0x28276e7352268fa1},
    {"super-lucky 明 女 must 木水火土 not 火 seed 1", 36312, 0xb92fbbffbcf03bad},
    {"classic 张 男 2 seed 7", 0, 0xe0706c60e637403e},
    {"classic 欧阳 女 1 seed 7", 0, 0x09f4bd8cdd2c4528},
    {"high-score 张 男 2 seed 7", 7620, 0x58b17feb6377c4e5},
    {"high-score 欧阳 女 2 seed 7", 10000, 0xb3464f05781bac0e},
    {"high-score 王 男 1 seed 7", 1000, 0x681cd120123af694},
    {"high-score 李 男 2 third 明 seed 7", 400, 0x6e57d22a1a20f2cc},
    {"super-lucky 张 男 all seed 7", 82478, 0x8ba98ea0a2da05e6},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 7", 4639, 0xb4d849451afc9ffd},
    {"super-lucky 王 男 third none ticked seed 7", 100000, 0xdd03ea0347781433},
    {"super-lucky 明 女 must 木水火土 not 火 seed 7", 36312, 0x236ed6b47311c917},
    {"classic 张 男 2 seed 2024", 0, 0x456f804875a62c96},
    {"classic 欧阳 女 1 seed 2024", 0, 0x3a1d9b7e63ac6a78},
    {"high-score 张 男 2 seed 2024", 9055, 0x289702c775925fe6},
    {"high-score 欧阳 女 2 seed 2024", 10000, 0x9ebfae8180d5e505},
    {"high-score 王 男 1 seed 2024", 999, 0x003ec064d276084e},
    {"high-score 李 男 2 third 明 seed 2024", 400, 0x7410dca3318b702f},
    {"super-lucky 张 男 all seed 2024", 82478, 0xd4aa7339df63d36c},
    {"super-lucky 欧阳 女 second 金木 third 水 seed 2024", 4639, 0x80a8a041252e32eb},
    {"super-lucky 王 男 third none ticked seed 2024", 100000, 0xc905687209eed7ba},
    {"super-lucky 明 女 must 木水火土 not 火 seed 2024", 36312, 0xba0626317b270843},
    {"poetry 李 2", 169, 0xfe964a1253852d07},
    {"poetry 李 1", 13, 0x715eb48388cdcb08},
    {"combination 欧阳 2", 47, 0x8f833e0b892081f7},
    {"combination 张 1", 3, 0xfd1f7c193b8a8640},
    {"combination 张 2 second 志", 4, 0x72654720c06464bc},
    {"pet 1", 2827, 0x185621dceb6c196f},
    {"pet 2", 2827, 0x01fc7b727a672e59},
    {"pet 3", 2827, 0xdfa0907d18d864d4},
    {"pet 4", 2827, 0x24e431d3ce055a94},
    {"english 小明 1", 14, 0x8d015ab84c8fabeb},
    {"english 志强 3", 1, 0x2382ae6c4f014c58},
    {"english 安 2", 21, 0x276d3eab571066f1},
    {"english 伟 0", 0, 0xb6b56a27be87b4e2},
};

class ModeOutputs : public lumivo::testing::ReferenceDataTest {};

TEST_F(ModeOutputs, BuiltDataListsStayAsPinned) {
    lumivo::testing::expectPinnedDigests(*store_, lumivo::testing::modeRuns({1, 7, 2024}), kBuiltDataDigests);
}

}  // namespace
}  // namespace lumivo
