// What every linking template shares: buttons btnName + i carrying their
// `index`, the rubber-band line helper, and the two states idle (crtBtn -1)
// and line pending (crtBtn = the start button). A click on a button goes to
// the template's own rule; InitState removes every link and line. The
// single-link templates build on LinkSingle, Link_Multi on this directly.
#pragma once

#include <cstdint>
#include <string>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/DrawLine.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class LinkCore {
public:
    static constexpr double lineThickness = 3;
    static constexpr std::uint32_t lineColor = 0xFF0000;

    virtual ~LinkCore() = default;

    // The Restart operation: no line pending, every link and line removed,
    // a new empty list of lines.
    void InitState();
    // The pending line stops following the pointer and every line goes.
    void UnableGame();

    const ClipList::Clips& Btns() const { return btns; }

protected:
    explicit LinkCore(std::string templateName) : templateName(std::move(templateName)) {}
    // Finds the buttons btnName + 0 .. btnName + (count - 1), gives each its
    // `index` and a click handler, then InitState.
    void Setup(const std::string& btnName, int count, platform::Clip& container);
    // A click on button k, after the template's own gate.
    virtual void OnButton(int k) = 0;
    // The button's links as InitState leaves them.
    virtual void ForgetLinks(platform::Clip& btn) const = 0;
    // The template's own part of InitState, after the links have gone.
    virtual void ResetOwnState() {}

    const std::string templateName;
    DrawLine lineHelper;
    int crtBtn = -1;
    ClipList::Clips btns;
    platform::Ref<platform::Clip> container;
    std::string btnName;

private:
    HandlerLife life;
};

}  // namespace Pinwheel::Games
