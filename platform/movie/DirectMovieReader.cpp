/*
 * Builds a Movie straight from JSON text in one pass, without first making a document tree of the
 * whole. Each object has a reader that takes its fields in the order they come, checks every value
 * against its limit and fills in the struct; MovieOf calls SymbolOf, which calls LayerOf, which
 * calls ChildOf. Rules that join several fields wait until the object has been read, since fields
 * may stand in any order. Whatever breaks a rule throws NotPlain, which passes through all the
 * readers to Read, so the caller gets a complete Movie or nothing.
 */
#include "platform/movie/DirectMovieReader.h"

#include <array>
#include <cmath>
#include <new>

#include "platform/movie/JsonScanner.h"
#include "platform/movie/MovieLimits.h"
#include "platform/movie/MovieSyntax.h"

namespace platform::movie {
namespace {
using L = MovieLimits;
// Positions may lie on either side of zero, so they are checked from -kCoord to kCoord; a radius
// or a text width runs from 0 to kCoord.
constexpr double kCoord = L::coordinate;

// The fields an object may have, and which of them came: a field given
// twice (the document parser keeps the last) or an unknown one is not plain.
template <std::size_t N>
class Fields {
public:
    explicit Fields(const std::array<std::string_view, N>& names) : names(names) {}
    // The index of the field; throws for an unknown or repeated one.
    int Take(std::string_view name) {
        // The index is the name's place in the array, and callers switch on it. Moving or
        // inserting a name therefore means changing the case numbers or the enum beside it as
        // well.
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == name) {
                // Bit i stands for names[i]. In ShapeOf the first "rect" (index 1) sets the bit of
                // value 2; a second "rect" finds that bit set and throws.
                if (seen & (1u << i)) throw NotPlain{};
                seen |= 1u << i;
                return static_cast<int>(i);
            }
        throw NotPlain{};
    }
    bool Has(int index) const { return (seen & (1u << index)) != 0; }

private:
    // One bit per name in `seen`; with more than 32 names the shift would go past the width of the
    // integer, which is undefined.
    static_assert(N <= 32);
    // Only a reference is kept, so the array must outlive this object. The readers below pass
    // static arrays.
    const std::array<std::string_view, N>& names;
    std::uint32_t seen = 0;
};

// Ends the whole read, not just the current object: nothing between here and Read catches
// NotPlain.
void Require(bool plain) {
    if (!plain) throw NotPlain{};
}

double NumberIn(JsonScanner& in, double min, double max) {
    const double v = in.Number();
    // Both limits are allowed values. Written this way round, the test is also false for a value
    // that is not a number.
    Require(v >= min && v <= max);
    return v;
}

int IntegerIn(JsonScanner& in, int min, int max) {
    const double v = in.Number();
    // The form of the number does not matter, only its value: 3.0 passes as 3, 2.5 is refused. The
    // range is checked before the cast because converting a double that does not fit an int is
    // undefined.
    Require(std::floor(v) == v && v >= min && v <= max);
    return static_cast<int>(v);
}

// The limit counts bytes, not characters, so text outside ASCII reaches it with fewer letters. The
// result is a copy that no longer depends on the scanner.
std::string StringUpTo(JsonScanner& in, std::size_t maxBytes) {
    const std::string_view text = in.String();
    Require(text.size() <= maxBytes);
    return std::string(text);
}

std::uint32_t Color(JsonScanner& in) {
    const std::optional<std::uint32_t> rgb = syntax::ColorOf(in.String());
    Require(rgb.has_value());
    return *rgb;
}

// A list of at most `max` elements, each read by `element`.
template <class Element>
void ListUpTo(JsonScanner& in, std::size_t max, Element&& element) {
    in.Array([&](std::size_t index) {
        // Checked before the element is read, so an overlong list ends at its first surplus
        // element. With a max of 3, indexes 0 to 2 are read and index 3 throws.
        Require(index < max);
        element();
    });
}

nlohmann::json Data(JsonScanner& in) {
    // Free-form data must be an object; a bare string, number, list or null is refused before
    // anything is built for it.
    Require(in.Peek() == '{');
    return in.Value();
}

// --- Shapes, texts, pictures ---

// An array of exactly N coordinates.
template <std::size_t N>
std::array<double, N> Coordinates(JsonScanner& in) {
    std::array<double, N> v{};
    std::size_t count = 0;
    in.Array([&](std::size_t index) {
        // Keeps a surplus number from being written past the end of `v`; the count after the loop
        // catches the opposite case, such as [1, 2, 3] where four are wanted.
        Require(index < N);
        v[index] = NumberIn(in, -kCoord, kCoord);
        ++count;
    });
    Require(count == N);
    return v;
}

// Width and height may be negative here. A caller that needs them to be zero or more, as the clip
// rectangle does, checks that itself.
Rect Box(JsonScanner& in) {
    const auto v = Coordinates<4>(in);
    return {v[0], v[1], v[2], v[3]};
}

Point PointOf(JsonScanner& in) {
    const auto v = Coordinates<2>(in);
    return {v[0], v[1]};
}

FillStyle Fill(JsonScanner& in) {
    // The short form, a colour alone, means fully opaque. In the object form a missing field keeps
    // its default, so {} is opaque black.
    if (in.Peek() == '"') return {Color(in), 1};
    static constexpr std::array<std::string_view, 2> names = {"color", "alpha"};
    Fields fields(names);
    FillStyle fill{0x000000, 1};
    in.Object([&](std::string_view name) {
        if (fields.Take(name) == 0)
            fill.color = Color(in);
        else
            fill.alpha = NumberIn(in, 0, 1);
    });
    return fill;
}

LineStyle Stroke(JsonScanner& in) {
    static constexpr std::array<std::string_view, 3> names = {"width", "color", "alpha"};
    Fields fields(names);
    LineStyle stroke{1, 0x000000, 1};
    in.Object([&](std::string_view name) {
        switch (fields.Take(name)) {
            case 0: stroke.thickness = NumberIn(in, 0, L::lineWidth); break;
            case 1: stroke.color = Color(in); break;
            default: stroke.alpha = NumberIn(in, 0, 1); break;
        }
    });
    return stroke;
}

ShapeItem ShapeOf(JsonScanner& in) {
    static constexpr std::array<std::string_view, 8> names = {"path", "rect", "roundRect", "ellipse", "polygon",
                                                              "radius", "fill", "stroke"};
    // Same order as `names`. The five kinds of shape come first, so that `field <= kPolygon` picks
    // them out.
    enum { kPath, kRect, kRoundRect, kEllipse, kPolygon, kRadius, kFill, kStroke };
    Fields fields(names);
    ShapeItem shape;
    int kinds = 0;
    in.Object([&](std::string_view name) {
        const int field = fields.Take(name);
        if (field <= kPolygon) ++kinds;
        switch (field) {
            case kPath: shape.kind = ShapeItem::Kind::Path, shape.path = StringUpTo(in, L::pathDataBytes); break;
            case kRect: shape.kind = ShapeItem::Kind::Rect, shape.rect = Box(in); break;
            case kRoundRect: shape.kind = ShapeItem::Kind::RoundRect, shape.rect = Box(in); break;
            case kEllipse: shape.kind = ShapeItem::Kind::Ellipse, shape.rect = Box(in); break;
            case kPolygon:
                shape.kind = ShapeItem::Kind::Polygon;
                // The list has an upper limit only; an empty one passes this reader.
                ListUpTo(in, L::polygonPoints, [&] { shape.points.push_back(PointOf(in)); });
                break;
            case kRadius: shape.radius = NumberIn(in, 0, kCoord); break;
            case kFill: shape.fill = Fill(in); break;
            default: shape.stroke = Stroke(in); break;
        }
    });
    // Exactly one kind: a "rect" beside an "ellipse" counts 2 and a lone "fill" counts 0, and both
    // are refused.
    Require(kinds == 1);
    // Can be judged only after the loop, since "radius" may stand before "roundRect".
    Require(!fields.Has(kRadius) || shape.kind == ShapeItem::Kind::RoundRect);
    return shape;
}

TextAlign Align(JsonScanner& in) {
    const std::string_view align = in.String();
    if (align == "left") return TextAlign::Left;
    if (align == "center") return TextAlign::Center;
    Require(align == "right");
    return TextAlign::Right;
}

TextItem TextOf(JsonScanner& in) {
    TextItem text;
    // A bare string is the text itself, with the default style and width. In the object form no
    // field is required.
    if (in.Peek() == '"') {
        text.text = StringUpTo(in, L::textBytes);
        return text;
    }
    static constexpr std::array<std::string_view, 7> names = {"text", "font", "size", "color", "bold", "align", "width"};
    Fields fields(names);
    in.Object([&](std::string_view name) {
        switch (fields.Take(name)) {
            case 0: text.text = StringUpTo(in, L::textBytes); break;
            case 1: text.style.font = StringUpTo(in, L::nameBytes); break;
            case 2: text.style.size = NumberIn(in, 0.1, L::fontSize); break;
            case 3: text.style.color = Color(in); break;
            case 4: text.style.bold = in.Bool(); break;
            case 5: text.style.align = Align(in); break;
            default: text.width = NumberIn(in, 0, kCoord); break;
        }
    });
    return text;
}

std::string PictureFile(JsonScanner& in) {
    std::string file = StringUpTo(in, L::pathBytes);
    // Judged by the name alone; the picture is not opened here.
    Require(syntax::EndsWithPng(file));
    return file;
}

ImageItem ImageOf(JsonScanner& in) {
    ImageItem image;
    if (in.Peek() == '"') {
        image.file = PictureFile(in);
        return image;
    }
    static constexpr std::array<std::string_view, 3> names = {"file", "width", "height"};
    Fields fields(names);
    in.Object([&](std::string_view name) {
        switch (fields.Take(name)) {
            case 0: image.file = PictureFile(in); break;
            case 1: image.width = NumberIn(in, -1, kCoord); break;
            default: image.height = NumberIn(in, -1, kCoord); break;
        }
    });
    Require(fields.Has(0));
    // The range used above also lets through values such as -0.5. Of the negative numbers only -1
    // itself may stay.
    Require((image.width >= 0 || image.width == -1) && (image.height >= 0 || image.height == -1));
    return image;
}

// --- Children ---

// The fields a keyframe has and a child may have inline: the first
// kKeyFields names of both lists.
constexpr int kKeyFields = 8;
// `field` must be below kKeyFields, because the default case takes any other index for "visible".
// Negative scales are allowed.
void KeyField(int field, JsonScanner& in, Keyframe& key) {
    switch (field) {
        case 0: key.x = NumberIn(in, -kCoord, kCoord); break;
        case 1: key.y = NumberIn(in, -kCoord, kCoord); break;
        case 2: key.scaleX = NumberIn(in, -L::scale, L::scale); break;
        case 3: key.scaleY = NumberIn(in, -L::scale, L::scale); break;
        case 4: key.rotation = NumberIn(in, -L::angle, L::angle); break;
        case 5: key.skew = NumberIn(in, -L::angle, L::angle); break;
        case 6: key.alpha = NumberIn(in, 0, 1); break;
        default: key.visible = in.Bool(); break;
    }
}

Keyframe KeyOf(JsonScanner& in) {
    static constexpr std::array<std::string_view, 10> names = {"x", "y", "scaleX", "scaleY", "rotation", "skew",
                                                               "alpha", "visible", "frame", "tween"};
    Fields fields(names);
    Keyframe key;
    in.Object([&](std::string_view name) {
        const int field = fields.Take(name);
        if (field < kKeyFields)
            KeyField(field, in, key);
        else if (field == kKeyFields)
            key.frame = IntegerIn(in, 1, L::frames);
        else
            key.tween = in.Bool();
    });
    // "frame" stands right after the shared names, so its index is kKeyFields itself (8). A
    // keyframe without one is refused, while its other fields may be left out.
    Require(fields.Has(kKeyFields));
    return key;
}

Child ChildOf(JsonScanner& in) {
    static constexpr std::array<std::string_view, 18> names = {
        "x", "y", "scaleX", "scaleY", "rotation", "skew", "alpha", "visible", "name", "shape", "text", "image",
        "symbol", "firstFrame", "lastFrame", "keys", "data", "clipRect"};
    // Continues the numbering after the shared names: kName is 8, the kinds of content run from
    // kShape (9) to kSymbol (12), and kClipRect is 17. The kinds must stay next to each other for
    // the range test that counts them.
    enum { kName = kKeyFields, kShape, kText, kImage, kSymbol, kFirstFrame, kLastFrame, kKeys, kData, kClipRect };
    Fields fields(names);
    Child child;
    // Holds the inline fields until the whole child is read, as "x" may come before "firstFrame"
    // or "keys".
    Keyframe inlineKey;
    bool hasInlineKey = false;
    int kinds = 0;
    in.Object([&](std::string_view name) {
        const int field = fields.Take(name);
        if (field >= kShape && field <= kSymbol) ++kinds;
        switch (field) {
            case kName: child.name = StringUpTo(in, L::nameBytes); break;
            case kShape: child.content = ShapeOf(in); break;
            case kText: child.content = TextOf(in); break;
            case kImage: child.content = ImageOf(in); break;
            case kSymbol: {
                InstanceItem instance{StringUpTo(in, L::nameBytes)};
                Require(!instance.symbol.empty());
                child.content = std::move(instance);
                break;
            }
            case kFirstFrame: child.firstFrame = IntegerIn(in, 1, L::frames); break;
            // Accepts 0, which firstFrame does not.
            case kLastFrame: child.lastFrame = IntegerIn(in, 0, L::frames); break;
            case kKeys: ListUpTo(in, L::frames, [&] { child.keys.push_back(KeyOf(in)); }); break;
            case kData: child.data = Data(in); break;
            case kClipRect:
                child.clipRect = Box(in);
                // An empty clip rectangle is allowed, one with a negative side is not.
                Require(child.clipRect->width >= 0 && child.clipRect->height >= 0);
                break;
            default: KeyField(field, in, inlineKey), hasInlineKey = true; break;
        }
    });
    Require(kinds == 1);
    // Only a symbol instance may be clipped. Tested after the loop, when the content is known
    // whichever field came first.
    Require(!child.clipRect || std::holds_alternative<InstanceItem>(child.content));
    // A child is placed either by inline fields or by a list of keys; {"x": 5, "keys": [...]} is
    // refused, since the two could disagree.
    Require(!(hasInlineKey && fields.Has(kKeys)));
    // Without "keys" the child gets a single keyframe at its first frame: "x": 5 with
    // "firstFrame": 3 gives one key at frame 3 with x 5. If no inline field came either, that key
    // holds the defaults. A list that is given but empty still counts as given.
    if (!fields.Has(kKeys)) {
        inlineKey.frame = child.firstFrame;
        child.keys = {inlineKey};
    }
    return child;
}

// Children are counted per symbol and per movie as the lists are read.
struct ChildCounts {
    // Runs on across all layers of one symbol, while inMovie also carries over from symbol to
    // symbol.
    long inSymbol = 0;
    long inMovie = 0;
};

Layer LayerOf(JsonScanner& in, ChildCounts& counts) {
    static constexpr std::array<std::string_view, 2> names = {"name", "children"};
    Fields fields(names);
    Layer layer;
    in.Object([&](std::string_view name) {
        if (fields.Take(name) == 0) {
            layer.name = StringUpTo(in, L::nameBytes);
            return;
        }
        ListUpTo(in, L::childrenPerSymbol, [&] {
            // ListUpTo limits a single layer; these counts limit the layers together. Were the
            // symbol's limit 5, two layers of 3 children would fail at the third child of the
            // second layer, before that child is read.
            Require(++counts.inSymbol <= L::childrenPerSymbol && ++counts.inMovie <= L::childrenPerMovie);
            layer.children.push_back(ChildOf(in));
        });
    });
    return layer;
}

// --- Symbols ---

Label LabelOf(JsonScanner& in) {
    static constexpr std::array<std::string_view, 2> names = {"name", "frame"};
    Fields fields(names);
    Label label;
    in.Object([&](std::string_view name) {
        if (fields.Take(name) == 0)
            label.name = StringUpTo(in, L::nameBytes);
        else
            label.frame = IntegerIn(in, 1, L::frames);
    });
    Require(fields.Has(0) && fields.Has(1));
    return label;
}

Action::Kind ActionKind(JsonScanner& in) {
    const std::string_view kind = in.String();
    if (kind == "stop") return Action::Kind::Stop;
    if (kind == "play") return Action::Kind::Play;
    if (kind == "sound") return Action::Kind::PlaySound;
    if (kind == "playFrom") return Action::Kind::PlayFrom;
    Require(kind == "stopAt");
    return Action::Kind::StopAt;
}

// An action whose target is a label; the label's frame is found once the
// symbol's labels are all read, wherever they stand in the symbol.
struct ActionRead {
    Action action;
    bool targetIsLabel = false;
    std::string targetLabel;
};

ActionRead ActionOf(JsonScanner& in) {
    static constexpr std::array<std::string_view, 4> names = {"frame", "do", "sound", "target"};
    Fields fields(names);
    ActionRead read;
    in.Object([&](std::string_view name) {
        switch (fields.Take(name)) {
            case 0: read.action.frame = IntegerIn(in, 1, L::frames); break;
            case 1: read.action.kind = ActionKind(in); break;
            case 2: read.action.sound = StringUpTo(in, L::pathBytes); break;
            default:
                // The type of the value decides how it is read, so it has to be looked at first. A
                // frame number goes into the action at once; a label waits for ResolveTarget.
                read.targetIsLabel = in.Peek() == '"';
                if (read.targetIsLabel)
                    read.targetLabel = StringUpTo(in, L::nameBytes);
                else
                    read.action.target = IntegerIn(in, 1, L::frames);
                break;
        }
    });
    Require(fields.Has(0) && fields.Has(1));
    const Action::Kind kind = read.action.kind;
    const bool isGoto = kind == Action::Kind::PlayFrom || kind == Action::Kind::StopAt;
    // The equality works both ways: a sound action must name its sound, and any other action must
    // not carry one. The target is tied to playFrom and stopAt in the same way. Both tests wait
    // for the end of the loop because "do" may come last.
    Require(fields.Has(2) == (kind == Action::Kind::PlaySound));
    Require(fields.Has(3) == isGoto);
    return read;
}

// The frame a label target stands for: the first label of that name.
void ResolveTarget(ActionRead& read, const std::vector<Label>& labels) {
    if (!read.targetIsLabel) return;
    // With two labels "a" at frames 5 and 9, the target becomes 5.
    for (const Label& known : labels)
        if (known.name == read.targetLabel) {
            read.action.target = known.frame;
            return;
        }
    // A target that matches no label of its own symbol makes the whole text not plain.
    throw NotPlain{};
}

Symbol SymbolOf(JsonScanner& in, long& childrenInMovie) {
    static constexpr std::array<std::string_view, 7> names = {"id", "class", "frames", "labels", "actions", "data", "layers"};
    Fields fields(names);
    Symbol symbol;
    std::vector<ActionRead> actions;
    // Starts from the movie's total so far and is written back at the end: after symbols of 10 and
    // 5 children, childrenInMovie is 15. Leaving out either step would turn the movie's limit into
    // one per symbol.
    ChildCounts counts{0, childrenInMovie};
    in.Object([&](std::string_view name) {
        switch (fields.Take(name)) {
            case 0: symbol.id = StringUpTo(in, L::nameBytes); break;
            case 1: symbol.className = StringUpTo(in, L::nameBytes); break;
            case 2: symbol.frames = IntegerIn(in, 1, L::frames); break;
            case 3: ListUpTo(in, L::labelsPerSymbol, [&] { symbol.labels.push_back(LabelOf(in)); }); break;
            case 4: ListUpTo(in, L::actionsPerSymbol, [&] { actions.push_back(ActionOf(in)); }); break;
            case 5: symbol.data = Data(in); break;
            default:
                // `counts` goes in by reference, so every layer of the symbol adds to the same
                // totals.
                ListUpTo(in, L::layersPerSymbol, [&] { symbol.layers.push_back(LayerOf(in, counts)); });
                break;
        }
    });
    Require(fields.Has(0) && !symbol.id.empty());
    symbol.actions.reserve(actions.size());
    // Has to follow the loop: "actions" may stand before "labels", and the label list would then
    // still be empty.
    for (ActionRead& read : actions) {
        ResolveTarget(read, symbol.labels);
        symbol.actions.push_back(std::move(read.action));
    }
    childrenInMovie = counts.inMovie;
    return symbol;
}

Movie MovieOf(JsonScanner& in) {
    static constexpr std::array<std::string_view, 6> names = {"version", "frameRate", "width", "height", "root", "symbols"};
    Fields fields(names);
    Movie movie;
    long childrenInMovie = 0;
    in.Object([&](std::string_view name) {
        switch (fields.Take(name)) {
            // Version 1 is the only one accepted; when the field is missing, the default in Movie
            // stands.
            case 0: movie.version = IntegerIn(in, 1, 1); break;
            case 1: movie.frameRate = NumberIn(in, 0.01, L::frameRate); break;
            case 2: movie.width = NumberIn(in, 1, L::stageSide); break;
            case 3: movie.height = NumberIn(in, 1, L::stageSide); break;
            case 4: movie.root = StringUpTo(in, L::nameBytes); break;
            default:
                ListUpTo(in, L::symbols, [&] { movie.symbols.push_back(SymbolOf(in, childrenInMovie)); });
                break;
        }
    });
    // The root's name and the symbol list must be given; the other fields may fall back to Movie's
    // defaults.
    Require(fields.Has(4) && fields.Has(5));
    return movie;
}
}  // namespace

std::optional<Movie> DirectMovieReader::Read(std::string_view text) {
    try {
        JsonScanner in(text, L::jsonDepth);
        Movie movie = MovieOf(in);
        // Anything left after the movie's closing brace makes the text not plain, even though the
        // movie itself was read.
        in.ExpectEnd();
        return movie;
    } catch (const NotPlain&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // Running out of memory is answered like a text that is not plain. The half-built movie
        // has already been released by the time this returns.
        return std::nullopt;
    }
}

}  // namespace platform::movie
