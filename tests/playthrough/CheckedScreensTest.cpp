// Every screen that judges the child's work, played through on the
// generated assets: solved from its hints alone it cheers, and the same
// solution with one plain mistake (two pieces swapped, one piece in another
// group, one wrong choice more, one patch in the wrong colour, a link
// forgotten, the last stop not taken) or with a swapped answer fails. So
// the pictures, the hints and the screen's answer key agree.
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

TEST_P(CheckedScreen, SolvedFromItsHintsItCheers) {
    Pinwheel::Base* screen = Open(GetParam().lesson, GetParam().activity);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Check(*screen), "fail") << "the screen passes before the child has done anything";
    WaitForFeedbackToEnd();
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(solvers.SolveAll()) << solvers.SolveAll().problem;
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_P(CheckedScreen, OnePlainMistakeFails) {
    Pinwheel::Base* screen = Open(GetParam().lesson, GetParam().activity);
    ASSERT_NE(screen, nullptr);
    Outcome solved = SolversFor(*screen).SolveWithMistake();
    ASSERT_TRUE(solved) << solved.problem;
    EXPECT_EQ(Check(*screen), "fail");
}

// The right answer replaced by a wrong one: a piece showing something else,
// two groups in each other's area, a wrong card for the right one, a patch
// in another patch's colour, crossed links, two stops taken the other way
// round. Where the screen accepts it, its picture says more than its key.
TEST_P(CheckedScreen, ASwappedAnswerFails) {
    Pinwheel::Base* screen = Open(GetParam().lesson, GetParam().activity);
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    if (!solvers.HasSwappableAnswer()) GTEST_SKIP() << "the screen shows no answer that can be swapped";
    Outcome solved = solvers.SolveWithSwappedAnswer();
    ASSERT_TRUE(solved) << solved.problem;
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_P(SwappableScreen, ShowsAnAnswerThatCanBeSwapped) {
    Pinwheel::Base* screen = Open(GetParam().lesson, GetParam().activity);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(SolversFor(*screen).HasSwappableAnswer());
}

// Only the sets that name such screens instantiate it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SwappableScreen);

TEST_P(CheckedScreen, RestartUndoesASolution) {
    Pinwheel::Base* screen = Open(GetParam().lesson, GetParam().activity);
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    Outcome solved = solvers.SolveAll();
    ASSERT_TRUE(solved) << solved.problem;
    ASSERT_TRUE(solvers.Press("btnRestart"));
    EXPECT_EQ(Check(*screen), "fail");
}

}  // namespace
}  // namespace playthrough
