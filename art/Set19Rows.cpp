/*
 * Builds the counting boxes and paired link cards on a screen: drawings are symbols in its movie,
 * while position, instance name and matching hint go on each placement under the root.
 */
#include "art/Set19Rows.h"

#include <algorithm>

#include "art/Draw.h"
#include "art/Lettering.h"

namespace art::Rows1920 {

using platform::Point;

Placed CountBox(ContentScreen& screen, const std::string& name, int count, const std::string& match, double width,
                double height, std::uint32_t hue, Point at) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "CountBox_" + std::to_string(count) + "_" + Draw::Number(width) + "x" +
                           Draw::Number(height) + "_" + Hint::Hex(hue).substr(1);
    // The id holds all that shapes the drawing, so boxes alike in count, size and hue share one
    // symbol, drawn once; `match` can differ because it goes only into the placement's hint.
    if (!movie.Has(id)) {
        ClipDraft& box = movie.Symbol(id);
        SharedArt::AreaMat(box, width, height, hue);
        // The tag above the mat: the numeral and as many dots.
        const double tagY = -height / 2 - 4;
        box.Draw(Draw::Box(0, tagY, 150, 60, 18).Fill(Colours::paper).Stroke(4, hue));
        box.WriteCentred(std::to_string(count), Lettering::Numeral(44), -44, tagY, 56);
        SharedArt::Dots(box, count, 26, tagY, count > 3 ? 7 : 9);
    }
    nlohmann::json hint = Hint::Area(match);
    hint["count"] = count;
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(hint);
}

void PlaceMirrorRows(ContentScreen& screen, const MirrorRows& rows) {
    MovieDraft& movie = screen.Movie();
    for (int i = 0; i < 5; ++i) {
        const std::string match = std::to_string(rows.counts[i]);
        screen.Root().Put(rows.upper(movie, rows.counts[i]), Name("btn", i)).At(180 + i * 230.0, 230).Hint(Hint::Link(match));
        // Names run from btn9 down to btn5, clear of the upper row's btn0 to btn4. `places` must
        // hold 0 to 4 once each, or cards overlap; places[0] = 3 puts btn9 at x = 870.
        screen.Root()
            .Put(rows.lower(movie, rows.counts[i]), Name("btn", 9 - i))
            .At(180 + rows.places[i] * 230.0, 500)
            .Hint(Hint::Link(match));
    }
}

}  // namespace art::Rows1920
