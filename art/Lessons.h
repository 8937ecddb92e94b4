// The 24 lessons of the volume: title, the menu's spoken welcome, the goals
// told by the Mubiao button, and the picture and colour that stand for the
// lesson. Lesson N holds content set N.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/LessonIcons.h"

namespace art {

struct Lesson {
    int number = 0;
    std::string title;    // short: it sits on an index card and a menu banner
    std::string welcome;  // spoken when the lesson menu opens
    std::string goals;    // spoken after "Here is what we will learn today."
    LessonIcon icon = LessonIcon::Groups;
};

class Lessons {
public:
    static const std::vector<Lesson>& All();
    // Lessons 1 to 24; any other number gives lesson 1 (and writes a debug line).
    static const Lesson& Of(int number);
    static std::uint32_t Hue(int number);
};

}  // namespace art
