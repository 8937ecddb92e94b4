/*
 * Test-reads the main movie, then loads it into the stage and ticks until its holder is complete,
 * gone or out of ticks.
 */
#include "platform/ProgramStart.h"

#include "platform/Stage.h"
#include "platform/movie/MainMovie.h"
#include "platform/movie/MovieReader.h"

namespace platform {
namespace {
// A holder reads its file on the tick after Load and completes on the next.
constexpr int kTicksToBuild = 4;
}  // namespace

bool StartProgram(Stage& stage, const std::string& applicationFolder, const std::string& mainMovie,
                  std::string* error) {
    const movie::PathResolver paths(applicationFolder);
    if (auto check = movie::MovieReader::Load(paths, mainMovie); !check) {
        if (error) *error = "the main movie cannot be read: " + check.Error().Describe();
        return false;
    }
    MovieHolder& holder = movie::LoadMainMovie(stage, applicationFolder, mainMovie);
    // Should a tick destroy the holder, the Ref reads null and the loop and the check below stay
    // valid.
    Ref<MovieHolder> held(&holder);
    // A holder complete after two ticks ends the loop at i = 2, with two ticks unused.
    for (int i = 0; i < kTicksToBuild && held && !held->IsComplete(); ++i) stage.Tick();
    if (!held || !held->LoadedRoot()) {
        if (error) *error = "the main movie " + mainMovie + " cannot be built (the debug output says why)";
        return false;
    }
    return true;
}

}  // namespace platform
