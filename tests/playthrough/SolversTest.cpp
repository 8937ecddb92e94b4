// The solvers themselves, on small screens made in code: what they must
// refuse, since a solver that quietly plays past a broken picture would let
// the play-through tests pass on art that a child cannot read.
#include <gtest/gtest.h>

#include <functional>

#include "Pinwheel/Games/Click_GuoHe.h"
#include "Pinwheel/Games/DrawingBoard.h"
#include "Pinwheel/Games/Link_Multi.h"
#include "Pinwheel/Games/Link_Single.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "tests/solvers/Solvers.h"

namespace playthrough {
namespace {

using platform::Clip;

// Each test lays its clips straight on the root of an otherwise empty stage and gives them hints,
// then runs one solver on it. googletest builds a new fixture for each test, so no clip carries
// over.
class SolversTest : public ::testing::Test {
protected:
    // A clip at (x, y) drawing a 100 x 100 square around its point.
    Clip& Add(const std::string& name, double x, double y, nlohmann::json hint = nullptr) {
        // Clips added later are drawn over earlier ones, so the order of the Add calls in a test
        // decides what covers what.
        auto& clip = stage.Root().Add(platform::Make<Clip>());
        clip.SetName(name);
        clip.SetPosition({x, y});
        auto& square = clip.Add(platform::Make<platform::Shape>());
        square.BeginFill(0x808080);
        square.DrawRect(-50, -50, 100, 100);
        square.EndFill();
        // A clip made without a hint gets no "hint" entry at all, not one that holds null.
        if (!hint.is_null()) clip.Extra().Set<nlohmann::json>("hint", hint);
        return clip;
    }
    // Makes a new solver at each call, so two calls in one test share only the state of the stage.
    Solvers For() { return Solvers(stage, stage.Root()); }

