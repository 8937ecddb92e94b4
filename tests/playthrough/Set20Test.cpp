// Content set 20 on the generated assets: the shared suites over its eight
// screens, and beyond them the screens' own rules.
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set20 = {
    {20, "qingjing", "Qingjing", "Qingjing", false}, {20, "tanmi1", "TanMi1", "TanMi", false},
    {20, "tanmi2", "TanMi2", "", false},             {20, "game1", "Game1", "Game", true},
    {20, "game2", "Game2", "", true},                {20, "game3", "Game3", "", true},
    {20, "game4", "Game4", "", true},                {20, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set20, EveryScreen, ::testing::ValuesIn(set20), CaseName);
INSTANTIATE_TEST_SUITE_P(Set20, CheckedScreen, ::testing::ValuesIn(Checked(set20)), CaseName);

}  // namespace
}  // namespace playthrough
