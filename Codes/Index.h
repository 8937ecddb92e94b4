// The volume index: the root clip of the main movie and the first screen of
// the course. It goes full screen, sets the volume's folders in Common,
// shows the intro panel, switches between two pages of twelve lessons,
// opens a lesson's menu in its lesson container and closes it again on the
// menu's request, shows the logo on request, and exits the program.
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Common.h"
#include "platform/Clip.h"
#include "platform/MovieHolder.h"

namespace Codes {

class Index : public platform::Clip {
public:
    Index();
    ~Index() override;

    static constexpr int crtVolume = 3;
    static constexpr int totalLes = 24;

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

    bool started = false;
    platform::ListenerId addedListener = 0;
};

}  // namespace Codes
