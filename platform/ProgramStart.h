// Starting the program: the main movie goes into the stage, and the frame
// ticks that build it run at once, so that the first screen is there before
// the first picture or the first input. The desktop program and the headless
// player start the same way.
#pragma once

#include <string>

namespace platform {

class Stage;

// `mainMovie` is a path inside `applicationFolder`. The file is read first so
// that a missing or broken main movie stops the program with the reason
// (naming the file and the place) instead of showing an empty screen.
bool StartProgram(Stage& stage, const std::string& applicationFolder, const std::string& mainMovie,
                  std::string* error);

}  // namespace platform
