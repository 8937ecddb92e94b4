/*
 * Builds a lesson's menu movie and has its two narrations spoken. Make goes through the lesson
 * numbers; for each it takes the texts from Lessons, lets Draft assemble the movie and hands movie
 * and speech to the AssetOutput. Inside Draft the helpers share one MovieDraft: they make a symbol
 * in it and return the clip, which Draft then puts on the root under an instance name. Banner is
 * the exception, as it draws on the root itself. The container goes on last, after the things it
 * has to cover.
 */
#include "art/LessonMenu.h"

#include "art/AssetPaths.h"
#include "art/Draw.h"
#include "art/LessonIcons.h"
#include "art/Lessons.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/SharedArt.h"

namespace art {

using platform::Point;

// Centres run from 205 to 1075 in steps of 290. With entries 250 wide that leaves 40 between
// neighbours and 80 free at both ends of a 1280 stage, so a change of step or width needs the
// other numbers worked out again.
Point LessonMenu::EntryCentre(int i) { return {205.0 + i * 290.0, 392}; }

namespace {

constexpr double entryWidth = 250, entryHeight = 330;

struct EntryLook {
    Entry entry;
    const char* word;  // for the grown-up who reads along
    std::uint32_t hue;
};

const EntryLook entries[] = {
    {Entry::Story, "Story", Colours::coral},
    {Entry::Explore, "Explore", Colours::sky},
    {Entry::Games, "Games", Colours::leaf},
    {Entry::LittleOne, "Little One", Colours::lilac},
};

// The symbol id comes from the word, so two entries with the same word would draw into one symbol.
// The index must be 0 to 3, as nothing here checks it.
ClipDraft& EntryButton(MovieDraft& movie, int i) {
    const EntryLook& look = entries[i];
    ClipDraft& button = movie.Symbol(std::string("Entry_") + look.word);
    double w = entryWidth, h = entryHeight;
    button.Draw(Draw::Box(4, 8, w, h, 34).Fill(Colours::ink, 0.15));
    button.Draw(Draw::Box(0, 0, w, h, 34).Fill(Colours::paper).Stroke(6, look.hue));
    button.Draw(Draw::Circle(0, -38, 100).Fill(look.hue, 0.25));
    LessonIcons::DrawEntry(button, look.entry, 0, -38, 170);
    // The word's strip is centred 44 above the lower edge: with a height of 330 that is y = 121,
    // so it covers 93 to 149 and ends inside the edge at 165.
    button.Draw(Draw::Box(0, h / 2 - 44, w - 36, 56, 28).Fill(look.hue));
    button.WriteCentred(look.word, Lettering::Coloured(Lettering::Label(30), Colours::white), 0, h / 2 - 44, w - 40);
    button.Stop(1);
    return button;
}

ClipDraft& GoalsButton(MovieDraft& movie) {
    ClipDraft& button = movie.Symbol("GoalsButton");
    SharedArt::ButtonFace(button, 0, 0, SharedArt::buttonRadius, Colours::sun);
    button.Draw(Draw::Star(0, 2, 26, 12).Fill(Colours::white));
    button.Stop(1);
    return button;
}

void Banner(MovieDraft& movie, ClipDraft& root, int lesson) {
    const Lesson& info = Lessons::Of(lesson);
    std::uint32_t hue = Lessons::Hue(lesson);
    root.Draw(Draw::RoundRect(144, 22, 992, 120, 40).Fill(Colours::ink, 0.12)).At(3, 6);
    root.Draw(Draw::RoundRect(144, 22, 992, 120, 40).Fill(Colours::paper).Stroke(5, hue));
    ClipDraft& icon = movie.Symbol("MenuIcon");
    icon.Draw(Draw::Circle(0, 0, 50).Fill(hue, 0.3));
    LessonIcons::Draw(icon, info.icon, 0, 0, 92);
    root.Put(icon).At(222, 82);
    root.Draw(Draw::Circle(1060, 82, 34).Fill(hue).Stroke(4, Colours::white));
    root.WriteCentred(std::to_string(lesson), Lettering::Numeral(36), 1060, 82, 70);
    // The banner runs from x = 144 to 1136, so its centre is 640. A title box of 700 covers 290 to
    // 990, clear of the icon's disc (ends at 272) and the number's disc (starts at 1026).
    root.WriteCentred(info.title, Lettering::Title(48), 640, 82, 700, "txtTitle");
}

// Covers the menu while an activity plays: a full-stage page under host.
ClipDraft& Container(MovieDraft& movie) {
    // The host clip is left empty; it is only a named place above the cream backdrop.
    ClipDraft& host = movie.Symbol("Host");
    ClipDraft& container = movie.Symbol("Container");
    container.Draw(Draw::Rect(0, 0, SharedArt::stageWidth, SharedArt::stageHeight).Fill(Colours::cream));
    container.Put(host, "host");
    return container;
}

// A title as a spoken sentence: a full stop unless it asks or exclaims already.
std::string Sentence(const std::string& title) {
    // An empty title counts as already ended, which avoids calling back() on an empty string and
    // leaves the title empty. "Patterns" becomes "Patterns.", while "How Many?" stays as it is.
    char last = title.empty() ? '.' : title.back();
    return last == '?' || last == '!' || last == '.' ? title : title + ".";
}

}  // namespace

MovieDraft LessonMenu::Draft(int lesson) {
    MovieDraft movie;
    ClipDraft& root = movie.Root();
    SharedArt::Page(root, Colours::cream, Lessons::Hue(lesson));
    Pictures::Cloud(root, 250, 650, 150);  // clear of the back button
    Pictures::Flower(root, 1180, 640, 90, Colours::rose);
    Pictures::Flower(root, 1110, 660, 70, Colours::sun);
    Banner(movie, root, lesson);

    for (int i = 0; i < 4; ++i) {
        Point at = EntryCentre(i);
        root.Put(EntryButton(movie, i), "a" + std::to_string(i + 1)).At(at.x, at.y);
    }
    // Not where an activity's Return is (top left): a double tap on Return
    // must not land on the menu's back button and leave the lesson too.
    root.Put(SharedArt::ButtonSymbol(movie, StandardButton::Return), "btnBack").At(backPlace.x, backPlace.y);
    // The goals button takes the place that the standard layout gives to the Intro button.
    root.Put(GoalsButton(movie), "mubiao")
        .At(SharedArt::PlaceOf(StandardButton::Intro).x, SharedArt::PlaceOf(StandardButton::Intro).y);
    // Hidden until an activity has loaded, so the menu shows at once.
    root.Put(Container(movie), "container").Hidden();
    return movie;
}

void LessonMenu::Make(AssetOutput& out) {
    for (int lesson = 1; lesson <= AssetPaths::lessonCount; ++lesson) {
        const Lesson& info = Lessons::Of(lesson);
        out.WriteMovie(AssetPaths::LessonMovie(lesson, "caidan"), Draft(lesson));
        // For lesson 4 this gives "Hello! Lesson 4: How Many? Today we ask: how many? Tap a
        // picture to start." The mark after the title keeps it from running into the welcome.
        out.Speak(AssetPaths::Intro(lesson, "Caidan"), "Hello! Lesson " + std::to_string(lesson) + ": " + Sentence(info.title) + " " + info.welcome);
        out.Speak(AssetPaths::Mubiao(lesson), info.goals);
    }
}

}  // namespace art
