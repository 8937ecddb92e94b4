// The `color` clip that several click and linking templates wait for: their
// buttons ignore clicks until the child has clicked it once, as if picking up
// a marker. The permission stays for the life of the screen; Restart does not
// take it back. Several templates may wait for the same clip, each with its
// own gate. The marker shows what it does (MarkerLook): it glows once picked
// up, until Restart, and wiggles once at a tap that the shut gate ignores.
#pragma once

#include <memory>
#include <string_view>

#include "Pinwheel/Games/MarkerLook.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class ColorGate {
public:
    // Opens the gate at every click on color (or on a child of it). A missing
    // clip writes a debug line and leaves the gate shut for good.
    void OpenOnClick(platform::Clip* color, std::string_view owner);
    bool IsOpen() const { return *open; }
    // For templates whose screen switches the gate itself.
    void SetOpen(bool value) { *open = value; }
    // For a tap on one of the template's buttons: true when the gate is
    // open; otherwise the marker wiggles once and the tap is to be ignored.
    bool LetsThrough() const;
    // The template's Restart: the marker stops glowing; the gate stays open.
    void Restart();

private:
    // Shared with the click handler, which so never reaches a gate that is gone.
    std::shared_ptr<bool> open = std::make_shared<bool>(false);
    std::shared_ptr<MarkerLook> look;  // none without a marker
};

}  // namespace Pinwheel::Games
