/*
 * Runs two-click linking in which a button stores one partner index and one line. OnButton reads
 * crtBtn to tell a first click from a second: StartFrom opens a line, and EndAt either cancels it
 * or writes the link on both buttons. CheckKey later compares those stored links with a key.
 */
#include "Pinwheel/Games/LinkSingle.h"

#include "platform/Debug.h"

namespace Pinwheel::Games {
namespace {
void SetLink(platform::Clip* btn, int partner) {
    if (btn) btn->Extra().Set<int>("link", partner);
}

void SetLine(platform::Clip* btn, LineLayer* line) {
    if (btn) btn->Extra().Set<platform::Ref<LineLayer>>("line", platform::Ref<LineLayer>(line));
}
}  // namespace

std::optional<int> LinkSingle::LinkOf(const platform::Clip& btn) {
    if (const int* partner = btn.Extra().Get<int>("link")) return *partner;
    return std::nullopt;
}

LineLayer* LinkSingle::LineOf(const platform::Clip& btn) {
    const auto* line = btn.Extra().Get<platform::Ref<LineLayer>>("line");
    return line ? line->Get() : nullptr;
}

void LinkSingle::OnButton(int k) {
    if (!Answering()) return;
    platform::Clip* btn = ClipList::At(btns, k);
    if (!btn) return;
    if (crtBtn < 0) {
        StartFrom(*btn, k);
    } else {
        EndAt(*btn, k);
    }
}

// A click on a linked button takes its link back and starts a new line.
void LinkSingle::StartFrom(platform::Clip& btn, int k) {
    btn.Extra().Erase("link");
    if (LineLayer* old = LineOf(btn)) lineHelper.DelLine(old);
    btn.Extra().Erase("line");
    crtBtn = k;
    lineHelper.StartDraw();
}

void LinkSingle::EndAt(platform::Clip& btn, int k) {
    lineHelper.StopLine();
    if (k == crtBtn) {
        // The same button again cancels the line; the button stays unlinked.
        crtBtn = -1;
        lineHelper.ClearLastLine();
        return;
    }
    platform::Clip* start = ClipList::At(btns, crtBtn);
    SetLink(start, k);
    // StartFrom has already deleted the start button's old line, so just the end button's is left
    // to remove. This must come before SetLine overwrites the reference to it.
    if (LineLayer* old = LineOf(btn)) lineHelper.DelLine(old);
    SetLink(&btn, crtBtn);
    SetLine(start, lineHelper.GetCrtLine());
    SetLine(&btn, lineHelper.GetCrtLine());
    crtBtn = -1;
}

bool LinkSingle::CheckKey(const std::vector<int>& key) const {
    for (std::size_t i = 0; i < key.size(); ++i) {
        const platform::Clip* btn = ClipList::At(btns, i);
        const std::optional<int> link = btn ? LinkOf(*btn) : std::nullopt;
        platform::Debug("link " + (link ? std::to_string(*link) : std::string("null")));
        const int wanted = key[i];
        if (rule == KeyRule::NegativeNotJudged && wanted < 0) continue;
        // With this rule, key {1, 0, -2} passes while button 2 has no link; a link there falls
        // through to the comparison below and fails, because its partner index differs from -2.
        if (rule == KeyRule::MinusTwoUnlinked && (wanted == -1 || (wanted == -2 && !link))) continue;
        if (!link || *link != wanted) return false;
    }
    return true;
}

}  // namespace Pinwheel::Games
