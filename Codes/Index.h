// The volume index: the root clip of the main movie and the first screen of
// the course. It goes full screen, sets the volume's folders in Common,
// shows the intro panel, switches between two pages of twelve lessons,
// opens a lesson's menu in its lesson container and closes it again on the
// menu's request, shows the logo on request, and exits the program. In
// kiosk mode the exit button needs a grown-up: it ends the program only
// when held for exitHoldMs, while a ring drawn around it fills up; a
// shorter press does nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Pinwheel/Common.h"
#include "platform/Clip.h"
#include "platform/MovieHolder.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

namespace Codes {

class Index : public platform::Clip {
public:
    Index();
    ~Index() override;

    static constexpr int crtVolume = 3;
    static constexpr int totalLes = 24;
    // How long the exit button is held in kiosk mode before the program ends.
    static constexpr double exitHoldMs = 2000;

    // Kiosk mode, one value for the run; the program sets it from the
    // grown-up's settings before the index starts. Off by default.
    static void SetKiosk(bool on);
    static bool Kiosk();

    std::string lesDir;
    int halfCount = 0;
    int crtPage = 0;
    std::vector<platform::Ref<platform::Clip>> btnLes;
    std::vector<platform::Ref<platform::Clip>> btnPages;
    std::vector<platform::Ref<platform::Clip>> mcs;
    platform::Ref<platform::MovieHolder> ldMenu;
    Pinwheel::Common& common;

private:
    void Start();
    void SetUpControls();
    void OnLessonClick(const platform::DisplayObject& btn);
    void OnPageClick(const platform::DisplayObject& btn);
    void ResetPictureClips();
    void OpenLesson(int lesson);
    void OnMenuLoaded(platform::Clip& menu);
    void CloseLesson();
    void SetLogoVisible(bool on);
    // The named child, or null with a debug line naming the movie.
    platform::Clip* Need(platform::Clip& parent, const std::string& name) const;
    void SetText(platform::Clip* parent, const std::string& text) const;
    std::string MovieName() const;

    // The exit button: at once, or in kiosk mode after a long press.
    void OnExitClick();
    void StartExitHold();
    void FollowExitHold();
    void FinishExitHold();
    void EndExitHold();
    // Ends the timer and the listeners of a hold; how long it lasted.
    double StopFollowingExitHold();
    bool PointerOnExit() const;
    // The ring around the exit button, drawn by code, made on the first hold.
    void DrawExitRing(double progress);
    void MakeExitRing();

    bool started = false;
    platform::ListenerId addedListener = 0;
    platform::Ref<platform::Clip> btnExit;
    platform::Ref<platform::Clip> exitRing;
    platform::Ref<platform::Shape> exitArc;
    std::optional<double> exitHeldSince;  // stage time of the press
    platform::TimerId exitTimer = 0;
    platform::ListenerId exitTickListener = 0;
    platform::ListenerId exitReleaseListener = 0;
};

}  // namespace Codes
