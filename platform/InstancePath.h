// Finds a display object by a dotted path of instance names ("btn3",
// "panelHost.btn2", "mcIntro.btn"), the way the headless player's scripts
// name what to click: the topmost shown match in display order, so that
// "btn0" means the button of the screen in front.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObject;

// The names of a path; empty when a part is empty (".a", "a..b", "").
std::vector<std::string> SplitInstancePath(std::string_view path);

// Searches the whole tree from the top of the display order down for an
// object named like the path's first part whose children, one part after
// another, match the rest; hidden objects and everything inside them are
// skipped. The last object of the topmost such chain, or null.
DisplayObject* FindShownByPath(DisplayObject& root, std::string_view path);

}  // namespace platform
