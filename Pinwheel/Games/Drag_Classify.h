// Sorting into areas: the child drags pieces into areas, and Check asks
// that the point of piece i lies in area ans[i] (negative: anywhere). A
// pressed piece comes to the top; with isAutoPos a released piece snaps
// onto the first area whose rectangle holds its point; `btnRotate` turns
// the piece released last. A screen:
//   sort.InitGame("btn", "area", 3, {0, 0, 0, 1, 1, 1, 2, 2, 2}, *this);
// Drag_Classify tests the area's rectangle, Drag_ClassifyV2 its drawing.
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/HandlerLife.h"
#include "Pinwheel/Games/DragPieces.h"
#include "Pinwheel/Games/DragRotator.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class Drag_Classify {
public:
    Drag_Classify() = default;
    Drag_Classify(const Drag_Classify&) = delete;
    Drag_Classify& operator=(const Drag_Classify&) = delete;
    virtual ~Drag_Classify() = default;

    // One piece per key entry. scales is kept but not read (empty means
    // none, [1, 1]). Ends with Restart.
    void InitGame(const std::string& btnName, const std::string& areaName, int areaCount, std::vector<int> ans,
                  platform::Clip& container, bool isAutoPos = false, std::vector<double> scales = {},
                  double rotateTri = -1);
    // Scale 1, rotation 0 and the start position for every piece; no
    // current piece. The stacking order stays.
    void Restart();
    // With no key, the key given to InitGame. A key shorter than the pieces,
    // or an entry naming no area, fails the check.
    bool Check() const;
    bool Check(const std::vector<int>& key) const;

    const DragPieces::List& Btns() const { return btns; }
    const DragPieces::List& Areas() const { return areas; }
    platform::Ref<platform::Clip> CrtBtn() const { return rotator.Current(); }

protected:
    // Whether the stage point lies in the area, as Check judges it.
    virtual bool InArea(const platform::Clip& area, platform::Point stagePoint) const;
    virtual const char* TemplateName() const { return "Drag_Classify"; }

private:
    void Released(platform::Clip& piece);

    DragPieces::List btns;
    DragPieces::List areas;
    std::vector<int> ans;
    std::string areaName;
    platform::Ref<platform::Clip> container;
    bool isAutoPos = false;
    std::vector<double> scales{1, 1};
    DragRotator rotator;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
