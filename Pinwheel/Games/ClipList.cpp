/*
 * Looks clips up by name and hands them out in lists whose positions do not shift. Find calls
 * FindOne for each number and keeps a null entry for a miss; At, FrameOf and ShowFrame all cope
 * with that null, so templates can pass entries on without testing them first. IndexOf goes the
 * other way, from a name to its number, and FramesMatch is the comparison that templates with a
 * key share. The owner argument serves only the debug lines.
 */
#include "Pinwheel/Games/ClipList.h"

#include "platform/Debug.h"
#include "platform/InstanceName.h"

namespace Pinwheel::Games {

ClipList::Clips ClipList::Find(const platform::Clip& parent, std::string_view prefix, int start, int count,
                               std::string_view owner) {
    Clips found;
    // This must come before reserve: a negative count cast to size_t becomes huge, and reserve
    // would throw.
    if (count < 0) {
        platform::Debug(std::string(owner) + ": " + Where(parent) + ": a count of " + std::to_string(count) +
                        " clips \"" + std::string(prefix) + "\" is taken as none");
        return found;
    }
    found.reserve(static_cast<std::size_t>(count));
    // Start 1 and count 3 give entries 0, 1 and 2 for the numbers 1, 2 and 3. Dropping a miss
    // would pair every later entry with the wrong key value or picture.
    for (int i = 0; i < count; ++i)
        found.emplace_back(FindOne(parent, platform::IndexedName(prefix, start + i), owner));
    return found;
}

platform::Clip* ClipList::FindOne(const platform::Clip& parent, std::string_view name, std::string_view owner) {
    platform::DisplayObject* child = parent.ChildByName(name);
    // The cast of a null child is null too, so both failures meet in one branch, and child still
    // tells them apart for the message.
    auto* clip = dynamic_cast<platform::Clip*>(child);
    if (!clip)
        platform::Debug(std::string(owner) + ": " + Where(parent) + ": clip \"" + parent.Name() + "\" has " +
                        (child ? "a child \"" + std::string(name) + "\" that is not a clip"
                               : "no child \"" + std::string(name) + "\"") +
                        "; it takes no part");
    return clip;
}

platform::Clip* ClipList::At(const Clips& list, int index) {
    if (index < 0) return nullptr;
    return At(list, static_cast<std::size_t>(index));
}

platform::Clip* ClipList::At(const Clips& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

std::optional<int> ClipList::IndexOf(const platform::DisplayObject& clip, std::size_t prefixLength,
                                     std::string_view owner) {
    // Only the prefix's length is passed on, so the prefix itself is not compared here. For btn12
    // and length 3 the number is 12.
    std::optional<int> index = platform::IndexFromName(clip.Name(), prefixLength);
    if (!index)
        platform::Debug(std::string(owner) + ": " + Where(clip) + ": the name \"" + clip.Name() +
                        "\" has no number after its first " + std::to_string(prefixLength) + " characters");
    return index;
}

bool ClipList::FramesMatch(const Clips& buttons, const std::vector<int>& key, std::string_view owner) {
    // The key sets how far the comparison goes: buttons past its end are not looked at, and an
    // empty key is met at once. Key {1, 2} holds for frames 1, 2, 2.
    for (std::size_t i = 0; i < key.size(); ++i) {
        const platform::Clip* button = At(buttons, i);
        if (!button) {
            platform::Debug(std::string(owner) + ": the key has an entry for button " + std::to_string(i) +
                            ", which does not exist; the check fails");
            return false;
        }
        if (button->CurrentFrame() != key[i]) return false;
    }
    return true;
}

int ClipList::FrameOf(const platform::Clip* clip) { return clip ? clip->CurrentFrame() : 0; }

void ClipList::ShowFrame(platform::Clip* clip, int frame) {
    if (!clip) return;
    // This only reports; the frame goes on to StopAt unchanged.
    if (frame < 1 || frame > clip->TotalFrames())
        platform::Debug(Where(*clip) + ": clip \"" + clip->Name() + "\" has no frame " + std::to_string(frame) +
                        " (it has " + std::to_string(clip->TotalFrames()) + "); it shows the nearest one");
    clip->StopAt(frame);
}

std::string ClipList::Where(const platform::DisplayObject& object) {
    // The walk starts at the object itself and passes over nodes with no scope or an empty path,
    // so a clip made by code inside a movie is reported under that movie.
    for (const platform::DisplayObject* node = &object; node; node = node->Parent()) {
        if (node->Scope() && !node->Scope()->path.empty()) return "movie " + node->Scope()->path;
    }
    return "(clip made by code, in no movie)";
}

}  // namespace Pinwheel::Games
