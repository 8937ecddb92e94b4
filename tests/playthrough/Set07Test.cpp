// Content set 7 on the generated assets: the shared suites over its eight
// screens, and beyond them: the story plays out, the lid and ball buttons
// of the boxes, the toy box of fifty with its big numbers, number boxes and
// choices judged together, the two modes of game4, and a drawing that is
// not judged.
#include <optional>
#include <string>
#include <vector>

#include "platform/StrokeLayer.h"
#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set07 = {
    {7, "qingjing", "Qingjing", "Qingjing", false}, {7, "tanmi1", "TanMi1", "TanMi", false},
    {7, "tanmi2", "TanMi2", "", false},             {7, "game1", "Game1", "Game", true},
    {7, "game2", "Game2", "", true},                {7, "game3", "Game3", "", true},
    {7, "game4", "Game4", "", true},                {7, "baobao", "Baobao", "Baobao", true},
};
INSTANTIATE_TEST_SUITE_P(Set07, EveryScreen, ::testing::ValuesIn(set07), CaseName);
INSTANTIATE_TEST_SUITE_P(Set07, CheckedScreen, ::testing::ValuesIn(Checked(set07)), CaseName);

class Set07 : public LessonPlayThrough<7> {
protected:
    // A tap where the clip is drawn, whatever takes it there: a clip that
    // takes no pointer input lets the tap through to what lies below.
    void TapOn(const Clip& clip) {
        const std::optional<Point> at = Pointer::PressPoint(clip);
        ASSERT_TRUE(at) << clip.Name() << " draws nothing";
        GetStage().PointerMove(*at);
        GetStage().PointerDown(*at);
        GetStage().PointerUp(*at);
        Ticks(1);
    }

};

TEST_F(Set07, TheStoryPlaysToItsEndAndStops) {
    Pinwheel::Base* screen = Open(7, "qingjing");
    ASSERT_NE(screen, nullptr);
    ExpectAnimationPlaysToItsEndAndStops(*screen);
}

TEST_F(Set07, TheLidOpensEveryBoxAndRestsTheBallsTheBallButtonPlaysThemAlone) {
    Pinwheel::Base* screen = Open(7, "tanmi1");
    ASSERT_NE(screen, nullptr);
    std::vector<Clip*> boxes;
    for (int i = 0; i < 4; ++i) boxes.push_back(Child(*screen, "btn" + std::to_string(i)));
    Clip* balls = Child(*screen, "mc");
    ASSERT_TRUE(balls && boxes[3]);
    auto boxFrames = [&] {
        std::vector<int> frames;
        for (Clip* box : boxes) frames.push_back(box->CurrentFrame());
        return frames;
    };
    const std::vector<int> closed(4, 1), open(4, 2);
    EXPECT_EQ(boxFrames(), closed);
    EXPECT_FALSE(balls->IsPlaying()) << "the balls wait for their button";

    ASSERT_TRUE(Done(Finger().Click(*Child(*screen, "btnT1"))));
    Ticks(3);
    EXPECT_TRUE(balls->IsPlaying());
    EXPECT_EQ(boxFrames(), closed) << "the ball button leaves the boxes shut";

    ASSERT_TRUE(Done(Finger().Click(*Child(*screen, "btnT0"))));
    EXPECT_EQ(boxFrames(), open);
    EXPECT_EQ(balls->CurrentFrame(), 1);
    Ticks(3);
    EXPECT_FALSE(balls->IsPlaying()) << "the lid stops the balls on their rest frame";

    ASSERT_TRUE(Done(Finger().Click(*Child(*screen, "btnT1"))));
    Ticks(balls->TotalFrames() + 2);
    EXPECT_EQ(balls->CurrentFrame(), balls->TotalFrames());
    EXPECT_FALSE(balls->IsPlaying());
    EXPECT_EQ(boxFrames(), open);

    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(boxFrames(), closed);
    EXPECT_EQ(balls->CurrentFrame(), 1);
}

