// The screens of the content sets that the play-through tests cover, with
// what the tests need to know of each from outside: where it is, its label,
// whether it plays its title when it opens, and whether it has a Check.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace playthrough {

struct ScreenCase {
    int lesson;
    std::string activity;  // "game2": the movie's name and the way to it
    std::string label;     // "Game2": its sounds' names
    std::string title;     // the title label it plays when it opens, or "" for none
    bool checked;          // it has a Check button that judges it

    friend std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
        return out << "lesson" << c.lesson << "_" << c.activity;
    }
};

inline std::string CaseName(const ScreenCase& c) { return "Lesson" + std::to_string(c.lesson) + "_" + c.activity; }

inline const std::vector<ScreenCase>& AllScreens() {
    static const std::vector<ScreenCase> screens = {
        {1, "qingjing", "Qingjing", "Qingjing", false}, {1, "tanmi1", "TanMi1", "TanMi", false},
        {1, "tanmi2", "TanMi2", "", false},             {1, "game1", "Game1", "Game", true},
        {1, "game2", "Game2", "", true},                {1, "game3", "Game3", "", true},
        {1, "game4", "Game4", "", true},                {1, "baobao", "Baobao", "Baobao", true},
        {2, "qingjing", "Qingjing", "Qingjing", false}, {2, "tanmi1", "TanMi1", "TanMi", false},
        {2, "tanmi2", "TanMi2", "", false},             {2, "game1", "Game1", "Game", true},
        {2, "game2", "Game2", "", true},                {2, "game3", "Game3", "", true},
        {2, "game4", "Game4", "", true},                {2, "game5", "Game5", "", true},
        {2, "game6", "Game6", "", true},                {2, "game7", "Game7", "", true},
        {2, "baobao", "Baobao", "Baobao", true},
    };
    return screens;
}

inline std::vector<ScreenCase> CheckedScreens() {
    std::vector<ScreenCase> checked;
    for (const ScreenCase& c : AllScreens())
        if (c.checked) checked.push_back(c);
    return checked;
}

}  // namespace playthrough
