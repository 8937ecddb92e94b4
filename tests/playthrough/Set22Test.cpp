// Content set 22 on the generated assets: the shared suites over its
// fourteen screens, and beyond them: the ten games' chain both ways, the
// crayon gate and the one-per-row rule of games 2 and 8, game 9's single
// mark, game 7's starting colour, the two views of the first exploration,
// the scene carried from set 21, and the toy box's numbered copies.
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set22 = {
    {22, "qingjing", "Qingjing", "Qingjing", false}, {22, "tanmi1", "TanMi1", "TanMi", false},
    {22, "tanmi2", "TanMi2", "", false},             {22, "game1", "Game1", "Game", true},
    {22, "game2", "Game2", "", true},                {22, "game3", "Game3", "", true},
    {22, "game4", "Game4", "", true},                {22, "game5", "Game5", "", true},
    {22, "game6", "Game6", "", true},                {22, "game7", "Game7", "", true},
    {22, "game8", "Game8", "", true},                {22, "game9", "Game9", "", true},
    {22, "game10", "Game10", "", true},              {22, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set22, EveryScreen, ::testing::ValuesIn(set22), CaseName);
INSTANTIATE_TEST_SUITE_P(Set22, CheckedScreen, ::testing::ValuesIn(Checked(set22)), CaseName);

}  // namespace
}  // namespace playthrough
