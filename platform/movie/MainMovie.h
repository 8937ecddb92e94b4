// Starts the program's main movie: the desktop program and the headless
// player call this once, after registering their classes. The movie loads
// like any other (its root clip joins at the next tick, the completion runs
// at the one after), and the stage takes the movie's frame rate and size.
#pragma once

#include <string>

#include "platform/MovieHolder.h"
#include "platform/Stage.h"

namespace platform::movie {

// Sets the application folder, adds a holder named "mainMovie" on top of
// the stage's root clip and loads relativePath (from the application
// folder) into it. A movie that cannot be read leaves the holder empty and
// writes its one debug line, as every load does; callers that want to stop
// at once can check the file first with MovieReader::Load.
MovieHolder& LoadMainMovie(Stage& stage, const std::string& appFolder, const std::string& relativePath,
                           MovieHolder::Completion onComplete = nullptr);

}  // namespace platform::movie
