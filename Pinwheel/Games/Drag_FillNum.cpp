/*
 * Judges slots by the text they show, not by which piece lies there, so two pieces that both show
 * 7 are interchangeable. Setup hands each piece to PreparePiece, which writes its number. Check
 * then has WriteSlotTexts copy the covering pieces' texts into the slots, and reads those back to
 * compare them with the key as strings. A check therefore changes what the slots display.
 */
#include "Pinwheel/Games/Drag_FillNum.h"

#include "Pinwheel/Common.h"
#include "platform/Debug.h"
#include "platform/Text.h"

namespace Pinwheel::Games {
namespace {
// Null when the clip has no such child; each caller tests for that.
platform::Text* TxtOf(const platform::Clip& clip) { return clip.Child<platform::Text>("txt"); }
}  // namespace

void Drag_FillNum::Init(const std::string& btnName, const std::string& areaName, std::vector<DragLabel> numbers,
                        std::vector<DragLabel> key, platform::Clip& contaienr, bool transform) {
    // The numbers and isTransform must be in place before Setup, which calls PreparePiece, and
    // that reads both.
    btnNums = std::move(numbers);
    ans = std::move(key);
    isTransform = transform;
    Setup(contaienr, btnName, static_cast<int>(btnNums.size()), areaName, static_cast<int>(ans.size()));
    for (const auto& slot : areas)
        if (slot && !TxtOf(*slot))
            platform::Debug(TemplateName() + ": slot \"" + slot->Name() +
                            "\" has no text child txt; it reads as empty");
    Restart();
}

void Drag_FillNum::PreparePiece(platform::Clip& piece, int index) {
    if (platform::Text* txt = TxtOf(piece))
        txt->SetText(btnNums[static_cast<std::size_t>(index)].Text());
    else
        platform::Debug(TemplateName() + ": piece \"" + piece.Name() + "\" has no text child txt; it shows no number");
    if (isTransform) piece.Extra().Set<platform::Transform>("trans", piece.GetTransform());
}

void Drag_FillNum::Snap(platform::Clip& piece, const platform::Clip& slot) {
    DragSlots::Snap(piece, slot);
    // Comes after the plain snap and adds the slot's turn and scale to its position.
    if (isTransform) piece.SetTransform(slot.GetTransform());
}

// Only the turn comes back: position and scale stay as released.
void Drag_FillNum::Miss(platform::Clip& piece) {
    if (!isTransform) return;
    if (const auto* trans = piece.Extra().Get<platform::Transform>("trans")) piece.SetRotation(trans->rotation);
}

void Drag_FillNum::Restart() {
    DragPieces::EndDragOf(btns);
    // Enough when isTransform is off; otherwise the recorded transform below also undoes the turn
    // and scale taken from a slot.
    Common::ResetBtnPos(btns);
    if (!isTransform) return;
    for (const auto& piece : btns)
        if (piece)
            if (const auto* trans = piece->Extra().Get<platform::Transform>("trans")) piece->SetTransform(*trans);
}

bool Drag_FillNum::Check() { return Check(ans); }

bool Drag_FillNum::Check(const std::vector<DragLabel>& key) {
    // Has to run before the comparison: the slots still hold the texts of the previous check, and
    // pieces may have moved since.
    WriteSlotTexts();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const platform::Clip* slot = areas[i].Get();
        const std::string shown = slot ? TextOf(*slot) : "";
        const std::string slotName = slot ? "\"" + slot->Name() + "\"" : std::to_string(i);
        // The loop follows the slots, so key entries beyond them are not read, while a key that is
        // too short fails at the first slot without an entry.
        if (i >= key.size()) {
            platform::Debug(TemplateName() + ": slot " + slotName + " shows \"" + shown +
                            "\", and the key has no entry for it");
            return false;
        }
        // A slot that no piece covers shows "" and passes only if its key text is empty too. The
        // first mismatch ends the check.
        if (shown != key[i].Text()) {
            platform::Debug(TemplateName() + ": slot " + slotName + " shows \"" + shown +
                            "\", the key asks for \"" + key[i].Text() + "\"");
            return false;
        }
    }
    return true;
}

// Each slot shows the number of the last piece, in index order, whose
// rectangle holds the slot's point; nothing when no piece does.
void Drag_FillNum::WriteSlotTexts() {
    for (const auto& slotRef : areas) {
        platform::Clip* slot = slotRef.Get();
        if (!slot) continue;
        std::string shown;
        // There is no break on a hit: if pieces 1 and 4 both cover the point, the text of 4
        // replaces that of 1. Covering is enough; the piece need not lie exactly on the slot.
        for (const auto& piece : btns)
            if (piece && piece->HitTestBox(DragPieces::PointOf(*slot))) shown = TextOf(*piece);
        if (platform::Text* txt = TxtOf(*slot)) txt->SetText(shown);
    }
}

std::string Drag_FillNum::TextOf(const platform::Clip& clip) const {
    const platform::Text* txt = TxtOf(clip);
    return txt ? txt->GetText() : "";
}

}  // namespace Pinwheel::Games
