// The base of every activity screen (and of the lesson menu's controller):
// the screen's label, the shared Common, the wiring of the standard buttons,
// the title and intro sounds, Return, Prev and Next, and the feedback.
// A screen states its values in a ScreenInfo and overrides InitGame,
// Restart and Check; Base runs the standard lifecycle:
//   first added to the stage -> init: crtLes = label, InitEvents,
//   PlayTitle(title flag), InitGame (InitGame first for GameFirst screens).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Pinwheel/Common.h"
#include "platform/Clip.h"

namespace Pinwheel {

enum class TitleSound { Play, Silent };
enum class SetupOrder { TitleFirst, GameFirst };

// What a screen states about itself; everything else is the standard lifecycle:
//   game2() : Base({Common::lbGame2, TitleSound::Silent,
//                   {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
//                   "Game1", "Game3"}) {}
struct ScreenInfo {
    ScreenInfo() = default;
    ScreenInfo(std::string label, TitleSound title, std::vector<std::string> buttons, std::string prev = "",
               std::string next = "", SetupOrder order = SetupOrder::TitleFirst)
        : label(std::move(label)), title(title), buttons(std::move(buttons)), prev(std::move(prev)),
          next(std::move(next)), order(order) {}

    std::string label;  // becomes crtLes: "Game3", "TanMi1", ...
    TitleSound title = TitleSound::Silent;
    // The standard buttons that InitEvents wires, in this order.
    std::vector<std::string> buttons = {"btnIntro", "btnReturn"};
    std::string prev;  // target label of btnPrev ("Game2"); lower-cased when sent
    std::string next;  // target label of btnNext; empty: "url is empty" on click
    SetupOrder order = SetupOrder::TitleFirst;
};

class Base : public platform::Clip {
public:
    Base();
    explicit Base(ScreenInfo info);
    ~Base() override;

    std::string crtLes;
    Common& common;

    // Empty label: crtLes. Plays that label's intro, or with play false only
    // stops the current sound.
    void PlayIntro(bool play, const std::string& label = "");
    // Empty label: the title label of crtLes; a given label is used as it is.
    void PlayTitle(bool play, const std::string& label = "");
    void PlayDJ();
    // Sends a bubbling "ReturnToIndexEvent" from this screen.
    void BackToMenu();
    // The feedback over this screen; its btnCheck takes no input meanwhile.
    void ShowCheer(bool cheer);
    // A click handler chosen by btn's instance name (btnIntro, btnReturn,
    // btnRestart, btnCheck, btnPrev, btnNext). A missing btn or another name
    // writes a debug line and adds nothing.
    void AddBtnEvent(platform::Clip* btn, std::function<void()> fun = nullptr, const std::string& url = "");

    // "TanMi1", "TanMi2" -> "TanMi"; "Game1" .. "Game10" -> "Game"; others unchanged.
    static std::string TitleLabel(const std::string& label);

    // The screen's own operations; a screen overrides the ones it has.
    virtual void InitGame() {}
    virtual void Restart() {}
    virtual void Check() {}

protected:
    // The standard init; runs once, when the screen first joins the stage.
    virtual void init();
    // Wires info.buttons with AddBtnEvent.
    virtual void InitEvents();
    const ScreenInfo& Info() const { return info; }
    // The movie file this screen came from, for debug lines.
    std::string MovieName() const;

private:
    void InitOnce();
    void OnIntroClick(platform::Clip& btn);
    // Plays the intro of crtLes and shows btnIntro (when there is one) on
    // frame 2 for as long as the intro plays.
    void StartIntro(platform::Clip* btn);
    // Guided narration: the intro follows the title sound that init started
    // (title), or starts at once when the screen started silent.
    void GuideIntro(const std::shared_ptr<platform::SoundChannel>& title);

    ScreenInfo info;
    bool initialised = false;
    platform::ListenerId addedListener = 0;
};

}  // namespace Pinwheel
