// The names of the navigation events that screens send upward. Every one of
// them is sent with bubbling on, from a clip, and travels through every
// ancestor: the lesson menu listens for the first two, the volume index for
// the next three. ShowMouse and HideMouse come from the drawing board and
// are offered to a host that wants to hide the system pointer.
#pragma once

namespace Pinwheel {

struct CustomEvent {
    static constexpr const char* ReturnToIndexEvent = "ReturnToIndexEvent";
    static constexpr const char* LoadSwf = "LoadSwf";  // a MsgEvent carrying ActivityRequest
    static constexpr const char* ReturnToHome = "ReturnToHome";
    static constexpr const char* ShowLogo = "ShowLogo";
    static constexpr const char* HideLogo = "HideLogo";
    static constexpr const char* ShowMouse = "ShowMouse";
    static constexpr const char* HideMouse = "HideMouse";
};

}  // namespace Pinwheel