TEST_F(Set07, TheToyBoxOfFiftyGivesOneCopyEachAndTheNumbersThreeTimesTheirSize) {
    Pinwheel::Base* screen = Open(7, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = Child(*screen, "host");
    Clip* panel = Child(*screen, "panelHost");
    ASSERT_TRUE(host && panel);
    ExpectTrayPiecesFitAFinger(*panel, 50);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 50);
    int numbers = 0;
    for (int i = 0; i < host->NumChildren(); ++i) {
        auto* copy = dynamic_cast<Clip*>(host->ChildAt(i));
        ASSERT_NE(copy, nullptr);
        if (auto* label = copy->Child<platform::Text>("txt")) {
            ++numbers;
            EXPECT_EQ(copy->ScaleX(), 3) << "number " << label->GetText();
        } else {
            EXPECT_EQ(copy->ScaleX(), 1);
        }
    }
    EXPECT_EQ(numbers, 10);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(panel->ChildByName("btn" + std::to_string(i))->Visible()) << "btn" << i;

    // The copy released last turns one degree anticlockwise per tap.
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    std::vector<double> turns;
    for (int i = 0; i < host->NumChildren(); ++i)
        if (host->ChildAt(i)->Rotation() != 0) turns.push_back(host->ChildAt(i)->Rotation());
    EXPECT_EQ(turns, std::vector<double>{-3});

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(panel->ChildByName("btn0")->Visible());
}

// Number boxes and choices are judged together: each alone right is not
// enough. Each case is one screen with its number boxes and choice pairs.
struct BoxesAndChoices {
    const char* activity;
    const char* wrongChoice;  // the other member of a right choice's group
    const char* firstBox;
    const char* firstNumber;
};

class Set07BoxesAndChoices : public Set07, public ::testing::WithParamInterface<BoxesAndChoices> {};

TEST_P(Set07BoxesAndChoices, BothMustBeRightAndTheChoicesWaitForTheCrayon) {
    const BoxesAndChoices& c = GetParam();
    Pinwheel::Base* screen = Open(7, c.activity);
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);

    // Before the crayon is picked up the choices ignore taps.
    Clip* wrong = Child(*screen, c.wrongChoice);
    ASSERT_NE(wrong, nullptr);
    ASSERT_TRUE(Done(Finger().Click(*wrong)));
    EXPECT_EQ(wrong->CurrentFrame(), 1);

    ASSERT_TRUE(Done(solvers.SolveAll()));
    EXPECT_EQ(Check(*screen), "cheer");
    auto* shown = Child(*screen, c.firstBox)->Child<platform::Text>("txt");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetText(), c.firstNumber) << "the check writes the number it found into the box";
    WaitForFeedbackToEnd();

    // The boxes right, one choice wrong.
    ASSERT_TRUE(Done(Finger().Click(*wrong)));
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();

    // The choices right, one box emptied.
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    ASSERT_TRUE(Done(solvers.SolveAll()));
    Clip* box = Child(*screen, c.firstBox);
    for (const Hinted& piece : Hints::Find(*screen, "piece"))
        if (Pointer::StagePoint(*piece.clip) == Pointer::StagePoint(*box))
            ASSERT_TRUE(Done(Finger().DragTo(*piece.clip, {640, 450})));
    EXPECT_EQ(Check(*screen), "fail");
    EXPECT_EQ(shown->GetText(), "");
}

INSTANTIATE_TEST_SUITE_P(Set07, Set07BoxesAndChoices,
                         ::testing::Values(BoxesAndChoices{"game1", "btnA1", "area0", "4"},
                                           BoxesAndChoices{"game3", "btnA0", "area0", "4"}),
                         [](const auto& info) { return std::string(info.param.activity); });

class Set07Game4 : public Set07 {
protected:
    void SetUp() override {
        Set07::SetUp();
        screen = Open(7, "game4");
        ASSERT_NE(screen, nullptr);
    }
    Clip* At(const std::string& name) { return Child(*screen, name); }
    Pinwheel::Base* screen = nullptr;
};

