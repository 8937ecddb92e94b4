/*
 * Builds a stopped symbol that holds one picture in white and in each palette colour, and puts a
 * named instance of it on the screen's root. Wanting and Plain compose an id and a picture maker
 * and hand both to Place, which builds the symbol the first time it meets the id and reuses it
 * afterwards. The palette is not part of their ids, so calls for one movie must pass the same
 * colours.
 */
#include "art/FramePatch.h"

#include "art/Draw.h"

namespace art {

using platform::Point;

FramePatch::Dot FramePatch::DotOn(Thing thing, double size) {
    switch (thing) {
        case Thing::Fish: return {-size * 0.04, 0, size * 0.08};
        case Thing::Balloon: return {0, -size * 0.16, size * 0.1};
        default: return {0, 0, size * 0.1};
    }
}

Placed FramePatch::Place(ContentScreen& screen, const std::string& name, const std::string& id,
                         const std::vector<std::uint32_t>& colours, const Picture& picture, std::optional<Dot> dot,
                         std::uint32_t dotColour, Point at, nlohmann::json hint) {
    MovieDraft& movie = screen.Movie();
    // When the id exists already, the colours, picture and dot passed in go unread; the call just
    // places another instance.
    if (!movie.Has(id)) {
        ClipDraft& patch = movie.Symbol(id);
        const int frames = static_cast<int>(colours.size()) + 1;
        patch.Frames(frames);
        for (int frame = 1; frame <= frames; ++frame) {
            patch.Stop(frame);
            // Frames count from 1 and colours from 0: three colours make four frames, and frame 4
            // shows colours[2].
            const std::uint32_t colour = frame == 1 ? Colours::white : colours[static_cast<std::size_t>(frame - 2)];
            patch.Put(picture(colour)).Span(frame, frame);
        }
        if (dot) patch.Draw(Draw::Circle(dot->x, dot->y, dot->radius).Fill(dotColour).Stroke(2, Colours::ink)).Span(1, 1);
    }
    Placed placed = screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y);
    if (!hint.is_null()) placed.Hint(std::move(hint));
    return placed;
}

Placed FramePatch::Wanting(ContentScreen& screen, const std::string& name, Thing thing, double size,
                           const std::vector<std::uint32_t>& colours, Point at, std::uint32_t wanted) {
    // The wanted colour belongs in the id because its dot is drawn into the symbol itself.
    const std::string id =
        "Frames_" + Things::Name(thing) + "_" + Draw::Number(size) + "_" + Hint::Hex(wanted).substr(1);
    MovieDraft& movie = screen.Movie();
    return Place(
        screen, name, id, colours,
        [&](std::uint32_t colour) -> ClipDraft& { return ContentSymbols::Picture(movie, thing, colour, size); },
        DotOn(thing, size), wanted, at, Hint::Patch(wanted));
}

Placed FramePatch::Plain(ContentScreen& screen, const std::string& name, Thing thing, double size,
                         const std::vector<std::uint32_t>& colours, Point at, nlohmann::json hint) {
    const std::string id = "Frames_" + Things::Name(thing) + "_" + Draw::Number(size) + "_plain";
    MovieDraft& movie = screen.Movie();
    return Place(
        screen, name, id, colours,
        [&](std::uint32_t colour) -> ClipDraft& { return ContentSymbols::Picture(movie, thing, colour, size); },
        std::nullopt, Colours::white, at, std::move(hint));
}

}  // namespace art
