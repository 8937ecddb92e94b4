/*
 * Puts a holder under the stage's root clip and starts the main movie loading into it.
 */
#include "platform/movie/MainMovie.h"

namespace platform::movie {

MovieHolder& LoadMainMovie(Stage& stage, const std::string& appFolder, const std::string& relativePath,
                           MovieHolder::Completion onComplete) {
    // Set before Load, whose relativePath is counted from this folder.
    MovieHolder::SetApplicationFolder(appFolder);
    MovieHolder& holder = stage.Root().Add(Make<MovieHolder>());
    holder.SetName("mainMovie");
    holder.SetDrivesStage(true);
    holder.Load(relativePath, std::move(onComplete));
    return holder;
}

}  // namespace platform::movie
