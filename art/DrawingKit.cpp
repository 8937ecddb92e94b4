/*
 * Lays four buttons on a paper panel, once for colours and once for line widths, and draws the
 * pencil and the easel. Panel and Cell work out the rows in the same way, so the panel always fits
 * the cells that its buttons are put in. Colour button c and pen frame c + 2 both read inks[c], so
 * the button count, the two arrays and the pen's frames have to change together.
 */
#include "art/DrawingKit.h"

#include <string>

#include "art/Draw.h"

namespace art {

using platform::Point;

namespace {

constexpr int buttons = 4;
// Room between a panel's edge and its outer buttons' chosen rings.
constexpr double panelMargin = 10;

}  // namespace

Point DrawingKit::Cell(Grid grid, int i) {
    // The division rounds up: four buttons in three columns need two rows. Offsets are taken from
    // the grid's middle, so two columns 80 apart lie at -40 and 40. `columns` must be at least 1.
    const int rows = (buttons + grid.columns - 1) / grid.columns;
    const int column = i % grid.columns, row = i / grid.columns;
    return {(column - (grid.columns - 1) / 2.0) * grid.across, (row - (rows - 1) / 2.0) * grid.down};
}

ClipDraft& DrawingKit::Panel(MovieDraft& movie, const std::string& id, Grid grid, double buttonRadius) {
    ClipDraft& panel = movie.Symbol(id);
    const int rows = (buttons + grid.columns - 1) / grid.columns;
    // Two columns 100 apart with a button radius of 44 give 100 + 2 * 54 = 208.
    const double width = (grid.columns - 1) * grid.across + 2 * (buttonRadius + panelMargin);
    const double height = (rows - 1) * grid.down + 2 * (buttonRadius + panelMargin);
    // The corner radius never exceeds half the shorter side: one row of buttons of radius 15 is 50
    // high and gets 25 instead of 30.
    const double radius = std::min(30.0, std::min(width, height) / 2);
    // The shadow is drawn first so that the panel covers all but its lower right edge.
    panel.Draw(Draw::Box(3, 6, width, height, radius).Fill(Colours::ink, 0.12));
    panel.Draw(Draw::Box(0, 0, width, height, radius).Fill(Colours::paper).Stroke(4, Colours::sand));
    return panel;
}

void DrawingKit::ColourBoard(ContentScreen& screen, Point at, Grid grid, double scale) {
    MovieDraft& movie = screen.Movie();
    // A palette button's chosen ring is 44 across its centre, before scaling.
    ClipDraft& board = Panel(movie, "ColourBoard", grid, 44 * scale);
    for (int c = 0; c < buttons; ++c) {
        const Point cell = Cell(grid, c);
        board.Put(SharedArt::PaletteButton(movie, inks[c]), "btnC" + std::to_string(c))
            .At(cell.x, cell.y)
            .Scale(scale)
            .Hint(Hint::Palette(inks[c]));
    }
    screen.Root().Put(board, "mcColorBoard").At(at.x, at.y);
}

ClipDraft& DrawingKit::ThicknessButton(MovieDraft& movie, double width, double radius) {
    const std::string id = "Thickness_" + Draw::Number(width) + "_" + Draw::Number(radius);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& button = movie.Symbol(id);
    // Frame 2 is the chosen look: the ring spans that frame alone, and the disc drawn after it
    // covers its middle. Both frames stop, so the button rests on whichever it is sent to.
    button.Frames(2).Stop(1).Stop(2);
    button.Draw(Draw::Circle(0, 0, radius + 7).Fill(Colours::butter).Stroke(6, Colours::sun)).Span(2, 2);
    button.Draw(Draw::Circle(0, 0, radius).Fill(Colours::cream).Stroke(3, Colours::ink));
    // A short stroke as thick as the lines it draws.
    const double reach = radius * 0.5;
    button.Draw(Draw::Line(-reach, reach * 0.6, reach, -reach * 0.6).Stroke(width, Colours::ink));
    return button;
}

void DrawingKit::ThicknessBoard(ContentScreen& screen, Point at, Grid grid, double radius) {
    MovieDraft& movie = screen.Movie();
    // The ring's outline lies at radius + 7 and half of its stroke of 6 falls outside. Radius 32
    // thus reaches 42, within the 49 that the panel allows.
    ClipDraft& board = Panel(movie, "ThicknessBoard", grid, radius + 7);
    for (int i = 0; i < buttons; ++i) {
        const Point cell = Cell(grid, i);
        // The names count from 1 but the widths from 0: btnL1 draws 5 wide and btnL4 draws 15.
        board.Put(ThicknessButton(movie, widths[i], radius), "btnL" + std::to_string(i + 1)).At(cell.x, cell.y);
    }
    screen.Root().Put(board, "region").At(at.x, at.y);
}

ClipDraft& DrawingKit::PenSymbol(MovieDraft& movie) {
    if (movie.Has("Pen")) return movie.Symbol("Pen");
    ClipDraft& pen = movie.Symbol("Pen");
    const int frames = buttons + 1;
    pen.Frames(frames);
    // A stop on every frame makes the pen hold its colour until it is sent to another frame.
    for (int frame = 1; frame <= frames; ++frame) pen.Stop(frame);
    // A pencil lying from its tip at (0, 0) up to the right: the wood, then
    // the lead and the body in the chosen colour (soft ink before one is).
    pen.Draw(Draw::Polygon({{0, 0}, {6, -18}, {18, -6}}).Fill(Colours::sand).Stroke(2, Colours::ink));
    for (int frame = 1; frame <= frames; ++frame) {
        // Frame 2 takes inks[0] and frame 5 takes inks[3]. Testing for frame 1 first keeps the
        // index from becoming -1. The wood above has no span and shows on all frames, while each
        // coloured lead and body belongs to one.
        const std::uint32_t lead = frame == 1 ? Colours::ink : inks[frame - 2];
        const std::uint32_t body = frame == 1 ? Colours::inkSoft : inks[frame - 2];
        pen.Draw(Draw::Polygon({{0, 0}, {2.5, -7.5}, {7.5, -2.5}}).Fill(lead)).Span(frame, frame);
        pen.Draw(Draw::Polygon({{6, -18}, {40, -52}, {52, -40}, {18, -6}}).Fill(body).Stroke(2, Colours::ink))
            .Span(frame, frame);
    }
    return pen;
}

Placed DrawingKit::Pen(ContentScreen& screen, Point at, double size) {
    Placed pen = screen.Root().Put(PenSymbol(screen.Movie()), "mcPen").At(at.x, at.y);
    if (size != 1) pen.Scale(size);
    return pen;
}

void DrawingKit::Easel(ClipDraft& root, platform::Rect board) {
    const double bottom = board.y + board.height, middle = board.x + board.width / 2;
    const double floor = bottom + 106;
    // The legs stand a fifth of the width in from the sides, at most 130: a board 500 wide gives
    // 100, one 800 wide gives 130. Their feet spread 40 further out.
    const double inset = std::min(130.0, board.width / 5);
    // Each Draw call here adds one child to the root, so adding or removing one must be matched in
    // easelParts.
    root.Draw(Draw::RoundRect(board.x + 10, board.y + 14, board.width, board.height, 28).Fill(Colours::ink, 0.1));
    // The middle leg is thinner, paler and ends 12 higher, so it looks further back. All legs
    // start 40 above the board's lower edge, where a board added later hides their tops.
    root.Draw(Draw::Line(middle, bottom - 40, middle, floor - 12).Stroke(12, Colours::cocoa, 0.7));
    root.Draw(Draw::Line(board.x + inset, bottom - 40, board.x + inset - 40, floor).Stroke(14, Colours::cocoa));
    root.Draw(Draw::Line(board.x + board.width - inset, bottom - 40, board.x + board.width - inset + 40, floor)
                  .Stroke(14, Colours::cocoa));
    root.Draw(Draw::Box(middle, bottom + 6, board.width - 20, 20, 8).Fill(Colours::cocoa).Stroke(3, Colours::ink));
}

}  // namespace art
