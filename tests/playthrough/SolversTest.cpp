// The solvers themselves, on small screens made in code: what they must
// refuse, since a solver that quietly plays past a broken picture would let
// the play-through tests pass on art that a child cannot read.
#include <gtest/gtest.h>

#include "platform/Shape.h"
#include "platform/Stage.h"
#include "tests/solvers/Solvers.h"

namespace playthrough {
namespace {

using platform::Clip;

class SolversTest : public ::testing::Test {
protected:
    // A clip at (x, y) drawing a 100 x 100 square around its point.
    Clip& Add(const std::string& name, double x, double y, nlohmann::json hint = nullptr) {
        auto& clip = stage.Root().Add(platform::Make<Clip>());
        clip.SetName(name);
        clip.SetPosition({x, y});
        auto& square = clip.Add(platform::Make<platform::Shape>());
        square.BeginFill(0x808080);
        square.DrawRect(-50, -50, 100, 100);
        square.EndFill();
        if (!hint.is_null()) clip.Extra().Set<nlohmann::json>("hint", hint);
        return clip;
    }
    Solvers For() { return Solvers(stage, stage.Root()); }

    platform::Stage stage{1280, 720, 24};
};

TEST_F(SolversTest, ASlotThatNoPieceAnswersIsNamed) {
    Add("btn0", 100, 500, {{"kind", "piece"}, {"match", "apple"}});
    Add("mc0", 300, 200, {{"kind", "slot"}, {"match", "apple"}});
    Add("mc1", 500, 200, {{"kind", "slot"}, {"match", "fish"}});
    Outcome outcome = For().FillSlots();
    EXPECT_NE(outcome.problem.find("mc1"), std::string::npos) << outcome.problem;
    EXPECT_NE(outcome.problem.find("fish"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, APieceThatNoAreaCollectsIsNamed) {
    Add("area0", 300, 200, {{"kind", "area"}, {"match", "apple"}});
    Add("btn0", 100, 500, {{"kind", "piece"}, {"match", "apple"}});
    Add("btn1", 300, 500, {{"kind", "piece"}, {"match", "star"}});
    Outcome outcome = For().SortIntoAreas();
    EXPECT_NE(outcome.problem.find("btn1"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, APressOnSomethingCoveredIsRefused) {
    Add("btn0", 400, 300, {{"kind", "choice"}, {"right", true}});
    Add("cloud", 400, 300);  // drawn over the choice
    Outcome outcome = For().ChooseRight();
    EXPECT_NE(outcome.problem.find("reaches root.cloud"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, ColourPatchesNeedsAPaletteButtonShowingTheColour) {
    Add("btnC0", 100, 300, {{"kind", "palette"}, {"colour", "#FF0000"}});
    Add("btn0", 400, 300, {{"kind", "patch"}, {"colour", "#FFFF00"}});
    Outcome outcome = For().ColourPatches();
    EXPECT_NE(outcome.problem.find("#FFFF00"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, HiddenCluesAreNotRead) {
    Clip& slot = Add("mc0", 300, 200, {{"kind", "slot"}, {"match", "apple"}});
    slot.SetVisible(false);
    EXPECT_TRUE(For().FillSlots()) << "a hidden slot asks for nothing";
    EXPECT_TRUE(For().Families().empty());
}

TEST_F(SolversTest, AScreenWithNothingToGetWrongSaysSo) {
    Add("picture", 300, 200);
    EXPECT_FALSE(For().SolveWithMistake());
}

}  // namespace
}  // namespace playthrough
