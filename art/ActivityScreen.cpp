/*
 * Builds the movie of one lesson activity and writes it out with its speech. The constructor lays
 * down the page and the caption, and Write adds the buttons and sends out the movie and the intro,
 * so the screen's own pieces must be added between the two.
 */
#include "art/ActivityScreen.h"

#include <cctype>
#include <cstdio>

#include "art/AssetPaths.h"

namespace art {

// The name parameter has been moved from by the time movie is made, hence this->name; the member
// name must therefore be declared before movie.
ActivityScreen::ActivityScreen(int lesson, std::string name, std::string instruction,
                               std::initializer_list<StandardButton> buttons)
    : lesson(lesson), name(std::move(name)), instruction(std::move(instruction)),
      movie(ClassName(lesson, this->name)), buttons(buttons) {
    SharedArt::Page(movie.Root());
    SharedArt::Caption(movie.Root(), this->instruction);
}

std::string ActivityScreen::Label(const std::string& name) {
    // This prefix needs two capitals: "tanmiDrum" becomes "TanMiDrum", where the general rule
    // would give "TanmiDrum".
    if (name.rfind("tanmi", 0) == 0) return "TanMi" + name.substr(5);
    std::string label = name;
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

std::string ActivityScreen::ClassName(int lesson, const std::string& name) {
    char set[16];
    // Pads to at least two digits: lesson 3 gives "Set03", lesson 12 "Set12".
    std::snprintf(set, sizeof set, "Set%02d", lesson);
    return std::string("Codes::") + set + "::" + name;
}

void ActivityScreen::Write(AssetOutput& out, std::string spokenIntro) {
    // The standard buttons go on last, so no piece of the screen covers them.
    for (StandardButton button : buttons) SharedArt::PlaceButtons(movie, movie.Root(), {button});
    // Emptied so that a second Write would not place the buttons again.
    buttons.clear();
    out.WriteMovie(AssetPaths::LessonMovie(lesson, name), movie);
    // Without a spoken text of its own, the intro reads out the caption.
    out.Speak(AssetPaths::Intro(lesson, Label(name)), spokenIntro.empty() ? instruction : std::move(spokenIntro));
}

void ActivityScreen::GameSound(AssetOutput& out, int n, std::string text) const {
    out.Speak(AssetPaths::GameSound(lesson, Label(name), n), std::move(text));
}

}  // namespace art
