// Ordered clicks and sound buttons: the stepping-stone paths (Click_GuoHe,
// Click_GuoHeV2, Click_GuoHeV3), Click_ShowPic and Click_PlaySd.
#include "ClickFixture.h"
#include "Pinwheel/Games/Click_GuoHe.h"
#include "Pinwheel/Games/Click_GuoHeV2.h"
#include "Pinwheel/Games/Click_GuoHeV3.h"
#include "Pinwheel/Games/Click_PlaySd.h"
#include "Pinwheel/Games/Click_ShowPic.h"
#include "platform/Audio.h"

namespace {

using namespace Pinwheel::Games;

// Builds the clips a path template looks up by name and reads the result back from them. BuildPath
// must run before the helpers, and before Init, which searches the screen for those names.
class PathTest : public clickfixture::Screen {
protected:
    // Stones btn1 .. btn<stones> in a row, segments line1 .. line<lines>, figure mcCat.
    void BuildPath(int stones, int lines, const std::string& stone = "btn", const std::string& line = "line",
                   const std::string& figure = "mcCat", int first = 1) {
        // The parameter hides the member of the same name, hence this->. The vector counts from 0
        // whatever first is, so with first 1, stones[0] is btn1.
        this->stones = Row(stone, stones, 10, 1, first);
        segments = Row(line, lines, 300, 1, first);
        cat = &Button(figure, 600, 600, 1);
    }
    // Visibility as 1 and 0 in segment order, so that a whole path compares with one list and a
    // failure prints all of it.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const platform::Clip* segment : segments) shown.push_back(segment->Visible() ? 1 : 0);
        return shown;
    }
    // Exact comparison works because the figure takes over the stone's own position, and both are
    // children of the same screen.
    bool CatOn(const platform::Clip& stone) const { return cat->X() == stone.X() && cat->Y() == stone.Y(); }

    std::vector<platform::Clip*> stones, segments;
    platform::Clip* cat = nullptr;
};

TEST_F(PathTest, StonesClickedInOrderMoveTheFigureAndShowTheSegments) {
    BuildPath(4, 3);
    Click_GuoHe path;
    // Four stones and three segments, both numbered from 1. Init also hides the segments, which
    // start out visible.
    path.Init("btn", "line", "mcCat", 4, 3, 1, 1, *screen);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0}));

    Click(*stones[1]);  // out of turn
    EXPECT_EQ(cat->X(), 600);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0}));

    // A stone clicked in its turn takes the figure and shows the segment of the same index, then
    // the next stone is due. Two clicks give 1, 1, 0.
    Click(*stones[0]);
    Click(*stones[1]);
    EXPECT_TRUE(CatOn(*stones[1]));
    EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(path.Check());

    Click(*stones[2]);
    Click(*stones[3]);  // the last stone shows no segment of its own
    EXPECT_TRUE(CatOn(*stones[3]));
    EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(path.Check());

    Click(*stones[3]);  // again: nothing changes
    EXPECT_TRUE(path.Check());

    // Puts the figure back at 600, 600, where it stood when Init ran, and hides the segments
    // again.
    path.Restart();
    EXPECT_EQ(cat->X(), 600);
    EXPECT_EQ(cat->Y(), 600);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0}));
    // The second stone is out of turn once more, so the figure staying put shows that the cursor
    // went back too and not only the picture.
    Click(*stones[1]);
    EXPECT_EQ(cat->X(), 600) << "after Restart the first stone is next again";
}

TEST_F(PathTest, StonesBeyondTheSegmentsCanNeverBeReached) {
    BuildPath(5, 2);
    Click_GuoHe path;
    // Stones 0 and 1 show the two segments. Stone 2 has none, so it takes the figure without
    // moving the cursor on, and stones 3 and 4 never get their turn. A path can be finished only
    // with at most one stone more than segments.
    path.Init("btn", "line", "mcCat", 5, 2, 1, 1, *screen);
    for (platform::Clip* stone : stones) Click(*stone);
    EXPECT_TRUE(CatOn(*stones[2])) << "the cursor stays on stone 2";
    EXPECT_FALSE(path.Check());
}

TEST_F(PathTest, AsManyStonesAsSegmentsShowASegmentOnEveryClick) {
    // Names start at 0 here, btn1_0 to btn1_2, and Init gets the same first numbers 0 and 0. The 1
    // before the underscore belongs to the prefix.
    BuildPath(3, 3, "btn1_", "line1_", "mc2", 0);
    Click_GuoHe path;
    path.Init("btn1_", "line1_", "mc2", 3, 3, 0, 0, *screen);
    for (platform::Clip* stone : stones) Click(*stone);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(path.Check());
}

TEST_F(PathTest, V2StonesWaitForTheColourClipAcrossRestart) {
    BuildPath(2, 1);
    platform::Clip& color = Button("color0", 10, 500, 1);
    Click_GuoHeV2 path;
    path.Init("btn", "line", "mcCat", 2, 1, 1, 1, *screen, &color);
    // Ignored while the colour clip is unclicked, and it does not use up the turn: the same stone
    // is still first below.
    Click(*stones[0]);
    EXPECT_EQ(cat->X(), 600);
    Click(color);
    // Restart comes between the colour click and the stones, so the path can only be finished if
    // Restart keeps the permission.
    path.Restart();
    Click(*stones[0]);
    Click(*stones[1]);
    EXPECT_TRUE(path.Check());
}

