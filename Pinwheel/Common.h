// The one shared service object of the course: the asset folders of the
// volume and of the current lesson, the one current sound, loading movies
// into holders, the cheer and fail feedback, the two upward navigation
// events of a screen and small clip utilities. The volume index makes it;
// every screen, the lesson menu and the templates reach it through
// getInstance(). It lives for the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clip.h"
#include "platform/MovieHolder.h"
#include "platform/Ref.h"

namespace Pinwheel {

namespace detail {
// Lets the list utilities take lists of pointers, references or Refs.
inline platform::DisplayObject* AsObject(platform::DisplayObject* object) { return object; }
inline platform::DisplayObject* AsObject(platform::DisplayObject& object) { return &object; }
template <class T>
platform::DisplayObject* AsObject(const platform::Ref<T>& ref) {
    return ref.Get();
}
template <class T>
platform::Clip* AsClip(const T& element) {
    return dynamic_cast<platform::Clip*>(AsObject(element));
}
}  // namespace detail

class Common {
public:
    // Folders, relative to contentDir (feedback movies) or mainDir (sounds).
    static inline const std::string duiDir = "../Shared/Swfs/";
    static inline const std::string cuoDir = "../Shared/Swfs/";
    static inline const std::string sdSharedDir = "../Shared/Sounds/";
    static inline const std::string sdIntroDir = "Sounds/";
    static constexpr int duiCount = 4;
    static constexpr int cuoCount = 2;
    static inline const std::string movieExtension = ".movie.json";

    // Labels: the names by which screens pick their sounds.
    static inline const std::string lbBaobao = "Baobao";
    static inline const std::string lbCaidan = "Caidan";
    static inline const std::string lbGame = "Game";
    static inline const std::string lbGame1 = "Game1";
    static inline const std::string lbGame2 = "Game2";
    static inline const std::string lbGame3 = "Game3";
    static inline const std::string lbGame4 = "Game4";
    static inline const std::string lbGame5 = "Game5";
    static inline const std::string lbGame6 = "Game6";
    static inline const std::string lbGame7 = "Game7";
    static inline const std::string lbGame8 = "Game8";
    static inline const std::string lbGame9 = "Game9";
    static inline const std::string lbGame10 = "Game10";
    static inline const std::string lbQingjing = "Qingjing";
    static inline const std::string lbTanMi1 = "TanMi1";
    static inline const std::string lbTanMi2 = "TanMi2";
    static inline const std::string lbTanMi = "TanMi";

    std::string mainDir;     // the current lesson's folder, ending in "/"
    std::string contentDir;  // the volume's folder, ending in "/"
    std::vector<std::string> duiNames;  // cheer movies, relative to contentDir
    std::vector<std::string> cuoNames;  // fail movies, relative to contentDir
    std::shared_ptr<platform::SoundChannel> channel;  // the one sound Common started last
    // The holder of the most recent load that completed and had a completion.
    platform::Ref<platform::MovieHolder> tmpLoader;

    // Throws std::logic_error("can only be instantiated once") while the
    // instance that getInstance made exists.
    Common();
    ~Common();
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;

    static Common& getInstance();
    // Drops the instance so that the next getInstance makes a fresh one.
    static void ResetForTests();
    // A source of uniform numbers in [0, 1) for the feedback choice; values
    // outside are clamped into it. An empty function restores the default.
    void SetRandomSource(std::function<double()> source);
    // Makes the feedback choice reproducible from now on: remembers the seed
    // in Settings (for a Common made later) and, when the shared instance
    // exists, starts its choice afresh from the seed.
    static void SeedFeedback(std::uint32_t seed);

    // --- Sounds: one at a time; play false only stops the current one. ---
    void PlayTitle(bool play, const std::string& label = "");
    void PlayIntro(bool play, const std::string& label = "");
    void PlayGameSd(bool play, const std::string& label = "", int n = 0);
    void PlayDJ();
    // The shared Sd_Mubiao first, then, when it ends by itself, the lesson's
    // Caidan_Mubiao (or, with isPlay false, nothing). nameStr is not used.
    void PlayMuBiao(bool isPlay, const std::string& nameStr = "");
    platform::Sound InitSound(const std::string& path);

