/*
 * Loads a movie into a clip in steps posted to the stage. Load makes a new scope and posts the
 * reading; that step builds the root clip, adds it as a child and posts the completion. Each
 * posted step runs only if the holder still exists and still has the scope it was posted with, so
 * a newer load cancels an older one's steps. Unloading marks the scope, which the movie's sounds
 * and posted steps share.
 */
#include "platform/MovieHolder.h"

#include "platform/Debug.h"
#include "platform/Stage.h"
#include "platform/movie/MovieBuilder.h"
#include "platform/movie/MovieReader.h"

namespace platform {
namespace {
// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation.
std::string& Folder() {
    static std::string folder;
    return folder;
}

std::function<void(const std::string&)>& Observer() {
    static std::function<void(const std::string&)> observer;
    return observer;
}
}  // namespace

MovieHolder::MovieHolder() = default;

// The children are still here: Clip's destructor drops them after this one.
MovieHolder::~MovieHolder() {
    if (!movieScope || movieScope->unloaded) return;
    Clip* root = loadedRoot.Get();
    // A root that is already destroyed does not stop the unload; only one living under another
    // parent does.
    if (root && root->Parent() != this) return;  // the movie lives on elsewhere
    movieScope->unloaded = true;
    if (Stage* stage = Stage::Current()) stage->GetAudio().StopUnloaded();
    Report("unload " + path);
}

void MovieHolder::SetApplicationFolder(const std::string& folder) { Folder() = folder; }

const std::string& MovieHolder::ApplicationFolder() { return Folder(); }

void MovieHolder::SetObserver(std::function<void(const std::string&)> observer) { Observer() = std::move(observer); }

void MovieHolder::Report(const std::string& line) {
    if (Observer()) Observer()(line);
}

Stage* MovieHolder::StageToUse() const {
    // A holder that is not on a stage yet can still load, through the current stage.
    Stage* stage = GetStage();
    return stage ? stage : Stage::Current();
}

Clip* MovieHolder::Content() const {
    Clip* root = loadedRoot.Get();
    return root && root->Parent() == this ? root : nullptr;
}

void MovieHolder::Load(const std::string& moviePath, Completion onComplete) {
    if (movieScope && !movieScope->unloaded) Unload();
    path = moviePath;
    completion = std::move(onComplete);
    complete = false;
    loadedRoot = {};
    // A fresh object even for the same path, because the posted steps tell loads apart by pointer,
    // not by name.
    movieScope = std::make_shared<MovieScope>(MovieScope{moviePath, false});
    Report("load " + path);
    Stage* stage = StageToUse();
    if (!stage) {
        Debug("movie " + path + ": there is no stage to load it on");
        return;
    }
    // The notice belongs to this load's scope: an unload before the tick drops it.
    Ref<MovieHolder> self(this);
    ScopePtr scope = movieScope;
    stage->Post(
        [self, scope] {
            MovieHolder* holder = self.Get();
            if (holder && holder->movieScope == scope) holder->ReadAndInstantiate();
        },
        scope);
}

void MovieHolder::ReadAndInstantiate() {
    const movie::PathResolver paths(ApplicationFolder());
    auto movie = movie::MovieReader::Load(paths, path);
    if (!movie) {
        Debug(movie.Error().Describe());
        return;
    }
    movie::MovieBuilder builder(paths, path, movieScope);
    auto root = builder.Build(*movie, movie::MovieSource::Reader);
    if (!root) {
        Debug(root.Error().Describe());
        return;
    }
    Stage* stage = StageToUse();
    if (drivesStage && stage) {
        stage->SetFrameRate(movie->frameRate);
        stage->SetSize(movie->width, movie->height);
    }
    Owner<Clip> made = root.Take();
    // Taken before Add, as the move leaves made empty.
    loadedRoot = Ref<Clip>(made.get());
    Add(std::move(made));  // a screen class initialises here, on joining the stage
    if (!stage) return;
    Ref<MovieHolder> self(this);
    ScopePtr scope = movieScope;
    stage->Post(
        [self, scope] {
            MovieHolder* holder = self.Get();
            if (holder && holder->movieScope == scope) holder->Complete();
        },
        scope);
}

void MovieHolder::Complete() {
    if (complete) return;
    Clip* root = loadedRoot.Get();
    if (!root) {
        Debug("movie " + path + ": its root clip was destroyed before the load completed");
        return;
    }
    // Set before the completion runs: it sees IsComplete as true, and if it starts another load,
    // the false set there is not overwritten afterwards.
    complete = true;
    if (completion) {
        Completion run = completion;  // the completion may load another movie into this holder
        run(*root);
    }
}

void MovieHolder::Unload() {
    // The scope stays in place after an unload, so a second call ends here.
    if (!movieScope || movieScope->unloaded) return;
    DeletionGuard guard;
    movieScope->unloaded = true;
    if (Stage* stage = StageToUse()) stage->GetAudio().StopUnloaded();
    // Keeps the removed root alive until the function returns, after the state is reset and the
    // unload reported.
    Owner<DisplayObject> dropped;
    if (Clip* root = Content()) dropped = RemoveChild(*root);
    loadedRoot = {};
    completion = nullptr;
    Report("unload " + path);
}

}  // namespace platform