TEST_F(PathTest, V3PathsAnswerOnlyWhileTheScreenSwitchesThemOn) {
    BuildPath(2, 1);
    platform::Clip& color = Button("color1", 10, 500, 1);
    Click_GuoHeV3 path;
    path.Init("btn", "line", "mcCat", 2, 1, 1, 1, *screen, &color);
    Click(color);  // the clip is not used by the template itself
    Click(*stones[0]);
    EXPECT_EQ(cat->X(), 600);

    // This switch alone decides whether stones answer; the click on the colour clip above changed
    // nothing.
    path.setColorSelected(true);
    Click(*stones[0]);
    EXPECT_TRUE(CatOn(*stones[0]));
    path.setColorSelected(false);
    // The second stone is due, but the path is switched off again, so the figure stays on the
    // first.
    Click(*stones[1]);
    EXPECT_TRUE(CatOn(*stones[0]));
}

TEST_F(PathTest, MissingFigureOrStonesFailTheCheckWithoutHarm) {
    Row("btn", 2, 10, 1, 1);
    Click_GuoHe path;
    // Starts before Init, because the missing children are reported while Init looks them up.
    platform::DebugCapture debug;
    path.Init("btn", "line", "mcCat", 2, 1, 1, 1, *screen);
    EXPECT_TRUE(debug.Contains("no child \"mcCat\""));
    EXPECT_TRUE(debug.Contains("no child \"line1\""));
    Click(Named("btn1"));
    // Both stones have now been clicked in order, which would finish a complete path, so the
    // failing Check comes from the missing clips and not from a missing click.
    Click(Named("btn2"));
    EXPECT_FALSE(path.Check());
}

class ShowPicTest : public clickfixture::Screen {};

TEST_F(ShowPicTest, TheFirstButtonOpensAndEachLaterOneShowsTheNextPicture) {
    auto btns = Row("btn", 4, 10, 1);
    auto pics = Row("line", 3, 300, 1, 1);
    Click_ShowPic show;
    // Buttons count from 0 and pictures from 1, so btn0 has no picture and btn1 shows line1, which
    // is pics[0].
    show.Init("btn", "line", 4, 3, 0, 1, *screen);
    for (platform::Clip* pic : pics) EXPECT_FALSE(pic->Visible());

    Click(*btns[1]);  // out of turn
    Click(*btns[0]);  // opens, shows nothing
    for (platform::Clip* pic : pics) EXPECT_FALSE(pic->Visible());
    Click(*btns[1]);
    EXPECT_TRUE(pics[0]->Visible());
    EXPECT_FALSE(show.Check());
    // btn2 is due, so this click shows nothing and does not skip ahead; btn3 must be clicked again
    // after btn2.
    Click(*btns[3]);  // out of turn
    EXPECT_FALSE(pics[1]->Visible());
    Click(*btns[2]);
    Click(*btns[3]);
    EXPECT_TRUE(show.Check());

    // Hides the pictures and takes back the finished state, so Check fails until the buttons are
    // clicked through again.
    show.Restart();
    for (platform::Clip* pic : pics) EXPECT_FALSE(pic->Visible());
    EXPECT_FALSE(show.Check());
}

class PlaySdTest : public clickfixture::Screen {
protected:
    PlaySdTest() {
        // The cast gives null if the stage's audio backend is of another type, and the next line
        // uses the pointer unchecked, so these tests depend on a new stage having a recording
        // backend.
        recorder = dynamic_cast<platform::RecordingAudio*>(&stage->GetAudio().Backend());
        recorder->SetRequireFiles(false);
        // Set here, after the Screen constructor has reset Common; set any earlier it would be
        // lost. It becomes the front of every sound path.
        Pinwheel::Common::getInstance().mainDir = "Volume3/lession5/";
    }
    // Not owned: it points at the backend of the stage's audio and is valid only as long as the
    // stage.
    platform::RecordingAudio* recorder = nullptr;
};

TEST_F(PlaySdTest, EachButtonPlaysTheSoundNumberedOneMoreThanItsName) {
    auto btns = Row("b", 3, 10, 1);
    Click_PlaySd sounds;
    // The path is the main directory, Sounds/, the given name, _Sd and the button's number plus
    // one, so b0 plays TanMi1_Sd1.mp3.
    sounds.Init("b", 3, "TanMi1", *screen);
    for (platform::Clip* btn : btns) Click(*btn);
    EXPECT_EQ(recorder->Started(), (std::vector<std::string>{"Volume3/lession5/Sounds/TanMi1_Sd1.mp3",
                                                              "Volume3/lession5/Sounds/TanMi1_Sd2.mp3",
                                                              "Volume3/lession5/Sounds/TanMi1_Sd3.mp3"}));
    EXPECT_EQ(recorder->RunningPaths(), (std::vector<std::string>{"Volume3/lession5/Sounds/TanMi1_Sd3.mp3"}))
        << "a new click cuts off the sound that is playing";

    // Stops the third sound, which is still running, and starts no other.
    sounds.Restart();
    EXPECT_TRUE(recorder->RunningPaths().empty());
}

}  // namespace