    // --- Movies. ---
    using Completion = std::function<void(platform::Clip& root)>;
    // Adds a new holder to container as its top child at once and starts
    // loading url into it. The completion runs on a later tick, once, with
    // the loaded root clip; it first makes the holder tmpLoader.
    platform::MovieHolder& LoadSwf(const std::string& url, platform::Clip& container, Completion completeFun = nullptr);
    // Stops the current sound and unloads tmpLoader's movie.
    void UnloadSwf();
    // Stops the current sound and unloads the holder's movie; a holder that
    // is gone, or already unloaded, only costs a debug line.
    void UnloadSwf(const platform::Ref<platform::MovieHolder>& holder);
    // Runs action on the tick at which the holder's movie turns out to be
    // unreadable (the holder stays empty and will never complete). Call it
    // right after the load has started.
    static void WhenLoadFails(platform::MovieHolder& holder, std::function<void(platform::MovieHolder&)> action);

    // A random cheer (or fail) movie over container; btn takes no pointer
    // input until that movie has played to its last frame, or until it
    // turns out that the movie cannot be loaded.
    void ShowCheer(bool cheer, platform::Clip& container, platform::DisplayObject* btn);

    // Something new (a screen, a menu) has just appeared under a finger that
    // may still be tapping: presses of the next Settings::tapGuardMs are
    // dropped, each with a debug line naming what appeared.
    static void GuardTaps(const std::string& what);

    // --- Upward navigation: bubbling events sent from the clip. ---
    void Back(platform::DisplayObject& clip);
    void LoadGameOrTanmi(const std::string& name, platform::DisplayObject& clip);

    // --- Clip utilities. ---
    // Both pointer flags; null writes "mc in setmcenable is null".
    static void SetMcEnable(platform::DisplayObject* mc, bool on);
    template <class List>
    static void SetArrayEnable(const List& list, bool on) {
        for (const auto& element : list) SetMcEnable(detail::AsObject(element), on);
    }
    static void SetTop(platform::DisplayObject& clip);
    static void ClearMcChildren(platform::Clip& clip);
    // A fresh instance of source's symbol, named, at source's x and y, put
    // just below parent's previous top child (CopyItemOri leaves it on top).
    // A source that was not built from a symbol gives an empty clip and a
    // debug line.
    static platform::Clip& CopyItem(platform::Clip& source, const std::string& name, platform::Clip& parent);
    static platform::Clip& CopyItemOri(platform::Clip& source, const std::string& name, platform::Clip& parent);
    template <class List>
    static void SetMcsFrame(const List& list, int n) {
        for (const auto& element : list)
            if (platform::Clip* clip = detail::AsClip(element)) clip->StopAt(n);
    }
    // Each clip goes back to its attached value "pos" (a platform::Point).
    template <class List>
    static void ResetBtnPos(const List& list) {
        for (const auto& element : list)
            if (platform::DisplayObject* object = detail::AsObject(element)) ResetToPos(*object);
    }
    // The distinct values in the order of their first occurrence. Values of
    // different types (in a variant) are never equal.
    template <class T>
    static std::vector<T> filterArray(const std::vector<T>& list) {
        std::vector<T> distinct;
        for (const T& value : list) {
            bool seen = false;
            for (const T& kept : distinct)
                if (kept == value) seen = true;
            if (!seen) distinct.push_back(value);
        }
        return distinct;
    }
    static void creatFilter(platform::DisplayObject& clip);
    static void removFilter(platform::DisplayObject& clip);
    static void SetColor(platform::DisplayObject& clip, std::uint32_t color);

private:
    void PlaySd(bool play, const std::string& folder = "", const std::string& name = "", const std::string& kind = "");
    static void StopChannel(const std::shared_ptr<platform::SoundChannel>& playing);
    std::shared_ptr<platform::SoundChannel> StartSound(const std::string& path);
    void FillMovieNames();
    const std::string& PickFeedback(const std::vector<std::string>& names);
    static void ResetToPos(platform::DisplayObject& object);

    std::function<double()> random;
    // Callbacks that outlive a handler (sound ends, load completions) check
    // this token so that they never reach a Common that is gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Pinwheel
