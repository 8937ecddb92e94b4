/*
 * Keeps one service object, made on first use, and runs the course's shared sounds and movie loads
 * through it. The play calls stop the shared channel before they start another sound, so a new one
 * cuts off the last. A movie load puts its holder into the container at once but finishes on a
 * later tick, so the callbacks carry Refs and the alive token and test them before touching
 * anything. ShowCheer builds on this: it disables a button, loads a randomly picked movie and
 * enables the button again when the movie ends or fails to load.
 */
#include "Pinwheel/Common.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "Pinwheel/CustomEvent.h"
#include "Pinwheel/MsgEvent.h"
#include "Pinwheel/Settings.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

namespace Pinwheel {
namespace {
// The instance sits in a function-local static, so it is constructed on first use and does not
// depend on the initialisation order of other source files.
std::unique_ptr<Common>& Remembered() {
    static std::unique_ptr<Common> instance;
    return instance;
}

// Set while the remembered instance exists; a direct construction then fails.
bool& InstanceExists() {
    static bool exists = false;
    return exists;
}

// Seeded as Settings says: a fixed seed for reproducible runs, otherwise
// from the system's random source.
std::function<double()> DefaultRandom() {
    const std::optional<std::uint32_t> seed = Settings::Current().feedbackSeed;
    // The engine is shared because std::function copies its callable: copies of the source then
    // advance one sequence instead of each repeating it from the same state.
    auto engine = std::make_shared<std::mt19937>(seed ? *seed : std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// Looked up on each call rather than stored, since the current stage may be absent; callers must
// handle null.
platform::Audio* CurrentAudio() {
    platform::Stage* stage = platform::Stage::Current();
    return stage ? &stage->GetAudio() : nullptr;
}
}  // namespace

// The check passes while getInstance is building the instance, because the flag is raised after
// construction. From then on a second construction throws.
Common::Common() : random(DefaultRandom()) {
    if (InstanceExists()) throw std::logic_error("can only be instantiated once");
    // getInstance fills them again; filled here too so that no Common ever
    // holds an empty feedback list.
    FillMovieNames();
}

// The token goes first, so a pending callback that runs from here on finds it expired and leaves
// this object alone.
Common::~Common() {
    alive.reset();
    StopChannel(channel);
}

Common& Common::getInstance() {
    auto& instance = Remembered();
    if (!instance) {
        instance = std::make_unique<Common>();
        // Must follow make_unique: raised earlier, the flag would make the constructor throw on
        // the very instance being made.
        InstanceExists() = true;
        instance->FillMovieNames();
    }
    return *instance;
}

// Clearing the flag lets the next getInstance construct again; with it still set, that
// construction would throw.
void Common::ResetForTests() {
    InstanceExists() = false;
    Remembered().reset();
}

void Common::SetRandomSource(std::function<double()> source) { random = source ? std::move(source) : DefaultRandom(); }

void Common::SeedFeedback(std::uint32_t seed) {
    Settings::Current().feedbackSeed = seed;
    // The null source makes SetRandomSource call DefaultRandom, which reads the seed stored just
    // above, so the two steps cannot be swapped.
    if (Common* instance = Remembered().get()) instance->SetRandomSource(nullptr);
}

// Clears before filling, so repeated calls leave 4 cheer and 2 fail names instead of piling up
// duplicates.
void Common::FillMovieNames() {
    duiNames.clear();
    cuoNames.clear();
    for (int i = 1; i <= duiCount; ++i) duiNames.push_back(duiDir + "dui" + std::to_string(i) + movieExtension);
    for (int i = 1; i <= cuoCount; ++i) cuoNames.push_back(cuoDir + "cuo" + std::to_string(i) + movieExtension);
}

// --- Sounds ---

void Common::StopChannel(const std::shared_ptr<platform::SoundChannel>& playing) {
    // Only a playing channel is sure to have its Audio still alive.
    if (playing && playing->IsPlaying()) playing->Stop();
}

std::shared_ptr<platform::SoundChannel> Common::StartSound(const std::string& path) {
    platform::Audio* audio = CurrentAudio();
    if (!audio) {
        platform::Debug("sound " + path + ": no stage to play it on");
        return nullptr;
    }
    // Not tied to a movie: Common's sound ends only when Common stops it.
    return audio->Play(path);
}

// Stopping comes before the checks, so play false or an empty part still silences the current
// sound. In that case channel keeps pointing at the stopped sound. Otherwise the path is joined
// from its parts: folder "Sounds/", name "Game2" and kind "Intro" give mainDir +
// "Sounds/Game2_Intro.mp3".
void Common::PlaySd(bool play, const std::string& folder, const std::string& name, const std::string& kind) {
    StopChannel(channel);
    if (!play || name.empty() || kind.empty() || folder.empty()) return;
    const std::string path = mainDir + folder + name + "_" + kind + ".mp3";
    platform::Debug(path);
    channel = StartSound(path);
}

void Common::PlayTitle(bool play, const std::string& label) { PlaySd(play, sdSharedDir, label, "Title"); }

void Common::PlayIntro(bool play, const std::string& label) { PlaySd(play, sdIntroDir, label, "Intro"); }

// The number becomes part of the kind: label "Game2" with n 3 plays "Sounds/Game2_Sd3.mp3" of the
// lesson.
void Common::PlayGameSd(bool play, const std::string& label, int n) {
    PlaySd(play, sdIntroDir, label, "Sd" + std::to_string(n));
}

void Common::PlayDJ() { PlaySd(true, sdSharedDir, "Sd", "DJ"); }

void Common::PlayMuBiao(bool isPlay, const std::string& /*nameStr*/) {
    StopChannel(channel);
    channel = StartSound(mainDir + sdSharedDir + "Sd_Mubiao.mp3");
    if (!channel) return;
    // Stopping the first part (another sound, an unload) drops this handler,
    // so the second part follows only a first part that played out.
    std::weak_ptr<int> living = alive;
    // isPlay is captured now but takes effect when the first part ends; with false, PlaySd then
    // merely stops the channel and starts nothing.
    channel->OnComplete([this, living, isPlay] {
        if (living.expired()) return;
        PlaySd(isPlay, sdIntroDir, lbCaidan, "Mubiao");
    });
}

platform::Sound Common::InitSound(const std::string& path) {
    platform::Audio* audio = CurrentAudio();
    if (!audio) {
        // A Sound needs an Audio to play on; without a stage there is none.
        static platform::Audio silent(std::make_unique<platform::RecordingAudio>());
        platform::Debug("sound " + path + ": no stage to play it on");
        return platform::Sound(silent, path);
    }
    return platform::Sound(*audio, path);
}

// --- Movies ---

platform::MovieHolder& Common::LoadSwf(const std::string& url, platform::Clip& container, Completion completeFun) {
    platform::Debug(url);
    platform::MovieHolder& holder = container.Add(platform::Make<platform::MovieHolder>());
    platform::MovieHolder::Completion completion;
    if (completeFun) {
        std::weak_ptr<int> living = alive;
        platform::Ref<platform::MovieHolder> holderRef(&holder);
        completion = [this, living, holderRef, completeFun = std::move(completeFun)](platform::Clip& root) {
            if (living.expired()) return;
            // Set before completeFun runs, so that an UnloadSwf() without arguments inside it acts
            // on the movie just loaded.
            tmpLoader = holderRef;
            completeFun(root);
        };
    }
    holder.Load(url, std::move(completion));
    return holder;
}

void Common::UnloadSwf() { UnloadSwf(tmpLoader); }

// The sound stops even when the holder is already gone, because that step comes before the check.
void Common::UnloadSwf(const platform::Ref<platform::MovieHolder>& holder) {
    StopChannel(channel);
    platform::MovieHolder* target = holder.Get();
    if (!target) {
        platform::Debug("unload: no holder to unload (it is gone, or no load with a completion has finished yet)");
        return;
    }
    target->Unload();
}

// Scales r to an index: with 4 names, r 0.5 gives 2 and r 0.99 gives 3. names must not be empty,
// since size() - 1 would wrap around; ShowCheer refills the lists before calling.
const std::string& Common::PickFeedback(const std::vector<std::string>& names) {
    double r = random ? random() : 0.0;
    // Whatever the source gives, the index stays inside the list.
    if (!(r >= 0.0)) r = 0.0;
    // The largest double below 1 stands for anything at or above it, so such values pick the last
    // name.
    if (r >= 1.0) r = std::nextafter(1.0, 0.0);
    const auto count = static_cast<double>(names.size());
    std::size_t index = static_cast<std::size_t>(r * count);
    if (index >= names.size()) index = names.size() - 1;
    return names[index];
}

// Disables btn at once and leaves two ways to enable it again: the movie reaching its last frame,
// or the load failing. A null btn costs debug lines but the movie still plays.
void Common::ShowCheer(bool cheer, platform::Clip& container, platform::DisplayObject* btn) {
    SetMcEnable(btn, false);
    if (duiNames.empty() || cuoNames.empty()) FillMovieNames();
    std::string path = PickFeedback(cheer ? duiNames : cuoNames);
    // The names start with "../" as seen from a lesson folder. Behind contentDir that step up is
    // dropped: "../Shared/Swfs/dui1.movie.json" becomes contentDir +
    // "Shared/Swfs/dui1.movie.json".
    if (!contentDir.empty()) {
        const auto up = path.find("../");
        if (up != std::string::npos) path.erase(up, 3);
    }
    platform::Ref<platform::DisplayObject> btnRef(btn);
    // The completion is created before LoadSwf returns the holder, so it captures this shared
    // slot, which is filled right after the call. The completion runs on a later tick and finds it
    // set.
    auto holderRef = std::make_shared<platform::Ref<platform::MovieHolder>>();
    platform::MovieHolder& holder =
        LoadSwf(contentDir + path, container, [btnRef, holderRef](platform::Clip& movie) {
            // Shared for the same reason: the id is known once AddListener has returned, yet the
            // handler needs it to remove itself.
            auto listener = std::make_shared<platform::ListenerId>(0);
            platform::Ref<platform::Clip> movieRef(&movie);
            *listener = movie.AddListener(platform::EventType::FrameTick, [=](platform::Event&) {
                platform::Clip* m = movieRef.Get();
                // Compares on every tick, so a movie of a single frame ends at its first tick.
                if (!m || m->CurrentFrame() != m->TotalFrames()) return;
                m->RemoveListener(*listener);
                platform::MovieHolder* h = holderRef->Get();
                platform::Owner<platform::DisplayObject> removed;  // dropped after the unload
                // Taking the holder out hands over its ownership; keeping that in removed leaves h
                // valid for the Unload below.
                if (h && h->Parent()) removed = h->Parent()->RemoveChild(*h);
                if (h) h->Unload();
                SetMcEnable(btnRef.Get(), true);
            });
        });
    *holderRef = platform::Ref<platform::MovieHolder>(&holder);
    // Without this the Check button would stay dead until the screen is left.
    WhenLoadFails(holder, [btnRef](platform::MovieHolder& failed) {
        // The path is read while the holder still exists: emptyHolder destroys it at the end of
        // the inner block, after which failed must not be used.
        platform::Debug("feedback movie " + failed.Path() + " could not be loaded; the Check button takes input again");
        SetMcEnable(btnRef.Get(), true);
        if (platform::Clip* parent = failed.Parent()) {
            platform::Owner<platform::DisplayObject> emptyHolder = parent->RemoveChild(failed);
        }
    });
}

// A movie that cannot be read never completes. The holder reads its file on
// the next tick, from a notice it posted in Load; this notice, posted after
// it, runs right behind it and finds the holder still empty when the read
// failed. A holder that is gone by then, or was unloaded, is left alone.
void Common::WhenLoadFails(platform::MovieHolder& holder, std::function<void(platform::MovieHolder&)> action) {
    // Without a stage there is no tick to wait for, so action is dropped and never runs.
    platform::Stage* stage = platform::Stage::Current();
    if (!stage || !action) return;
    platform::Ref<platform::MovieHolder> holderRef(&holder);
    stage->Post([holderRef, action = std::move(action)] {
        platform::MovieHolder* h = holderRef.Get();
        // A loaded root or a completed load means success, and an inert holder is no longer in
        // use; none of these counts as a failure.
        if (!h || h->LoadedRoot() || h->IsComplete() || h->IsInert()) return;
        if (h->MovieScopePtr() && h->MovieScopePtr()->unloaded) return;
        action(*h);
    });
}

// --- Navigation ---

void Common::GuardTaps(const std::string& what) {
    // Zero or a negative time switches the guard off.
    const double ms = Settings::Current().tapGuardMs;
    if (ms <= 0) return;
    if (platform::Stage* stage = platform::Stage::Current()) stage->IgnorePressesFor(ms, what);
}

void Common::Back(platform::DisplayObject& clip) { clip.Dispatch(CustomEvent::ReturnToIndexEvent, platform::Bubbles::Yes); }

// The name travels inside the event as an ActivityRequest; an ancestor of clip that listens for
// LoadSwf decides what to load.
void Common::LoadGameOrTanmi(const std::string& name, platform::DisplayObject& clip) {
    platform::Debug("abc " + name);
    MsgEvent event(CustomEvent::LoadSwf, ActivityRequest{name}, platform::Bubbles::Yes);
    clip.Dispatch(event);
}

// --- Clip utilities ---

void Common::SetMcEnable(platform::DisplayObject* mc, bool on) {
    if (!mc) {
        platform::Debug("mc in setmcenable is null");
        return;
    }
    // Both flags are set together, since one covers the object itself and the other what lies
    // inside it.
    mc->SetPointerEnabled(on);
    mc->SetChildrenPointerEnabled(on);
}

void Common::SetTop(platform::DisplayObject& clip) {
    if (platform::Clip* parent = clip.Parent()) parent->BringToTop(clip);
}

void Common::ClearMcChildren(platform::Clip& clip) {
    if (clip.NumChildren() > 0) clip.RemoveAllChildren();
}

// The copy takes over x and y but no other property set on source, such as scale or rotation; a
// caller that needs those sets them itself. parent owns the copy, so the returned reference lasts
// as long as the copy exists.
platform::Clip& Common::CopyItemOri(platform::Clip& source, const std::string& name, platform::Clip& parent) {
    platform::Owner<platform::Clip> fresh = source.MakeFreshInstance();
    if (!fresh) {
        platform::Debug("CopyItem: clip \"" + source.Name() +
                        "\" was not built from a movie symbol; an empty clip stands in for its copy \"" + name + "\"");
        // Keeps the promise of a reference: callers get a usable clip even when there is nothing
        // to draw.
        fresh = platform::Make<platform::Clip>();
    }
    platform::Clip& copy = parent.Add(std::move(fresh));
    copy.SetName(name);
    copy.SetX(source.X());
    copy.SetY(source.Y());
    return copy;
}

platform::Clip& Common::CopyItem(platform::Clip& source, const std::string& name, platform::Clip& parent) {
    platform::Clip& copy = CopyItemOri(source, name, parent);
    const int index = parent.ChildIndex(copy);
    // With three children already there, the copy arrives at index 3 and moves to 2, which lifts
    // the old top child to 3. In an empty parent it has index 0 and stays.
    if (index > 0) parent.SetChildIndex(copy, index - 1);
    return copy;
}

// Needs a "pos" value attached beforehand, in the coordinates of the object's parent; without one
// the object is not moved.
void Common::ResetToPos(platform::DisplayObject& object) {
    const platform::Point* pos = object.Extra().Get<platform::Point>("pos");
    if (!pos) {
        platform::Debug("ResetBtnPos: clip \"" + object.Name() + "\" has no pos value; it stays where it is");
        return;
    }
    object.SetX(pos->x);
    object.SetY(pos->y);
}

// A red outer glow, set as the sole entry of the filter list.
void Common::creatFilter(platform::DisplayObject& clip) {
    platform::GlowFilter glow;
    glow.color = 0xFF0000;
    glow.alpha = 1;
    glow.blurX = 20;
    glow.blurY = 20;
    glow.strength = 2;
    glow.quality = 1;
    glow.inner = false;
    glow.knockout = false;
    clip.SetFilters({glow});
}

// Passes an empty list, so it clears other filters along with the glow.
void Common::removFilter(platform::DisplayObject& clip) { clip.SetFilters({}); }

void Common::SetColor(platform::DisplayObject& clip, std::uint32_t color) { clip.SetTint(color); }

}  // namespace Pinwheel
