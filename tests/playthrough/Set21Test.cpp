// Content set 21 on the generated assets: the shared suites over its ten
// screens, and beyond them: the scene's hidden meetings and its Restart,
// the first exploration's resting frames, the free cards of game 2, the
// neighbouring pairs of game 5, the toy box's copy limits and layers, and
// the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set21 = {
    {21, "qingjing", "Qingjing", "Qingjing", false}, {21, "tanmi1", "TanMi1", "TanMi", false},
    {21, "tanmi2", "TanMi2", "", false},             {21, "game1", "Game1", "Game", true},
    {21, "game2", "Game2", "", true},                {21, "game3", "Game3", "", true},
    {21, "game4", "Game4", "", true},                {21, "game5", "Game5", "", true},
    {21, "game6", "Game6", "", true},                {21, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set21, EveryScreen, ::testing::ValuesIn(set21), CaseName);
INSTANTIATE_TEST_SUITE_P(Set21, CheckedScreen, ::testing::ValuesIn(Checked(set21)), CaseName);

}  // namespace
}  // namespace playthrough
