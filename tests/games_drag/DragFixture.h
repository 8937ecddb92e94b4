// Small screens for the drag template tests: a screen clip at the stage
// origin holding pieces, slots and areas made of filled rectangles, and
// pointer gestures that drive them as a child would.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Clip.h"
#include "platform/Debug.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace dragfixture {

using platform::Clip;
using platform::Point;

inline void DrawBox(Clip& clip, double w, double h, std::uint32_t color) {
    auto shape = platform::Make<platform::Shape>();
    shape->BeginFill(color);
    shape->DrawRect(0, 0, w, h);
    shape->EndFill();
    clip.AddChild(std::move(shape));
}

inline void AddTxt(Clip& clip) {
    platform::TextStyle style;
    style.size = 10;
    auto txt = platform::Make<platform::Text>("", style, 16);
    txt->SetName("txt");
    txt->SetPosition({4, 4});
    clip.AddChild(std::move(txt));
}

enum class Txt { No, Yes };
inline constexpr std::uint32_t kSlotColour = 0xEEEEEE;

inline std::string Named(const std::string& prefix, int i) { return prefix + std::to_string(i); }

// A clip at (x, y) whose w x h rectangle starts at its registration point,
// with a text child `txt` on request. Its symbol factory makes the same
// clip fresh, as the movie builder does, so that it can be copied.
inline Clip& AddPiece(Clip& parent, const std::string& name, double x, double y, double w = 40, double h = 40,
                      Txt txt = Txt::No, std::uint32_t color = 0x3366CC) {
    auto make = [w, h, txt, color] {
        auto clip = platform::Make<Clip>();
        DrawBox(*clip, w, h, color);
        if (txt == Txt::Yes) AddTxt(*clip);
        return clip;
    };
    auto clip = make();
    clip->SetName(name);
    clip->SetPosition({x, y});
    clip->SetSymbolFactory(std::make_shared<const Clip::Factory>(make));
    return parent.Add(std::move(clip));
}

inline Clip& AddEmpty(Clip& parent, const std::string& name, double x = 0, double y = 0) {
    auto clip = platform::Make<Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    return parent.Add(std::move(clip));
}

inline std::string TxtOf(const platform::DisplayObject* object) {
    const auto* clip = dynamic_cast<const Clip*>(object);
    const auto* txt = clip ? clip->Child<platform::Text>("txt") : nullptr;
    return txt ? txt->GetText() : "<no txt>";
}

// A stage with one screen clip at its origin, unscaled, as activity screens lie.
struct Screen {
    platform::DebugCapture quiet;  // keeps the templates' debug lines out of the test output
    platform::Stage stage;
    Clip& screen;
    Screen() : screen(AddEmpty(stage.Root(), "screen")) {}

    // Press at from, move in two steps to to, release there.
    void Drag(Point from, Point to) {
        Press(from);
        stage.PointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        stage.PointerMove(to);
        stage.PointerUp(to);
        stage.Tick();
    }
    void Press(Point p) {
        stage.PointerMove(p);
        stage.PointerDown(p);
    }
    void Click(Point p) {
        Press(p);
        stage.PointerUp(p);
        stage.Tick();
    }
    // Drags a piece by the middle of its w x h drawing so that its
    // registration point lands on to (the drag keeps the pointer's offset).
    void DragPieceTo(const Clip& piece, Point to, double w = 40, double h = 40) {
        const Point grip = piece.LocalToStage({w / 2, h / 2});
        Drag(grip, {grip.x + to.x - piece.X(), grip.y + to.y - piece.Y()});
    }
};

}  // namespace dragfixture
