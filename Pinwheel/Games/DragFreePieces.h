// The shared part of Drag_Free_NoCopy and Drag_Free_NoCopy_PinBan: a fixed
// set of pieces dragged anywhere, the piece released last turned by the
// optional `btnRotate`, and a restart that puts the pieces back (scale from
// `scales`, rotation 0 when asked).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Pinwheel/Games/HandlerLife.h"
#include "Pinwheel/Games/DragPieces.h"
#include "Pinwheel/Games/DragRotator.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class DragFreePieces {
public:
    DragFreePieces(const DragFreePieces&) = delete;
    DragFreePieces& operator=(const DragFreePieces&) = delete;
    virtual ~DragFreePieces() = default;

    const DragPieces::List& Btns() const { return btns; }
    // The piece on which a release was last noticed; null after Restart.
    platform::Ref<platform::Clip> CrtBtn() const { return rotator.Current(); }

protected:
    explicit DragFreePieces(std::string templateName) : templateName(std::move(templateName)) {}

    // Finds pieces btnName + 0.., takes their `pos`, wires them and btnRotate.
    void Setup(platform::Clip& container, int btnCount, std::string_view btnName, std::vector<double> scales,
               double rotateTri);
    enum class Rotation { Keep, Reset };
    // Writes "restart Drag_Free_Copy", clears the current piece; each piece:
    // both scales to scales[0] when scales were given, rotation 0 with
    // Rotation::Reset, x and y back to `pos`.
    void ResetPieces(Rotation rotation);
    // After the drag stopped and the piece became the current one.
    virtual void Released(platform::Clip& piece) {}

    const std::string& TemplateName() const { return templateName; }

    DragPieces::List btns;
    platform::Ref<platform::Clip> container;
    std::vector<double> scales;  // empty: none given
    DragRotator rotator;

private:
    std::string templateName;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
