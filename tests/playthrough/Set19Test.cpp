// Content set 19 on the generated assets: the shared suites over its ten
// screens, and beyond them the screens' own rules.
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set19 = {
    {19, "qingjing", "Qingjing", "Qingjing", false}, {19, "tanmi1", "TanMi1", "TanMi", false},
    {19, "tanmi2", "TanMi2", "", false},             {19, "game1", "Game1", "Game", true},
    {19, "game2", "Game2", "", true},                {19, "game3", "Game3", "", true},
    {19, "game4", "Game4", "", true},                {19, "game5", "Game5", "", true},
    {19, "game6", "Game6", "", true},                {19, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set19, EveryScreen, ::testing::ValuesIn(set19), CaseName);
INSTANTIATE_TEST_SUITE_P(Set19, CheckedScreen, ::testing::ValuesIn(Checked(set19)), CaseName);

}  // namespace
}  // namespace playthrough