TEST_F(Set07Game4, ColouringModeTakesOnlyPatchesAndMarkingModeOnlyTicks) {
    Clip* crayon = At("color0");
    Clip* tick = At("btn2");
    Clip* box = At("btnA2");
    ASSERT_TRUE(crayon && tick && box);
    EXPECT_EQ(crayon->CurrentFrame(), 1) << "the screen starts in colouring mode";
    EXPECT_EQ(At("btnC0")->CurrentFrame(), 2);

    TapOn(*tick);
    EXPECT_EQ(tick->CurrentFrame(), 1) << "ticks do not answer while colouring";
    TapOn(*box);
    EXPECT_EQ(box->CurrentFrame(), 2) << "a box takes the first colour";

    ASSERT_TRUE(Done(Finger().Click(*crayon)));
    EXPECT_EQ(crayon->CurrentFrame(), 2);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(At("btnC" + std::to_string(c))->CurrentFrame(), 1) << "btnC" << c;
    TapOn(*tick);
    EXPECT_EQ(tick->CurrentFrame(), 2);
    ASSERT_TRUE(Done(Finger().Click(*At("btnC1"))));
    Clip* other = At("btnA3");
    // Colouring again after a palette tap, with that colour; the tick stays.
    EXPECT_EQ(crayon->CurrentFrame(), 1);
    TapOn(*other);
    EXPECT_EQ(other->CurrentFrame(), 3);
    EXPECT_EQ(tick->CurrentFrame(), 2);

    ASSERT_TRUE(Done(Finger().Click(*crayon)));
    TapOn(*other);
    EXPECT_EQ(other->CurrentFrame(), 3) << "boxes do not answer while marking";

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(crayon->CurrentFrame(), 1);
    EXPECT_EQ(At("btnC0")->CurrentFrame(), 2);
    EXPECT_EQ(tick->CurrentFrame(), 1);
    EXPECT_EQ(box->CurrentFrame(), 1);
    TapOn(*tick);
    EXPECT_EQ(tick->CurrentFrame(), 1) << "Restart goes back to colouring";
}

// Everything right but one thing: each fails.
TEST_F(Set07Game4, PairsColouredAlikeAndNoTickOnThemAreRequired) {
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    // btnA0 in another colour than btnA1, though both are coloured.
    ASSERT_TRUE(Done(Finger().Click(*At("btnC1"))));
    ASSERT_TRUE(Done(Finger().Click(*At("btnA0"))));
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(Finger().Click(*At("btnA1"))));
    EXPECT_EQ(Check(*screen), "cheer") << "the pair may take any colour, the same for both";
    WaitForFeedbackToEnd();

    // A box of an unequal pair coloured too.
    ASSERT_TRUE(Done(Finger().Click(*At("btnA2"))));
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();

    // A tick under a pair of equal boxes cannot be taken back but by Restart.
    struct Tick {
        const char* tick;
        const char* partner;  // the other box of its pair
    };
    for (const Tick t : {Tick{"btn0", "btn1"}, Tick{"btn1", "btn0"}, Tick{"btn6", "btn7"}, Tick{"btn7", "btn6"}}) {
        SCOPED_TRACE(t.tick);
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        ASSERT_TRUE(Done(solvers.SolveAll()));
        ASSERT_TRUE(Done(Finger().Click(*At("color0"))));
        ASSERT_TRUE(Done(Finger().Click(*At(t.tick))));
        EXPECT_EQ(Check(*screen), "fail");
        WaitForFeedbackToEnd();
        ASSERT_TRUE(Done(Finger().Click(*At(t.partner))));
        EXPECT_EQ(Check(*screen), "fail") << "the tick moves to the partner; it never goes away";
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set07, BaobaoJudgesTheNumberBoxesAndLeavesTheDrawingFree) {
    Pinwheel::Base* screen = Open(7, "baobao");
    ASSERT_NE(screen, nullptr);
    // The board has moved into the drawing group; its hint finds it there.
    const std::vector<Hinted> canvases = Hints::Find(*screen, "canvas");
    ASSERT_EQ(canvases.size(), 1u);
    Clip* board = canvases.front().clip.Get();
    ASSERT_NE(board, nullptr);
    Clip* group = board->Parent();
    ASSERT_NE(group, nullptr);
    platform::StrokeLayer* strokes = nullptr;
    for (int i = 0; i < group->NumChildren(); ++i)
        if (auto* layer = dynamic_cast<platform::StrokeLayer*>(group->ChildAt(i))) strokes = layer;
    ASSERT_NE(strokes, nullptr) << "the board lies in a drawing group with its stroke layer";

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.FillSlots()));
    EXPECT_EQ(strokes->SegmentCount(), 0);
    EXPECT_EQ(Check(*screen), "cheer") << "nothing drawn, and still right";
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(solvers.Draw()));
    EXPECT_GT(strokes->SegmentCount(), 0);
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(strokes->SegmentCount(), 0) << "Restart wipes the board";
    EXPECT_EQ(Check(*screen), "fail") << "and puts the numbers back";
}

TEST_F(Set07, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) { ExpectPrevChain(7, "game4", {"Game3", "Game2", "Game1"}); }

TEST_F(Set07, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(7, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
