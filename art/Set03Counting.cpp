#include "art/Set03Counting.h"

#include <algorithm>
#include <array>

#include "art/Draw.h"
#include "art/Lettering.h"

namespace art::Counting {

using platform::Point;

namespace {

// The drawing template's colours, in the order of its colour buttons.
constexpr std::array<std::uint32_t, 4> drawingColours = {0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};
constexpr std::array<double, 4> thicknesses = {5, 7, 10, 15};

ClipDraft& Once(MovieDraft& movie, const std::string& id, const std::function<void(ClipDraft&)>& draw) {
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& clip = movie.Symbol(id);
    draw(clip);
    return clip;
}

}  // namespace

std::vector<Point> RowPlaces(int count) {
    std::vector<Point> places;
    if (count <= 0) return places;
    if (count <= 5) {
        for (int i = 0; i < count; ++i) places.push_back({i - (count - 1) / 2.0, 0});
        return places;
    }
    for (int i = 0; i < count; ++i) places.push_back({i % 5 - 2.0, i < 5 ? -0.5 : 0.5});
    return places;
}

void Rows(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step) {
    for (Point p : RowPlaces(count)) Things::Draw(clip, thing, cx + p.x * step, cy + p.y * step, size);
}

ClipDraft& GroupCard(MovieDraft& movie, Thing thing, int count, double width, double height) {
    const std::string id = "Group_" + Things::Name(thing) + "_" + std::to_string(count) + "_" + Draw::Number(width) +
                           "x" + Draw::Number(height);
    return Once(movie, id, [&](ClipDraft& card) {
        SharedArt::PieceCard(card, width, height, Colours::paper);
        // One size whatever the count, so that cards differ in how many, not how big.
        const double step = std::min((width - 16) / 5, (height - 16) / 2);
        Rows(card, thing, count, 0, 0, step * 0.88, step);
    });
}

ClipDraft& NumeralFace(MovieDraft& movie, int number, double size) {
    return Once(movie, "NumeralFace_" + std::to_string(number) + "_" + Draw::Number(size), [&](ClipDraft& card) {
        SharedArt::PieceCard(card, size, size, Colours::butter);
        card.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.6), 0, 0, size);
    });
}

Placed NumeralPiece(ContentScreen& screen, const std::string& name, int number, Point at, double size) {
    return screen.Root()
        .Put(ContentSymbols::NumeralCard(screen.Movie(), size), name)
        .At(at.x, at.y)
        .Hint(Hint::Piece(std::to_string(number)));
}

Placed NumberSlot(ContentScreen& screen, const std::string& name, int number, Point at, double size) {
    ClipDraft& slot = Once(screen.Movie(), "NumberSlot_" + Draw::Number(size), [&](ClipDraft& clip) {
        SharedArt::SlotPlace(clip, size, size);
        // Empty until a check writes the number of the piece that covers it;
        // placed as a numeral of the pieces' size would be.
        platform::TextStyle style = Lettering::Numeral(size * 0.55);
        style.align = platform::TextAlign::Center;
        const platform::Rect box = Lettering::Measure("8", style, size);
        clip.Write(platform::movie::TextItem{"", style, size}, "txt").At(-size / 2, -box.y - box.height / 2);
    });
    return screen.Root().Put(slot, name).At(at.x, at.y).Hint(Hint::Slot(std::to_string(number)));
}

// --- The drawing board. ---

Placed Board(ContentScreen& screen, const Prompt& prompt) {
    ClipDraft& board = screen.Movie().Symbol("Board");
    const platform::Rect& b = boardBox;
    board.Draw(Draw::RoundRect(b.x + 4, b.y + 7, b.width, b.height, 28).Fill(Colours::ink, 0.12));
    board.Draw(Draw::RoundRect(b.x, b.y, b.width, b.height, 28).Fill(Colours::white).Stroke(6, Colours::cocoa));
    prompt(board);
    return screen.Root().Put(board, "mcBoard").Hint(Hint::Canvas());
}

namespace {

ClipDraft& ThicknessButton(MovieDraft& movie, int index) {
    return Once(movie, "Thickness_" + std::to_string(index), [&](ClipDraft& button) {
        button.Frames(2).Stop(1).Stop(2);
        button.Draw(Draw::Circle(0, 0, 36).Fill(Colours::butter).Stroke(6, Colours::sun)).Span(2, 2);
        button.Draw(Draw::Circle(0, 0, 30).Fill(Colours::paper).Stroke(3, Colours::ink));
        // A short stroke as thick as the lines it draws.
        button.Draw(Draw::Line(-14, 10, 14, -10).Stroke(thicknesses[index], Colours::ink));
    });
}

ClipDraft& Pen(MovieDraft& movie) {
    return Once(movie, "Pen", [&](ClipDraft& pen) {
        pen.Frames(5);
        for (int frame = 1; frame <= 5; ++frame) pen.Stop(frame);
        // A pencil lying from its tip at (0, 0) up to the right.
        pen.Draw(Draw::Polygon({{0, 0}, {6, -18}, {18, -6}}).Fill(Colours::sand).Stroke(2, Colours::ink));
        pen.Draw(Draw::Polygon({{6, -18}, {40, -52}, {52, -40}, {18, -6}})
                     .Fill(Colours::cocoa)
                     .Stroke(2, Colours::ink));
        for (int frame = 1; frame <= 5; ++frame) {
            const std::uint32_t tip = frame == 1 ? Colours::ink : drawingColours[frame - 2];
            pen.Draw(Draw::Polygon({{0, 0}, {2.5, -7.5}, {7.5, -2.5}}).Fill(tip)).Span(frame, frame);
            pen.Draw(Draw::Polygon({{10, -22}, {40, -52}, {52, -40}, {22, -10}}).Fill(tip).Stroke(2, Colours::ink))
                .Span(frame, frame);
        }
    });
}

}  // namespace

void DrawingTools(ContentScreen& screen) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& colours = movie.Symbol("ColourBoard");
    colours.Draw(Draw::Box(3, 6, 170, 290, 30).Fill(Colours::ink, 0.12));
    colours.Draw(Draw::Box(0, 0, 170, 290, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
    for (int c = 0; c < 4; ++c)
        colours.Put(SharedArt::PaletteButton(movie, drawingColours[c]), "btnC" + std::to_string(c))
            .At(c % 2 ? 40 : -40, c < 2 ? -66 : 66)
            .Hint(Hint::Palette(drawingColours[c]));
    screen.Root().Put(colours, "mcColorBoard").At(1125, 280);

    ClipDraft& region = movie.Symbol("Thickness");
    region.Draw(Draw::Box(3, 6, 170, 180, 30).Fill(Colours::ink, 0.12));
    region.Draw(Draw::Box(0, 0, 170, 180, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
    for (int i = 0; i < 4; ++i)
        region.Put(ThicknessButton(movie, i), "btnL" + std::to_string(i + 1)).At(i % 2 ? 40 : -40, i < 2 ? -42 : 42);
    screen.Root().Put(region, "region").At(1125, 520);

    screen.Root().Put(Pen(movie), "mcPen").At(1125, 150);
}

}  // namespace art::Counting
