// The two play-through suites every content set runs, and the description
// of a screen that they take. The suites' tests live in ScreensTest.cpp
// and CheckedScreensTest.cpp; each content set's test file instantiates
// them with its own screens:
//
//     INSTANTIATE_TEST_SUITE_P(Set01, EveryScreen, ::testing::ValuesIn(set01), CaseName);
//     INSTANTIATE_TEST_SUITE_P(Set01, CheckedScreen, ::testing::ValuesIn(Checked(set01)), CaseName);
//
// and may name the screens whose answers must be swappable:
//
//     INSTANTIATE_TEST_SUITE_P(Set03, SwappableScreen, ::testing::ValuesIn(Only(set03, {"game4"})), CaseName);
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "playthrough/PlayThrough.h"

namespace playthrough {

// What the tests need to know of a screen from outside.
struct ScreenCase {
    int lesson;
    std::string activity;  // "game2": the movie's name and the way to it
    std::string label;     // "Game2": its sounds' names
    std::string title;     // the title label it plays when it opens, or "" for none
    bool checked;          // it has a Check button that judges it

    friend std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
        return out << "lesson " << c.lesson << " " << c.activity;
    }
};

// The test name of a case: "Lesson1_game2".
inline std::string CaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return "Lesson" + std::to_string(info.param.lesson) + "_" + info.param.activity;
}

inline std::vector<ScreenCase> Checked(const std::vector<ScreenCase>& screens) {
    std::vector<ScreenCase> checked;
    for (const ScreenCase& c : screens)
        if (c.checked) checked.push_back(c);
    return checked;
}

// The screens of the list with those activities. A name the list lacks
// (a misspelling) still gives a case, one whose screen cannot be opened, so
// that the test names it instead of passing over it.
inline std::vector<ScreenCase> Only(const std::vector<ScreenCase>& screens, const std::vector<std::string>& activities) {
    std::vector<ScreenCase> chosen;
    for (const std::string& activity : activities) {
        const auto found = std::find_if(screens.begin(), screens.end(),
                                        [&](const ScreenCase& c) { return c.activity == activity; });
        if (found != screens.end())
            chosen.push_back(*found);
        else
            chosen.push_back({screens.empty() ? 0 : screens.front().lesson, activity, "", "", true});
    }
    return chosen;
}

// Every screen: it opens with its title or silence, narrates its intro,
// shows it as a caption, and has Check exactly when it judges.
class EveryScreen : public PlayThrough, public ::testing::WithParamInterface<ScreenCase> {};
// Every screen with Check: solved from its hints it cheers, one plain
// mistake fails, Restart undoes a solution.
class CheckedScreen : public PlayThrough, public ::testing::WithParamInterface<ScreenCase> {};
// A checked screen known to show an answer that can be swapped: the solvers
// find the swap (so CheckedScreen's swapped-answer test does not skip it).
class SwappableScreen : public PlayThrough, public ::testing::WithParamInterface<ScreenCase> {};

}  // namespace playthrough
