// The `color` clip that several click and linking templates wait for: their
// buttons ignore clicks until the child has clicked it once, as if picking up
// a marker. The permission stays for the life of the screen; Restart does not
// take it back. Several templates may wait for the same clip, each with its
// own gate.
//
// The marker also shows what it does, without changing anything a template
// reads: once picked up it glows (until Restart or the end of the screen),
// and a tap that the shut gate ignores makes it wiggle once, so that the
// child looks for it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Clip.h"
#include "platform/Effects.h"

namespace Pinwheel::Games {

class ColorGate {
public:
    // The glow of a picked-up marker, and the turns (degrees, one per frame
    // tick) of one wiggle, ending at rest.
    static inline const platform::GlowFilter pickedUpGlow{0xFFD23F, 1, 18, 18, 3, 1, false, false};
    static inline const std::vector<double> wiggleTurns = {9, 14, 6, -6, -14, -9, 0};

    // Opens the gate at every click on color (or on a child of it). A missing
    // clip writes a debug line and leaves the gate shut for good.
    ColorGate();
    void OpenOnClick(platform::Clip* color, std::string_view owner);
    bool IsOpen() const;
    // For templates whose screen switches the gate itself.
    void SetOpen(bool value);
    // For a tap on one of the template's buttons: true when the gate is
    // open; otherwise the marker wiggles once and the tap is to be ignored.
    bool LetsThrough() const;
    // The template's Restart: the marker stops glowing; the gate stays open.
    void Restart();

private:
    struct Look;
    // Shared with the handlers, which so never reach a gate that is gone.
    std::shared_ptr<Look> look;
};

}  // namespace Pinwheel::Games
