// Mats that sit side by side on one screen must tell apart at a glance:
// the kit warns about two of nearly one colour, the mat colours it offers
// are all clearly apart, and lessons 1 and 2 draw no warning.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "art/ColourDifference.h"
#include "art/ContentArt.h"
#include "art/RecipeBook.h"

namespace {

namespace fs = std::filesystem;

// Checks which colours count as clearly apart and which screens draw a warning. The first test
// asks ColourDifference directly; the others draw mats or a tray on a ContentScreen, or run whole
// recipes, and then read what the AssetOutput gathered in Warnings(). A screen hands over its
// warnings through Write, so the counts are read after it. Each test that makes output has its own
// temporary folder, with the process id in its name so that parallel runs do not meet.
TEST(MatColoursTest, TellsApartWhatAChildTellsApart) {
    struct Case {
        const char* what;
        std::uint32_t a, b;
        bool clear;
    };
    const Case cases[] = {
        {"coral and rose (the apples' and flowers' mats that looked alike)", art::Colours::coral, art::Colours::rose, false},
        {"sky and mist", art::Colours::sky, art::Colours::mist, false},
        {"one colour twice", art::Colours::leaf, art::Colours::leaf, false},
        {"coral and sky", art::Colours::coral, art::Colours::sky, true},
        {"coral and plum", art::Colours::coral, art::Colours::plum, true},
    };
    for (const Case& c : cases) EXPECT_EQ(art::ColourDifference::Clear(c.a, c.b), c.clear) << c.what;
    const auto& hues = art::Colours::matHues;
    // Starting j at i + 1 takes each pair once and keeps a hue from being compared with itself,
    // which would fail just as "one colour twice" does.
    for (size_t i = 0; i < std::size(hues); ++i)
        for (size_t j = i + 1; j < std::size(hues); ++j)
            EXPECT_TRUE(art::ColourDifference::Clear(hues[i], hues[j])) << "matHues " << i << " and " << j;
}

TEST(MatColoursTest, AScreenWithTwoMatsOfNearlyOneColourIsWarnedAbout) {
    const fs::path folder = fs::temp_directory_path() / ("pinwheel-mats-test-" + std::to_string(getpid()));
    struct Case {
        const char* what;
        std::function<void(art::ContentScreen&)> mats;
        size_t warnings;
    };
    // The counts fit one warning for each pair of like mats: two mats make 1, and three boxes of
    // one colour make 3, for the pairs 0-1, 0-2 and 1-2.
    const Case cases[] = {
        {"coral and rose side by side",
         [](art::ContentScreen& s) {
             s.GroupMat(200, 200, art::Colours::coral, {300, 300});
             s.GroupMat(200, 200, art::Colours::rose, {600, 300});
         },
         1},
        {"an area shown in place of its group mat is one mat",
         [](art::ContentScreen& s) {
             s.GroupMat(200, 200, art::Colours::coral, {300, 300});
             // The area has the size, colour and place of the coral mat and starts hidden. Counted
             // as a mat of its own, it would form a pair of one colour and draw a warning.
             s.Area("area0", art::Thing::Apple, 200, 200, art::Colours::coral, {300, 300}).Hidden();
             s.GroupMat(200, 200, art::Colours::sky, {600, 300});
         },
         0},
        {"three boxes of one colour", [](art::ContentScreen& s) {
             for (int i = 0; i < 3; ++i)
                 s.Area("area" + std::to_string(i), 200, 200, art::Colours::cocoa, {300.0 + 300 * i, 300},
                        art::Hint::AnyGroup());
         },
         3},
    };
    for (const Case& c : cases) {
        art::AssetOutput out(folder.string());
        art::ContentScreen screen(3, "Game9", "Try it.", {art::StandardButton::Return});
        c.mats(screen);
        screen.Write(out);
        EXPECT_EQ(out.Warnings().size(), c.warnings) << c.what;
        // The search minds upper and lower case: the screen was made as "Game9", but the warning
        // has to carry "game9".
        for (const std::string& warning : out.Warnings()) EXPECT_NE(warning.find("game9"), std::string::npos) << warning;
    }
    fs::remove_all(folder);
}

TEST(MatColoursTest, ATrayWithCellsTooSmallForAFingerIsWarnedAbout) {
    const fs::path folder = fs::temp_directory_path() / ("pinwheel-tray-test-" + std::to_string(getpid()));
    // The two sizes lie on either side of the limit of 64: cells of 50 draw one warning, cells of
    // 72 none. The piece stays at 58, so only the cell size differs.
    for (const double cell : {50.0, 72.0}) {
        art::AssetOutput out(folder.string());
        art::ContentScreen screen(3, "TanMi2", "Open the box.", {art::StandardButton::Return});
        art::CopyTray tray({960, 200, 300, 400}, 4, cell, {1200, 150}, {1100, 150});
        tray.Add(art::ContentSymbols::PieceCard(screen.Movie(), art::Thing::Apple, art::Colours::red, 58),
                 art::Hint::Piece("apple"));
        tray.Place(screen);
        screen.Write(out);
        EXPECT_EQ(out.Warnings().size(), cell < 64 ? 1u : 0u) << "cells of " << cell;
    }
    fs::remove_all(folder);
}

TEST(MatColoursTest, LessonsOneAndTwoDrawNoWarning) {
    const fs::path folder = fs::temp_directory_path() / ("pinwheel-mats-lessons-" + std::to_string(getpid()));
    art::AssetOutput out(folder.string());
    art::RecipeBook book;
    art::AddAllRecipes(book);
    std::vector<std::string> unknown;
    for (const art::Recipe* recipe : book.Select({"set01", "set02"}, unknown)) recipe->make(out);
    // A group name that matched nothing would run no recipes and so draw no warnings. This check
    // and the movie count below keep the test from passing on an empty run.
    ASSERT_TRUE(unknown.empty());
    EXPECT_EQ(out.Movies().size(), 19u);
    for (const std::string& warning : out.Warnings()) ADD_FAILURE() << warning;
    fs::remove_all(folder);
}

}  // namespace
