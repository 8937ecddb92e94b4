// The settings that the program and the headless player give the course
// before it starts, so that both behave alike.
#pragma once

#include "Pinwheel/Settings.h"

namespace app {

inline constexpr const char* kGuidedFlag = "--guided";

// Taps are guarded as a child needs; guided narration only when asked for.
inline void ApplyCourseSettings(bool guided) {
    Pinwheel::Settings& settings = Pinwheel::Settings::Current();
    settings.guided = guided;
    settings.tapGuardMs = Pinwheel::Settings::childTapGuardMs;
}

}  // namespace app
