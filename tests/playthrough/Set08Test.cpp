// Content set 8 on the generated assets: the shared suites over its eight
// screens, and beyond them what only these screens do.
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

const std::vector<ScreenCase> set08 = {
    {8, "qingjing", "Qingjing", "Qingjing", false}, {8, "tanmi1", "TanMi1", "TanMi", false},
    {8, "tanmi2", "TanMi2", "", false},             {8, "game1", "Game1", "Game", true},
    {8, "game2", "Game2", "", true},                {8, "game3", "Game3", "", true},
    {8, "game4", "Game4", "", true},                {8, "baobao", "Baobao", "Baobao", true},
};
INSTANTIATE_TEST_SUITE_P(Set08, EveryScreen, ::testing::ValuesIn(set08), CaseName);
INSTANTIATE_TEST_SUITE_P(Set08, CheckedScreen, ::testing::ValuesIn(Checked(set08)), CaseName);

}  // namespace
}  // namespace playthrough
