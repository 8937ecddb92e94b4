// Finding a template's clips by instance name and reading them back safely.
// Every click, colouring, drawing and linking template keeps its buttons,
// patches, stones and pictures as a list built here: entry i is the clip
// prefix + (start + i), or a null entry (with a debug line naming the screen
// and the missing name) when the movie lacks it, so index i always means the
// same clip and no index can reach past the list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clip.h"
#include "platform/Ref.h"
#include "Pinwheel/Games/HandlerLife.h"

namespace Pinwheel::Games {

class ClipList {
public:
    using Clips = std::vector<platform::Ref<platform::Clip>>;

    // The children prefix + (start + i) of parent for i in 0 .. count - 1.
    // A negative count gives an empty list and a debug line.
    static Clips Find(const platform::Clip& parent, std::string_view prefix, int start, int count,
                      std::string_view owner);
    // One child by name; null with a debug line when it is missing or not a clip.
    static platform::Clip* FindOne(const platform::Clip& parent, std::string_view name, std::string_view owner);

    // The entry, or null outside the list or when the clip is gone.
    static platform::Clip* At(const Clips& list, int index);
    static platform::Clip* At(const Clips& list, std::size_t index);

    // The index a handler takes back from a clip's instance name: the name
    // with the prefix's length of characters removed, as a decimal integer.
    // None, with a debug line, when what remains is not a number.
    static std::optional<int> IndexOf(const platform::DisplayObject& clip, std::size_t prefixLength,
                                      std::string_view owner);

    // Whether button i shows frame key[i] for every entry of the key. A key
    // entry with no button behind it (a key longer than the list, or a clip
    // the movie lacks) is never met: false, with a debug line.
    static bool FramesMatch(const Clips& buttons, const std::vector<int>& key, std::string_view owner);

    // The frame a clip shows; 0 for a missing clip, which no key asks for.
    static int FrameOf(const platform::Clip* clip);
    // Shows the frame when the clip exists; a frame the clip lacks writes a
    // debug line (a broken asset) and shows the nearest frame.
    static void ShowFrame(platform::Clip* clip, int frame);

    // Attaches a click handler to every clip of the list; the handler gets
    // the clicked clip and runs only while the template (life) exists.
    template <class Handler>
    static void OnClick(const Clips& list, const HandlerLife& life, Handler handler) {
        for (const auto& ref : list) {
            platform::Clip* clip = ref.Get();
            if (!clip) continue;
            platform::Ref<platform::Clip> self(clip);
            clip->AddListener(platform::EventType::Click, life.Guard([self, handler](platform::Event&) {
                if (platform::Clip* clicked = self.Get()) handler(*clicked);
            }));
        }
    }

    // Attaches a click handler to the screen's child `name` (a debug line
    // when it is missing); the handler gets the screen and runs only while the
    // screen exists. Returns the button, or null.
    template <class Screen, class Handler>
    static platform::Clip* OnClickOf(Screen& screen, std::string_view name, std::string_view owner, Handler handler) {
        platform::Clip* button = FindOne(screen, name, owner);
        if (!button) return nullptr;
        platform::Ref<Screen> self(&screen);
        button->AddListener(platform::EventType::Click, [self, handler](platform::Event&) {
            if (Screen* live = self.Get()) handler(*live);
        });
        return button;
    }

    // How debug lines name the movie file that a clip came from (the one
    // nearest in its ancestry), so that a broken asset can be found.
    static std::string Where(const platform::DisplayObject& object);
};

}  // namespace Pinwheel::Games
