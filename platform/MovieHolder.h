// A movie holder: the clip into which a movie file is loaded. Load starts at
// once and finishes on the ticks that follow: at the next tick the file is
// read and its root clip, constructed as its bound class, joins the holder
// (so a screen initialises there); the completion runs at the tick after.
// A movie that cannot be read leaves the holder empty, writes one debug line
// naming the file and the place, and never completes. Unloading drops the
// content and stops every sound, timer and frame action the movie started,
// wherever its clips have been moved. A holder destroyed with its movie's
// root still inside unloads the movie too.
#pragma once

#include <functional>
#include <string>

#include "platform/Clip.h"

namespace platform {

class Stage;

class MovieHolder : public Clip {
public:
    using Completion = std::function<void(Clip& root)>;
    MovieHolder();
    ~MovieHolder() override;

    // path is relative to the application folder (see SetApplicationFolder).
    // A holder that already holds or is loading a movie unloads it first.
    void Load(const std::string& path, Completion onComplete = nullptr);
    // Harmless when nothing is loaded or the movie is unloaded already.
    void Unload();
    // The loaded root clip while it is still inside the holder, else null.
    Clip* Content() const;
    // The loaded root clip wherever it is now (null before loading, after unload).
    Clip* LoadedRoot() const { return loadedRoot.Get(); }
    const std::string& Path() const { return path; }
    bool IsComplete() const { return complete; }
    const ScopePtr& MovieScopePtr() const { return movieScope; }

    // For the main movie's holder: when its file is read, the stage takes
    // the movie's frame rate and size (before the root clip joins).
    void SetDrivesStage(bool on) { drivesStage = on; }

    // The folder that movie paths are relative to and that no movie may leave.
    static void SetApplicationFolder(const std::string& folder);
    static const std::string& ApplicationFolder();
    // Told of every load and unload ("load PATH", "unload PATH"), for the player.
    static void SetObserver(std::function<void(const std::string&)> observer);

private:
    void ReadAndInstantiate();
    void Complete();
    Stage* StageToUse() const;
    static void Report(const std::string& line);
    std::string path;
    Completion completion;
    ScopePtr movieScope;
    Ref<Clip> loadedRoot;
    bool complete = false;
    bool drivesStage = false;
};

}  // namespace platform