    platform::Stage stage{1280, 720, 24};
};

TEST_F(SolversTest, ASlotThatNoPieceAnswersIsNamed) {
    Add("btn0", 100, 500, {{"kind", "piece"}, {"match", "apple"}});
    Add("mc0", 300, 200, {{"kind", "slot"}, {"match", "apple"}});
    Add("mc1", 500, 200, {{"kind", "slot"}, {"match", "fish"}});
    Outcome outcome = For().FillSlots();
    // The message must give both the clip and what it asked for. mc0 has its apple, so only mc1
    // may be at fault.
    EXPECT_NE(outcome.problem.find("mc1"), std::string::npos) << outcome.problem;
    EXPECT_NE(outcome.problem.find("fish"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, APieceThatNoAreaCollectsIsNamed) {
    Add("area0", 300, 200, {{"kind", "area"}, {"match", "apple"}});
    Add("btn0", 100, 500, {{"kind", "piece"}, {"match", "apple"}});
    Add("btn1", 300, 500, {{"kind", "piece"}, {"match", "star"}});
    Outcome outcome = For().SortIntoAreas();
    // Here the areas are satisfied and a piece is left over: btn0 goes to area0, but no area takes
    // a star.
    EXPECT_NE(outcome.problem.find("btn1"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, APressOnSomethingCoveredIsRefused) {
    // Both clips draw the same 100 x 100 square at the same point, so the cloud leaves no edge of
    // the choice free to press.
    Add("btn0", 400, 300, {{"kind", "choice"}, {"right", true}});
    Add("cloud", 400, 300);  // drawn over the choice
    Outcome outcome = For().ChooseRight();
    EXPECT_NE(outcome.problem.find("reaches root.cloud"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, ColourPatchesNeedsAPaletteButtonShowingTheColour) {
    Add("btnC0", 100, 300, {{"kind", "palette"}, {"colour", "#FF0000"}});
    Add("btn0", 400, 300, {{"kind", "patch"}, {"colour", "#FFFF00"}});
    Outcome outcome = For().ColourPatches();
    // The palette has red only. The solver must report the yellow it lacks and not colour the
    // patch with what is there.
    EXPECT_NE(outcome.problem.find("#FFFF00"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, HiddenCluesAreNotRead) {
    Clip& slot = Add("mc0", 300, 200, {{"kind", "slot"}, {"match", "apple"}});
    slot.SetVisible(false);
    // No piece is on the screen, so a solver that read the slot would have to report it. Success
    // shows it was passed over.
    EXPECT_TRUE(For().FillSlots()) << "a hidden slot asks for nothing";
    EXPECT_TRUE(For().Families().empty());
}

TEST_F(SolversTest, AScreenWithNothingToGetWrongSaysSo) {
    Add("picture", 300, 200);
    // The picture has no hint, so there is no answer to spoil. A success here would claim a
    // mistake that was never made.
    EXPECT_FALSE(For().SolveWithMistake());
}

TEST_F(SolversTest, APatchOfAnyColourTakesOneAndCannotBeSwapped) {
    Add("btnC0", 100, 200, {{"kind", "palette"}, {"colour", "#FF0000"}});
    Add("btnC1", 100, 400, {{"kind", "palette"}, {"colour", "#0000FF"}});
    Add("btn0", 400, 300, {{"kind", "patch"}, {"colour", "any"}});
    // This is the only patch with a set colour. A swap needs two different colours asked for, and
    // the patch that takes any would be right with either.
    Add("btn1", 600, 300, {{"kind", "patch"}, {"colour", "#0000FF"}});
    EXPECT_TRUE(For().ColourPatches());
    EXPECT_FALSE(For().HasSwappableAnswer()) << "one patch takes any colour, so only one colour is asked for";
}

TEST_F(SolversTest, LinkingNamesAPointWithNoPartner) {
    Add("btn0", 100, 300, {{"kind", "link"}, {"match", "apple"}});
    Add("btn1", 300, 300, {{"kind", "link"}, {"match", "apple"}});
    Add("btn2", 500, 300, {{"kind", "link"}, {"match", "fish"}});
    Outcome outcome = For().LinkPoints();
    // The two apples pair up, which leaves the fish alone.
    EXPECT_NE(outcome.problem.find("btn2"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, APathWithAGapInItsOrderIsNamed) {
    Add("btn1", 100, 300, {{"kind", "step"}, {"order", 1}});
    Add("btn2", 300, 300, {{"kind", "step"}, {"order", 3}});
    Outcome outcome = For().TakeSteps();
    // The orders go 1, 3. The clip named is the one after the gap, since nothing on the screen
    // carries order 2.
    EXPECT_NE(outcome.problem.find("btn2"), std::string::npos) << outcome.problem;
}

TEST_F(SolversTest, DrawingLeavesAZigZagOnTheBoard) {
    // At scale 5 the 100 x 100 square becomes 500 x 500 around (400, 350), so the canvas reaches
    // from (150, 100) to (650, 600).
    Add("mcBoard", 400, 350, {{"kind", "canvas"}}).SetScale(5);
    Clip& colours = Add("mcColorBoard", 1000, 200);
    colours.SetScale(0.5);
    for (int i = 0; i < 4; ++i) {
        auto& pen = colours.Add(platform::Make<Clip>());
        pen.SetName("btnC" + std::to_string(i));
        // Offsets of -60, -20, 20 and 60 are halved by the parent's scale, giving stage heights
        // 170, 190, 210 and 230. The dots are then 15 across and 20 apart, so each can be pressed
        // without touching its neighbour.
        pen.SetPosition({0, -60.0 + 40 * i});
        auto& dot = pen.Add(platform::Make<platform::Shape>());
        dot.BeginFill(Pinwheel::Games::DrawingBoard::colorArray[i]);
        dot.DrawCircle(0, 0, 15);
        dot.EndFill();
        pen.Extra().Set<nlohmann::json>("hint", {{"kind", "palette"}, {"colour", "#FF0000"}});
    }
    Add("region", 1000, 500);
    // Shrunk to 10 x 10 at the corner of the stage, clear of the canvas and the pens.
    Add("mcPen", 0, 0).SetScale(0.1);
    Pinwheel::Games::DrawingBoard board;
    // Given only the root, so the clips are laid out before this call.
    board.InitDrawWithTools(stage.Root(), 0);
    Outcome drawn = For().Draw();
    ASSERT_TRUE(drawn) << drawn.problem;
    ASSERT_NE(board.Strokes(), nullptr);
    // Seven points make six segments, and the bound leaves room for one fewer.
    EXPECT_GE(board.Strokes()->SegmentCount(), 5) << "a zig-zag of seven points";
}

// Linking and stepping screens made in code with their real templates: the
// solution read from the hints passes the template's Check, and the plain
// mistake and the swapped answer do not.
struct TemplateCase {
    // Becomes the test's name, so it must be unique and made of letters, digits or underscores.
    std::string name;
    // Lays out the screen's clips and returns its Check.
    std::function<std::function<bool()>(SolversTest&, Clip& root)> build;
};

class SolvedTemplate : public SolversTest, public ::testing::WithParamInterface<TemplateCase> {
protected:
    enum class Way { Right, Mistake, Swap };
    // Builds the case on a stage of its own, plays it in the given way and returns what the
    // template's Check says. The check is called before the function ends, while the clips it
    // judges are still alive.
    bool Passes(Way way) {
        platform::Stage fresh{1280, 720, 24};
        stageFor = &fresh;
        std::function<bool()> check = GetParam().build(*this, fresh.Root());
        Solvers solvers(fresh, fresh.Root());
        Outcome solved = way == Way::Right     ? solvers.SolveAll()
                         : way == Way::Mistake ? solvers.SolveWithMistake()
                                               : solvers.SolveWithSwappedAnswer();
        // A solver that gave up halfway would also leave the Check false. This line keeps that
        // from passing as a mistake or a swap properly played.
        EXPECT_TRUE(solved) << solved.problem;
        return check();
    }

public:
    // Public, like the members below, because the build functions in templateCases are free
    // lambdas outside the class.
    Clip& Point(Clip& root, const std::string& name, double x, double y, nlohmann::json hint) {
        auto& clip = root.Add(platform::Make<Clip>());
        clip.SetName(name);
        clip.SetPosition({x, y});
        auto& disc = clip.Add(platform::Make<platform::Shape>());
        disc.BeginFill(0x808080);
        disc.DrawCircle(0, 0, 30);
        disc.EndFill();
        if (!hint.is_null()) clip.Extra().Set<nlohmann::json>("hint", hint);
        return clip;
    }
    platform::Stage* stageFor = nullptr;
    // Templates are kept in the fixture because the returned check refers to them after build has
    // ended. Each pass sets its template up again with Init.
    Pinwheel::Games::Link_Single single;
    Pinwheel::Games::Link_Multi multi;
    Pinwheel::Games::Click_GuoHe path;
};

nlohmann::json LinkHint(const std::string& match, bool hub = false) {
    nlohmann::json hint = {{"kind", "link"}, {"match", match}};
    if (hub) hint["hub"] = true;
    return hint;
}

const std::vector<TemplateCase> templateCases = {
    {"pairs", [](SolversTest& base, Clip& root) {
         // The cast holds because Passes is the caller and hands over the SolvedTemplate itself.
         // TemplateCase can name only the base, as it is declared before the derived class.
         auto& t = static_cast<SolvedTemplate&>(base);
         // Apples and fish in two columns, each shown twice, crossed over.
         t.Point(root, "btn0", 200, 200, LinkHint("apple"));
         t.Point(root, "btn1", 200, 400, LinkHint("fish"));
         t.Point(root, "btn2", 800, 400, LinkHint("apple"));
         t.Point(root, "btn3", 800, 200, LinkHint("fish"));
         // Entry i is the partner of btn i, so each pair is written twice: btn0 with btn2 and btn1
         // with btn3. It must agree with the hints above.
         t.single.Init("btn", {2, 3, 0, 1}, root);
         return std::function<bool()>([&t] { return t.single.Check(); });
     }},
    {"hubs", [](SolversTest& base, Clip& root) {
         auto& t = static_cast<SolvedTemplate&>(base);
         // Two red things to the red pot, one blue thing to the blue pot; btn2 unjudged.
         t.Point(root, "btn0", 200, 200, LinkHint("red"));
         t.Point(root, "btn1", 200, 400, LinkHint("red"));
         t.Point(root, "btn2", 200, 600, nullptr);
         t.Point(root, "btn3", 800, 300, LinkHint("red", true));
         t.Point(root, "btn4", 500, 600, LinkHint("blue"));
         t.Point(root, "btn5", 800, 600, LinkHint("blue", true));
         // Each entry lists all partners of its point: btn3 has 0 and 1, and each of those has 3.
         // The empty entry is btn2, which has no hint either.
         t.multi.Init("btn", {{3}, {3}, {}, {0, 1}, {5}, {4}}, root);
         return std::function<bool()>([&t] { return t.multi.Check(); });
     }},
    {"steps", [](SolversTest& base, Clip& root) {
         auto& t = static_cast<SolvedTemplate&>(base);
         // Four stones laid out out of their order; the figure starts aside.
         const double xs[] = {600, 200, 1000, 400};
         // From left to right the stones are btn2, btn4, btn1 and btn3, so a solver that went by
         // place and not by order would step wrongly.
         for (int i = 0; i < 4; ++i)
             t.Point(root, "btn" + std::to_string(i + 1), xs[i], 300 + 50 * i, {{"kind", "step"}, {"order", i + 1}});
         // Four stones have three gaps, hence line1 to line3. They draw nothing and so cannot
         // cover a stone.
         for (int i = 1; i <= 3; ++i) {
             auto& segment = root.Add(platform::Make<Clip>());
             segment.SetName("line" + std::to_string(i));
         }
         auto& figure = root.Add(platform::Make<Clip>());
         figure.SetName("mcCat");
         figure.SetPosition({100, 650});
         t.path.Init("btn", "line", "mcCat", 4, 3, 1, 1, root);
         return std::function<bool()>([&t] { return t.path.Check(); });
     }},
};

// The last two lines matter as much as the first: a Check that accepted everything would pass the
// solved case alone.
TEST_P(SolvedTemplate, TheHintsSolveItAndNeitherMistakeDoes) {
    EXPECT_TRUE(Passes(Way::Right)) << "solved from its hints";
    EXPECT_FALSE(Passes(Way::Mistake)) << "with one plain mistake";
    EXPECT_FALSE(Passes(Way::Swap)) << "with a swapped answer";
}

INSTANTIATE_TEST_SUITE_P(Solvers, SolvedTemplate, ::testing::ValuesIn(templateCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playthrough
