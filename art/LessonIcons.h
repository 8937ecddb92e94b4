// The little pictures that stand for the lessons on the volume index and on
// each lesson menu, and the four entry pictures of a lesson menu (the story,
// exploring, games, the little one's game). Drawn around a centre point into
// a square of the given size.
#pragma once

#include "art/ClipDraft.h"

namespace art {

enum class LessonIcon {
    Groups, FindOne, Numerals, HowMany, Stones, Order, NumberBoxes, Pairs, CountColour, JoinLines, Paints,
    LinkSort, Shapes, Fit, Listen, Puzzle, Build, Row, CountCheck, LeftRight, Friends, Pattern, Rainbow, Party
};

enum class Entry { Story, Explore, Games, LittleOne };

class LessonIcons {
public:
    static void Draw(ClipDraft& clip, LessonIcon icon, double cx, double cy, double size);
    static void DrawEntry(ClipDraft& clip, Entry entry, double cx, double cy, double size);
};

}  // namespace art
