#include "art/CountingKit.h"

#include "art/Draw.h"
#include "art/Lettering.h"

namespace art {

using platform::Point;

namespace {

std::string CardId(const char* kind, int number, double size, std::uint32_t card) {
    return std::string(kind) + "_" + std::to_string(number) + "_" + Draw::Number(size) + "_" +
           Hint::Hex(card).substr(1);
}

// An empty text child `txt` for the check to write into, centred on
// (0, cy) as a numeral of `fontSize` would be.
void WrittenNumber(ClipDraft& clip, double fontSize, double cy, double width, CountingKit::Written written) {
    platform::TextStyle style = Lettering::Numeral(fontSize);
    style.align = platform::TextAlign::Center;
    const platform::Rect box = Lettering::Measure("8", style, width);
    Placed text = clip.Write(platform::movie::TextItem{"", style, width}, "txt")
                      .At(-width / 2, cy - box.y - box.height / 2);
    if (written == CountingKit::Written::Hidden) text.Hidden();
}

}  // namespace

ClipDraft& CountingKit::NumeralFace(MovieDraft& movie, int number, double size, std::uint32_t card) {
    const std::string id = CardId("NumeralFace", number, size, card);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& face = movie.Symbol(id);
    SharedArt::PieceCard(face, size, size, card);
    face.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.58), 0, 0, size);
    return face;
}

ClipDraft& CountingKit::NumeralWithDots(MovieDraft& movie, int number, double size, std::uint32_t card) {
    const std::string id = CardId("NumeralDots", number, size, card);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& face = movie.Symbol(id);
    SharedArt::PieceCard(face, size, size, card);
    face.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.5), 0, -size * 0.1, size);
    SharedArt::Dots(face, number, 0, size * 0.32, size * 0.05);
    return face;
}

Placed CountingKit::NumeralPiece(ContentScreen& screen, const std::string& name, int number, Point at, double size) {
    return screen.Root()
        .Put(ContentSymbols::NumeralCard(screen.Movie(), size), name)
        .At(at.x, at.y)
        .Hint(Hint::Piece(std::to_string(number)));
}

Placed CountingKit::NumberSlot(ContentScreen& screen, const std::string& name, int number, Point at, double size,
                               Written written) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "NumberSlot_" + Draw::Number(size) + (written == Written::Hidden ? "_quiet" : "");
    if (!movie.Has(id)) {
        ClipDraft& slot = movie.Symbol(id);
        SharedArt::SlotPlace(slot, size, size);
        WrittenNumber(slot, size * 0.55, 0, size, written);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Slot(std::to_string(number)));
}

Placed CountingKit::DotNumberSlot(ContentScreen& screen, const std::string& name, int number, Point at,
                                  double size) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "DotNumberSlot_" + std::to_string(number) + "_" + Draw::Number(size);
    if (!movie.Has(id)) {
        ClipDraft& slot = movie.Symbol(id);
        SharedArt::SlotPlace(slot, size, size);
        SharedArt::Dots(slot, number, 0, -size * 0.06, size * (number > 6 ? 0.065 : 0.08));
        WrittenNumber(slot, size * 0.3, size * 0.32, size, Written::Shown);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Slot(std::to_string(number)));
}

}  // namespace art
