// Content set 7 on the generated assets: the shared suites over its eight
// screens, and beyond them what only these screens do.
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

const std::vector<ScreenCase> set07 = {
    {7, "qingjing", "Qingjing", "Qingjing", false}, {7, "tanmi1", "TanMi1", "TanMi", false},
    {7, "tanmi2", "TanMi2", "", false},             {7, "game1", "Game1", "Game", true},
    {7, "game2", "Game2", "", true},                {7, "game3", "Game3", "", true},
    {7, "game4", "Game4", "", true},                {7, "baobao", "Baobao", "Baobao", true},
};
INSTANTIATE_TEST_SUITE_P(Set07, EveryScreen, ::testing::ValuesIn(set07), CaseName);
INSTANTIATE_TEST_SUITE_P(Set07, CheckedScreen, ::testing::ValuesIn(Checked(set07)), CaseName);

}  // namespace
}  // namespace playthrough
