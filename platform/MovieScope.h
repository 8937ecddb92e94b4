// The movie that a display object came from. Unloading a movie marks its scope
// unloaded: its listeners, frame actions and timers stop running and its sounds
// stop, wherever its clips have been moved in the tree.
#pragma once

#include <memory>
#include <string>

namespace platform {

struct MovieScope {
    std::string path;
    bool unloaded = false;
};

using ScopePtr = std::shared_ptr<MovieScope>;

}  // namespace platform
