// A symbol of a movie under construction: its frames, labels, frame actions,
// free data and its timeline children, placed with Placed handles. Recipes
// read as "this clip has these children at these places, named so":
//
//     ClipDraft& card = movie.Symbol("Card");
//     card.Draw(Draw::Box(0, 0, 200, 120, 24).Fill(Colours::paper));
//     screen.Put(card, "btn0").At(320, 240).Hint({{"number", 3}});
#pragma once

#include <string>

#include "art/Drawing.h"
#include "art/Placed.h"
#include "platform/movie/MovieData.h"

namespace art {

class ClipDraft {
public:
    explicit ClipDraft(std::string id);

    const std::string& Id() const { return symbol.id; }
    // The screen or asset class the clip is bound to ("Codes::Index", "wrong").
    ClipDraft& Class(std::string className);
    // Frames never shrink below the highest frame a child, label or action uses.
    ClipDraft& Frames(int count);
    int FrameCount() const { return symbol.frames; }

    ClipDraft& Label(std::string name, int frame);
    ClipDraft& Stop(int frame);
    ClipDraft& StopAtEnd() { return Stop(symbol.frames); }
    ClipDraft& Play(int frame);
    // path is relative to the folder of the movie the clip ends up in.
    ClipDraft& Sound(int frame, std::string path);
    ClipDraft& PlayFrom(int frame, int target);
    ClipDraft& StopAt(int frame, int target);

    // Free data attached to every instance of the clip.
    ClipDraft& Data(const std::string& key, nlohmann::json value);
    // What the picture of the clip tells the child, for play-through tests.
    ClipDraft& Hint(nlohmann::json hint) { return Data("hint", std::move(hint)); }

    // Starts a new layer above the others; later children go onto it.
    ClipDraft& Layer(std::string name);

    Placed Draw(const Drawing& drawing, std::string name = "");
    Placed Write(platform::movie::TextItem text, std::string name = "");
    // A text centred on (cx, cy) in a box of the given width.
    Placed WriteCentred(std::string text, const platform::TextStyle& style, double cx, double cy, double width,
                        std::string name = "");
    Placed Picture(platform::movie::ImageItem image, std::string name = "");
    Placed Put(const ClipDraft& clip, std::string name = "");
    Placed Put(const std::string& symbolId, std::string name = "");

    // The named child placed last (null when there is none).
    platform::movie::Child* FindChild(const std::string& name);
    const platform::movie::Symbol& Peek() const { return symbol; }
    // The finished symbol: keyframes sorted, each child's first key at its first frame.
    platform::movie::Symbol Finish() const;

private:
    Placed Add(platform::movie::Child child);
    platform::movie::Child& ChildAt(int layer, int index) { return symbol.layers[layer].children[index]; }
    void Reach(int frame);  // grows the frame count to include frame
    platform::movie::Symbol symbol;
    friend class Placed;
};

}  // namespace art
