/*
 * Keeps the fixed table of lessons and answers questions about it by lesson number. Of turns a
 * number into a row and falls back to the first row for a number outside the table, so its callers
 * get a usable lesson in every case. Hue works from the number alone, without looking at the
 * table, and repeats its colours every twelve lessons. The table is built once and then only read,
 * so references to its rows can be kept.
 */
#include "art/Lessons.h"

#include "art/Colours.h"
#include "platform/Debug.h"

namespace art {

const std::vector<Lesson>& Lessons::All() {
    using I = LessonIcon;
    // Built on the first call and kept until the program ends. Rows must stay in number order
    // without gaps, because Of finds a lesson by its position and never compares the number field.
    // The title is also read aloud in the menu's welcome, straight before the welcome text, so
    // both have to sound right one after the other.
    static const std::vector<Lesson> lessons = {
        {1, "Sort into Groups", "Today we sort things into groups. Tap a picture to start.",
         "We put things that belong together into one group.", I::Groups},
        {2, "Find the One", "Today we look closely and find the one. Tap a picture to start.",
         "We look carefully, and find the one that is right.", I::FindOne},
        {3, "One to Ten", "Today we count from one to ten. Tap a picture to start.",
         "We count from one to ten, and put the numbers in order.", I::Numerals},
        {4, "How Many?", "Today we ask: how many? Tap a picture to start.",
         "We count things, and find groups with the same number.", I::HowMany},
        {5, "Step by Step", "Today we count, step by step. Tap a picture to start.",
         "We count to ten, and step from stone to stone in order.", I::Stones},
        {6, "First and Next", "Today we learn first, and next. Tap a picture to start.",
         "We put things in order: first, next, and last.", I::Order},
        {7, "Number Boxes", "Today we fill the number boxes. Tap a picture to start.",
         "We put the right number into each box.", I::NumberBoxes},
        {8, "Make Pairs", "Today we make pairs. Tap a picture to start.",
         "We find two things that go together.", I::Pairs},
        {9, "Count and Colour", "Today we count and colour. Tap a picture to start.",
         "We count, and colour the right number of things.", I::CountColour},
        {10, "Join the Lines", "Today we draw lines to join things. Tap a picture to start.",
         "We draw lines to join the things that match.", I::JoinLines},
        {11, "Colour Fun", "Today we play with colours. Tap a picture to start.",
         "We name the colours, and colour the pictures.", I::Paints},
        {12, "Link and Sort", "Today we link and sort. Tap a picture to start.",
         "We link things that match, and sort them into groups.", I::LinkSort},
        {13, "Squares and Circles", "Today we find shapes. Tap a picture to start.",
         "We find squares, circles, and triangles.", I::Shapes},
        {14, "Shapes That Fit", "Today we fit shapes into their places. Tap a picture to start.",
         "We fit each shape into its own place.", I::Fit},
        {15, "Listen and Choose", "Today we listen, and choose. Tap a picture to start.",
         "We listen carefully, and choose the right picture.", I::Listen},
        {16, "Puzzle Board", "Today we make a puzzle. Tap a picture to start.",
         "We move and turn pieces, to fill the puzzle board.", I::Puzzle},
        {17, "Build a Picture", "Today we build pictures with shapes. Tap a picture to start.",
         "We build our own pictures, with shapes.", I::Build},
        {18, "In a Row", "Today we put things in a row. Tap a picture to start.",
         "We put things in a row, one after another.", I::Row},
        {19, "Count and Check", "Today we count, and check. Tap a picture to start.",
         "We count things, and check how many there are.", I::CountCheck},
        {20, "Left to Right", "Today we go from left to right. Tap a picture to start.",
         "We put things in order from left to right, and join the dots.", I::LeftRight},
        {21, "Find a Friend", "Today we find friends that go together. Tap a picture to start.",
         "We find the partner of each thing.", I::Friends},
        {22, "Patterns", "Today we play with patterns. Tap a picture to start.",
         "We find what comes next in a pattern.", I::Pattern},
        {23, "Rainbow Colours", "Today we meet the rainbow. Tap a picture to start.",
         "We count, and colour the seven colours of the rainbow.", I::Rainbow},
        {24, "Number Party", "Today is a number party. Tap a picture to start.",
         "We count, colour, and link, to show all we have learned.", I::Party},
    };
    return lessons;
}

// Returns a reference into the shared table, not a copy. Lesson 24 is row 23; 0, -3 and 25 all
// give lesson 1.
const Lesson& Lessons::Of(int number) {
    const auto& lessons = All();
    // The size is cast to int so that both sides of the comparison are signed. This test has to
    // come before the index below, since operator[] does no range check.
    if (number < 1 || number > static_cast<int>(lessons.size())) {
        platform::Debug("art: there is no lesson " + std::to_string(number) + "; lesson 1 is used");
        return lessons.front();
    }
    return lessons[number - 1];
}

// Accepts any number without a debug line. A number outside the table still gets the colour of its
// own place, not that of lesson 1: Of(0) gives lesson 1, but Hue(0) uses place 11.
std::uint32_t Lessons::Hue(int number) {
    // Counts the colours from the array itself, so adding or removing one needs no change here.
    // This works only while cardHues is a true array, not a pointer.
    constexpr int hues = sizeof Colours::cardHues / sizeof Colours::cardHues[0];
    // By the lesson's place on its index page, so the card and the menu agree.
    int place = ((number - 1) % 12 + 12) % 12;
    // Lessons 1 and 13 both have place 0 and so share a colour, as do 12 and 24 with place 11.
    // Adding 12 before the second remainder keeps the place from going negative: for 0, -1 % 12 is
    // -1, which becomes 11. The remainder here keeps the index inside the array should it hold
    // fewer than twelve colours.
    return Colours::cardHues[place % hues];
}

}  // namespace art
