// The screen skeleton for content sets: labels, class names, and what Write
// leaves behind (the movie with its buttons on top, the intro narration).
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "art/ActivityScreen.h"
#include "art/AssetPaths.h"
#include "platform/movie/MovieReader.h"

namespace {

// Checks how an activity name turns into its label and class name, then writes one complete screen
// to a temporary folder and reads the movie back from disk. Going through the file covers what the
// movie reader gets, not just the draft in memory. The intro narration is checked only as a sound
// request held by the output.
TEST(ActivityScreenTest, LabelsAndClassNamesFollowTheActivityName) {
    const std::pair<const char*, const char*> labels[] = {
        {"game1", "Game1"}, {"game10", "Game10"}, {"tanmi1", "TanMi1"}, {"tanmi2", "TanMi2"},
        {"baobao", "Baobao"}, {"qingjing", "Qingjing"}};
    for (auto [name, label] : labels) EXPECT_EQ(art::ActivityScreen::Label(name), label) << name;
    EXPECT_EQ(art::ActivityScreen::ClassName(7, "game3"), "Codes::Set07::game3");
    EXPECT_EQ(art::ActivityScreen::ClassName(24, "baobao"), "Codes::Set24::baobao");
}

TEST(ActivityScreenTest, WriteLeavesTheScreenMovieWithItsButtonsOnTopAndItsIntro) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("pinwheel-screen-test-" + std::to_string(getpid()));
    art::AssetOutput out(folder.string());
    art::ActivityScreen screen(3, "game2", "Put the numbers in order.",
                               {art::StandardButton::Intro, art::StandardButton::Return, art::StandardButton::Check});
    // This piece joins the root after the constructor was given the buttons; they must still end
    // up above it.
    screen.Root().Put(screen.Movie().Symbol("Piece"), "btn0").At(300, 300);
    screen.Write(out);
    EXPECT_TRUE(out.Problems().empty());

    auto movie = platform::movie::MovieReader::ReadFile((folder / "Volume3/lession3/game2.movie.json").string(), "game2");
    ASSERT_TRUE(movie) << movie.Error().Describe();
    const auto* root = movie->Find(movie->root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className, "Codes::Set03::game2");
    const auto& children = root->layers.back().children;
    ASSERT_GE(children.size(), 3u);
    // The last three places follow the order of the constructor's list: Intro, Return, Check.
    EXPECT_EQ(children[children.size() - 3].name, "btnIntro");
    EXPECT_EQ(children.back().name, "btnCheck");
    ASSERT_EQ(out.Sounds().size(), 1u);
    EXPECT_EQ(out.Sounds()[0].path, art::AssetPaths::Intro(3, "Game2"));
    EXPECT_EQ(out.Sounds()[0].text, "Put the numbers in order.");
    fs::remove_all(folder);
}

}  // namespace
