/*
 * Moves a figure along a path with crtIndex as the one cursor for two lists: it is the stone that
 * must be clicked next and also the segment which that click shows. Setup stores each stone's list
 * position on the clip, OnStone compares it with the cursor, and Restart rewinds it. Check looks
 * only at where the figure stands, not at the cursor or the segments.
 */
#include "Pinwheel/Games/Click_GuoHe.h"

#include "platform/Debug.h"

namespace Pinwheel::Games {

void Click_GuoHe::Init(const std::string& btnName, const std::string& lineName, const std::string& mcName,
                       int stoneCount, int lineCount, int btnStartIndex, int lineStartIndex,
                       platform::Clip& container) {
    Setup(btnName, lineName, mcName, stoneCount, lineCount, btnStartIndex, lineStartIndex, container);
}

void Click_GuoHe::Setup(const std::string& btnName, const std::string& lineName, const std::string& mcName,
                        int stoneCount, int lineCount, int btnStartIndex, int lineStartIndex,
                        platform::Clip& container) {
    btnCount = stoneCount;
    mcMove = ClipList::FindOne(container, mcName, templateName);
    // The start has to be recorded before a click can move the figure, because Restart reads it
    // back from here.
    if (platform::Clip* figure = mcMove.Get()) figure->Extra().Set<platform::Point>("pos", {figure->X(), figure->Y()});
    btns = ClipList::Find(container, btnName, btnStartIndex, btnCount, templateName);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        platform::Clip* stone = btns[i].Get();
        if (!stone) continue;
        // This is the position in the list, not the number in the name: with btnStartIndex 1, btn1
        // gets 0, which is what crtIndex holds after Restart.
        stone->Extra().Set<int>("index", static_cast<int>(i));
        platform::Ref<platform::Clip> self(stone);
        stone->AddListener(platform::EventType::Click, life.Guard([this, self](platform::Event&) {
            if (const platform::Clip* clicked = self.Get()) OnStone(*clicked);
        }));
    }
    mcs = ClipList::Find(container, lineName, lineStartIndex, lineCount, templateName);
    Restart();
}

void Click_GuoHe::OnStone(const platform::Clip& stone) {
    // Any stone tapped before the marker was picked up shows the marker.
    if (waitsForColor && !gate.LetsThrough()) return;
    // Stones already passed and stones further ahead are ignored. The fallback -1 never matches,
    // since the cursor starts at 0 and only grows.
    if (stone.Extra().GetOr<int>("index", -1) != crtIndex) return;
    if (platform::Clip* figure = mcMove.Get()) {
        figure->SetX(stone.X());
        figure->SetY(stone.Y());
    }
    // Past the last segment the cursor stays: this stone stays the one to click.
    if (crtIndex >= static_cast<int>(mcs.size())) return;
    // With 11 stones and 10 segments, stones 0 to 9 show segments 0 to 9 and bring the cursor to
    // 10; stone 10 then moves the figure and returns above. A missing segment still advances the
    // cursor, so the path does not get stuck on it.
    if (platform::Clip* segment = ClipList::At(mcs, crtIndex)) segment->SetVisible(true);
    ++crtIndex;
}

void Click_GuoHe::Restart() {
    gate.Restart();
    crtIndex = 0;
    for (const auto& segment : mcs)
        if (platform::Clip* clip = segment.Get()) clip->SetVisible(false);
    if (platform::Clip* figure = mcMove.Get()) {
        if (const platform::Point* pos = figure->Extra().Get<platform::Point>("pos")) figure->SetPosition(*pos);
    }
}

bool Click_GuoHe::Check() const {
    const platform::Clip* figure = mcMove.Get();
    const platform::Clip* last = btns.empty() ? nullptr : btns.back().Get();
    if (!figure || !last) {
        platform::Debug(templateName + ": " + (figure ? "there is no last stone" : "there is no figure") +
                        "; the path cannot be finished");
        return false;
    }
    // Exact equality relies on OnStone having copied the stone's own x and y.
    return figure->X() == last->X() && figure->Y() == last->Y();
}

}  // namespace Pinwheel::Games
