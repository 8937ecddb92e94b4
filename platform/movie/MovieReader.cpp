/*
 * Turns the text of a movie file into a Movie, or into a single MovieError. Load checks the name
 * and resolves the path, ReadFile brings in the bytes, and Parse first tries DirectMovieReader,
 * then falls back to ParseThroughDocument. That fallback bounds the nesting, builds a JSON
 * document and walks it from the top: ReadMovie calls ReadSymbol, which calls ReadLayer, ReadChild
 * and the readers of single values. These readers work on a JsonPlace and report trouble by
 * throwing ReadFailure, which ParseThroughDocument catches and turns into the error. Rules that
 * need the whole movie, such as undefined symbols or frame ranges, are left to MovieValidator,
 * which runs on both routes.
 */
#include "platform/movie/MovieReader.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/movie/DirectMovieReader.h"
#include "platform/movie/JsonPlace.h"
#include "platform/movie/MovieLimits.h"
#include "platform/movie/MovieSyntax.h"
#include "platform/movie/MovieValidator.h"

namespace platform::movie {
namespace {
using L = MovieLimits;
constexpr double kCoord = L::coordinate;

// "line L, column C" of a byte offset (0-based) in the text.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    // An error at the end of the input may point past the last byte; clamping makes it name the
    // position just after the text.
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser builds nested values recursively elsewhere (copies, compares),
// so the nesting is bounded before parsing. Strings and comments are skipped.
std::optional<ReadFailure> CheckNesting(std::string_view text) {
    // One counter serves braces and brackets alike. Whether they match is not looked at here; the
    // parser reports that afterwards.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Leaves i on the closing quote, which the outer loop then steps over. A backslash
            // skips the byte after it, so an escaped quote does not end the string. In an
            // unterminated string i runs to the end or one past it, and the outer condition copes
            // with both.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '{' || c == '[') {
            // Counts first and compares after, so a depth equal to the limit passes and the next
            // opening bracket fails, with i still on that bracket for the position.
            if (++depth > L::jsonDepth)
                return ReadFailure{LineAndColumn(text, i), "values nest deeper than 100 levels"};
        } else if (c == '}' || c == ']') {
            // Stays at 0 for stray closing brackets. Without this, "]]]" at the start would bring
            // the depth to -3 and let three more levels through.
            depth = std::max(0, depth - 1);
        }
    }
    return std::nullopt;
}

// The parser quotes what it last read, byte for byte; a debug line must be
// text, so each byte that is not part of valid UTF-8 is written as \xNN.
std::string EscapeInvalidUtf8(std::string_view bytes) {
    // Alternates between copying the longest valid stretch and escaping the one byte that stopped
    // it. The bytes 61 FF 62 come out as a\xFFb. GLib also stops at a zero byte when it is given a
    // length, so that one is written as \x00.
    std::string out;
    out.reserve(bytes.size());
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        const gchar* validEnd = at;
        g_utf8_validate(at, end - at, &validEnd);
        out.append(at, validEnd);
        if (validEnd >= end) break;
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(*validEnd));
        out += escaped;
        // Steps over exactly the byte just escaped, so every round makes progress and validation
        // resumes at the next byte.
        at = validEnd + 1;
    }
    return out;
}

// nlohmann's message after its own "... at line L, column C: " prefix.
std::string SyntaxMessage(const std::string& what) {
    // The position is cut off because the caller works out its own from the byte offset. Searching
    // for ": " only after "column " avoids stopping at an earlier colon; if either mark is absent,
    // the whole message is kept.
    const std::size_t column = what.find("column ");
    const std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return EscapeInvalidUtf8(colon == std::string::npos ? what : what.substr(colon + 2));
}

// --- Children ---

Rect ReadBox(const JsonPlace& place) {
    // ArraySize is given the upper bound only, so the comparison is what refuses a shorter array.
    // Negative widths and heights pass here; ReadChild adds its own test where they are not
    // allowed.
    if (place.ArraySize(4, "numbers") != 4) place.Fail("expected [x, y, width, height]");
    return {place.Element(0).AsNumber(-kCoord, kCoord), place.Element(1).AsNumber(-kCoord, kCoord),
            place.Element(2).AsNumber(-kCoord, kCoord), place.Element(3).AsNumber(-kCoord, kCoord)};
}

std::vector<Point> ReadPoints(const JsonPlace& place) {
    const std::size_t count = place.ArraySize(L::polygonPoints, "points");
    std::vector<Point> points;
    points.reserve(count);
    // Each point gets its own JsonPlace, so an error names the point at fault and not just the
    // polygon.
    for (std::size_t i = 0; i < count; ++i) {
        const JsonPlace point = place.Element(i);
        if (point.ArraySize(2, "numbers") != 2) point.Fail("expected [x, y]");
        points.push_back({point.Element(0).AsNumber(-kCoord, kCoord), point.Element(1).AsNumber(-kCoord, kCoord)});
    }
    return points;
}

FillStyle ReadFill(const JsonPlace& place) {
    // A bare colour string is the short form of an opaque fill: "#FF0000" reads the same as an
    // object with that color and alpha 1. In the object form both fields may be left out, which
    // gives opaque black.
    if (place.Json().is_string()) return {place.AsColor(), 1};
    place.ExpectObject({"color", "alpha"});
    return {place.Color("color", 0x000000), place.Number("alpha", 1, 0, 1)};
}

LineStyle ReadStroke(const JsonPlace& place) {
    // Unlike a fill, a stroke has no short string form. An empty object gives an opaque black line
    // of width 1.
    place.ExpectObject({"width", "color", "alpha"});
    return {place.Number("width", 1, 0, L::lineWidth), place.Color("color", 0x000000), place.Number("alpha", 1, 0, 1)};
}

// The names offered when ReadShape meets an unknown field. The list must be kept in step with the
// chain of comparisons there; a name missing from it would still be read but not be mentioned in
// the error.
const std::initializer_list<std::string_view> kShapeFields = {"path", "rect", "roundRect", "ellipse", "polygon",
                                                                   "radius", "fill", "stroke"};

ShapeItem ReadShape(const JsonPlace& place) {
    ShapeItem shape;
    // Each kind of outline overwrites shape.kind, so with two of them the last one met would win
    // silently. Counting them lets the test after the loop refuse none as well as several.
    int kinds = 0;
    bool hasRadius = false;
    place.ForEachMember([&](std::string_view name, const JsonPlace& member) {
        if (name == "path")
            shape.kind = ShapeItem::Kind::Path, shape.path = member.AsString(L::pathDataBytes), ++kinds;
        else if (name == "rect")
            shape.kind = ShapeItem::Kind::Rect, shape.rect = ReadBox(member), ++kinds;
        else if (name == "roundRect")
            shape.kind = ShapeItem::Kind::RoundRect, shape.rect = ReadBox(member), ++kinds;
        else if (name == "ellipse")
            shape.kind = ShapeItem::Kind::Ellipse, shape.rect = ReadBox(member), ++kinds;
        else if (name == "polygon")
            shape.kind = ShapeItem::Kind::Polygon, shape.points = ReadPoints(member), ++kinds;
        else if (name == "radius")
            shape.radius = member.AsNumber(0, kCoord), hasRadius = true;
        else if (name == "fill")
            shape.fill = ReadFill(member);
        else if (name == "stroke")
            shape.stroke = ReadStroke(member);
        else
            member.FailUnknown(kShapeFields);
    });
    if (kinds != 1) place.Fail("a shape is exactly one of path, rect, roundRect, ellipse, polygon");
    // Tested only after the loop, because a radius can be met before the outline it belongs to. In
    // name order, for instance, "radius" comes ahead of "roundRect". Going back through Member
    // makes the error point at the radius itself.
    if (hasRadius && shape.kind != ShapeItem::Kind::RoundRect) place.Member("radius").Fail("only a roundRect has a radius");
    return shape;
}

TextAlign ReadAlign(const JsonPlace& place) {
    // The comparison is exact, so "Left" is refused. The function has no return after its last
    // line and so depends on Fail leaving by an exception.
    const std::string align = place.AsString(L::nameBytes);
    if (align == "left") return TextAlign::Left;
    if (align == "center") return TextAlign::Center;
    if (align == "right") return TextAlign::Right;
    place.Fail("align is \"left\", \"center\" or \"right\"");
}

TextItem ReadText(const JsonPlace& place) {
    TextItem text;
    // A plain string is the short form: only the text is set, and style and width keep the
    // defaults of TextItem.
    if (place.Json().is_string()) {
        text.text = place.AsString(L::textBytes);
        return text;
    }
    place.ExpectObject({"text", "font", "size", "color", "bold", "align", "width"});
    text.text = place.String("text", "", L::textBytes);
    // The current value is handed in as the fallback, so the defaults of the style stay defined in
    // one place, the type itself. The same holds for size and color below.
    text.style.font = place.String("font", text.style.font, L::nameBytes);
    text.style.size = place.Number("size", text.style.size, 0.1, L::fontSize);
    text.style.color = place.Color("color", text.style.color);
    text.style.bold = place.Bool("bold", false);
    if (auto align = place.Optional("align")) text.style.align = ReadAlign(*align);
    text.width = place.Number("width", 0, 0, kCoord);
    return text;
}

ImageItem ReadImage(const JsonPlace& place) {
    ImageItem image;
    // With the short form the value itself is the file name; otherwise the comma checks the
    // object's fields before looking up "file". Either way, later errors about the name point at
    // the string that holds it.
    const JsonPlace file = place.Json().is_string() ? place : (place.ExpectObject({"file", "width", "height"}), place.Member("file"));
    image.file = file.AsString(L::pathBytes);
    if (!syntax::EndsWithPng(image.file)) file.Fail("a picture is a PNG file (its name ends in .png)");
    if (place.Json().is_object()) {
        // -1 stands for the picture's own size and is also the fallback for a missing field.
        image.width = place.Number("width", -1, -1, kCoord);
        image.height = place.Number("height", -1, -1, kCoord);
        // The range above lets everything from -1 upwards through, so the gap between -1 and 0 has
        // to be closed here: -0.5 is refused, while -1 and 0 pass.
        if ((image.width < 0 && image.width != -1) || (image.height < 0 && image.height != -1))
            place.Fail("a picture's width and height are -1 (its own size) or at least 0");
    }
    return image;
}

// Reads one of the fields a keyframe has (and a child may have inline);
// false when the name is none of them.
bool ReadKeyField(std::string_view name, const JsonPlace& member, Keyframe& key) {
    // Shared by ReadKeyList and ReadChild. Returning false rather than failing lets the caller
    // word the error with its own list of fields. "frame" and "tween" are not handled here on
    // purpose of that sharing: they mean something only in a list of keys, so a child with an
    // inline "tween" is refused as unknown.
    if (name == "x")
        key.x = member.AsNumber(-kCoord, kCoord);
    else if (name == "y")
        key.y = member.AsNumber(-kCoord, kCoord);
    else if (name == "scaleX")
        key.scaleX = member.AsNumber(-L::scale, L::scale);
    else if (name == "scaleY")
        key.scaleY = member.AsNumber(-L::scale, L::scale);
    else if (name == "rotation")
        key.rotation = member.AsNumber(-L::angle, L::angle);
    else if (name == "skew")
        key.skew = member.AsNumber(-L::angle, L::angle);
    else if (name == "alpha")
        key.alpha = member.AsNumber(0, 1);
    else if (name == "visible")
        key.visible = member.AsBool();
    else
        return false;
    return true;
}

// Used only for the error about an unknown field; it has to cover what ReadKeyField accepts, plus
// "frame" and "tween".
const std::initializer_list<std::string_view> kKeyEntryFields = {"frame", "x", "y", "scaleX", "scaleY", "rotation",
                                                                     "skew", "alpha", "visible", "tween"};

std::vector<Keyframe> ReadKeyList(const JsonPlace& list) {
    const std::size_t count = list.ArraySize(L::frames, "keyframes");
    std::vector<Keyframe> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const JsonPlace entry = list.Element(i);
        // A fresh Keyframe for every entry: a field left out takes its default, not the value of
        // the keyframe before it.
        Keyframe key;
        bool hasFrame = false;
        entry.ForEachMember([&](std::string_view name, const JsonPlace& member) {
            if (name == "frame")
                key.frame = member.AsInteger(1, L::frames), hasFrame = true;
            else if (name == "tween")
                key.tween = member.AsBool();
            else if (!ReadKeyField(name, member, key))
                member.FailUnknown(kKeyEntryFields);
        });
        // A keyframe in a list has no frame to fall back on, unlike an inline one, which gets the
        // child's first frame. Order, duplicates and range are left to the validator's CheckKeys,
        // which knows the child's frames.
        if (!hasFrame) entry.Fail("the field \"frame\" is missing");
        keys.push_back(key);
    }
    return keys;
}

nlohmann::json ReadData(const JsonPlace& place) {
    // Only the outer type is checked; what the object holds is kept as it was written. Returning
    // by value copies the whole subtree, one of the recursive steps that the nesting limit keeps
    // bounded.
    if (!place.Json().is_object()) place.Fail("data is an object of named values");
    return place.Json();
}

// The names offered for an unknown field of a child. Those from "x" to "visible" are read by
// ReadKeyField, the others directly in ReadChild.
const std::initializer_list<std::string_view> kChildFields = {
    "name", "shape", "text", "image", "symbol", "firstFrame", "lastFrame", "x", "y", "scaleX", "scaleY",
    "rotation", "skew", "alpha", "visible", "keys", "data", "clipRect"};

Child ReadChild(const JsonPlace& place) {
    Child child;
    // Collects place fields written directly on the child. Whether it is used is known only once
    // all members have been seen.
    Keyframe inlineKey;
    bool hasInlineKey = false, hasKeys = false;
    int kinds = 0;
    place.ForEachMember([&](std::string_view name, const JsonPlace& member) {
        if (name == "name") {
            child.name = member.AsString(L::nameBytes);
        } else if (name == "shape") {
            child.content = ReadShape(member), ++kinds;
        } else if (name == "text") {
            child.content = ReadText(member), ++kinds;
        } else if (name == "image") {
            child.content = ReadImage(member), ++kinds;
        } else if (name == "symbol") {
            InstanceItem instance{member.AsString(L::nameBytes)};
            if (instance.symbol.empty()) member.Fail("the symbol id is empty");
            child.content = std::move(instance), ++kinds;
        } else if (name == "firstFrame") {
            // Only the general limit applies here, since the frame count of the symbol is not
            // passed in; CheckChild compares against it later.
            child.firstFrame = member.AsInteger(1, L::frames);
        } else if (name == "lastFrame") {
            // Unlike firstFrame this may be 0, which means the last frame of the symbol.
            child.lastFrame = member.AsInteger(0, L::frames);
        } else if (name == "keys") {
            child.keys = ReadKeyList(member), hasKeys = true;
        } else if (name == "data") {
            child.data = ReadData(member);
        } else if (name == "clipRect") {
            child.clipRect = ReadBox(member);
            // ReadBox accepts negative sizes, so a clipping rectangle needs this extra test.
            if (child.clipRect->width < 0 || child.clipRect->height < 0)
                member.Fail("a clipping rectangle's width and height are at least 0");
        } else if (ReadKeyField(name, member, inlineKey)) {
            hasInlineKey = true;
        } else {
            member.FailUnknown(kChildFields);
        }
    });
    if (kinds != 1) place.Fail("a child is exactly one of shape, text, image, symbol");
    // Waits until the loop is over, because "clipRect" may be met before the member that decides
    // the content.
    if (child.clipRect && !std::holds_alternative<InstanceItem>(child.content))
        place.Member("clipRect").Fail("only an instance of a symbol has children to clip");
    if (hasInlineKey && hasKeys) place.Fail("a child gives either its place inline (x, y, ...) or a list of keys, not both");
    if (!hasKeys) {
        // A child without a list gets exactly one keyframe, on its first frame: firstFrame 5 with
        // x 20 becomes one key at frame 5 with x 20. The frame is set here and not in the loop, as
        // firstFrame may be met after x. Left at another frame, the key could fall outside the
        // child's range, which CheckKeys refuses.
        inlineKey.frame = child.firstFrame;
        child.keys = {inlineKey};
    }
    return child;
}

// --- Symbols ---

std::vector<Label> ReadLabels(const JsonPlace& list) {
    // Duplicate names and frames beyond the symbol's end pass here and are caught by
    // CheckTimeline.
    const std::size_t count = list.ArraySize(L::labelsPerSymbol, "labels");
    std::vector<Label> labels;
    labels.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const JsonPlace entry = list.Element(i);
        entry.ExpectObject({"name", "frame"});
        labels.push_back({entry.Member("name").AsString(L::nameBytes), entry.Member("frame").AsInteger(1, L::frames)});
    }
    return labels;
}

// A target may be a frame number or a label. A label is replaced by its frame at once, so Action
// holds only numbers: with a label "intro" on frame 12, the target "intro" yields 12. If a name
// occurs twice the first one is taken, but such a symbol does not get past the validator.
int ReadTarget(const JsonPlace& place, const std::vector<Label>& labels) {
    if (!place.Json().is_string()) return place.AsInteger(1, L::frames);
    const std::string label = place.AsString(L::nameBytes);
    for (const Label& known : labels)
        if (known.name == label) return known.frame;
    place.Fail("the symbol has no label \"" + label + "\"");
}

Action ReadAction(const JsonPlace& place, const std::vector<Label>& labels) {
    place.ExpectObject({"frame", "do", "sound", "target"});
    Action action;
    action.frame = place.Member("frame").AsInteger(1, L::frames);
    const JsonPlace what = place.Member("do");
    const std::string kind = what.AsString(L::nameBytes);
    if (kind == "stop")
        action.kind = Action::Kind::Stop;
    else if (kind == "play")
        action.kind = Action::Kind::Play;
    else if (kind == "sound")
        action.kind = Action::Kind::PlaySound;
    else if (kind == "playFrom")
        action.kind = Action::Kind::PlayFrom;
    else if (kind == "stopAt")
        action.kind = Action::Kind::StopAt;
    else
        what.Fail("an action does \"stop\", \"play\", \"sound\", \"playFrom\" or \"stopAt\"");
    // The two kinds that carry a target. A field that a kind needs is read through Member, and one
    // that does not fit the kind is refused below instead of being ignored.
    const bool isGoto = action.kind == Action::Kind::PlayFrom || action.kind == Action::Kind::StopAt;
    if (action.kind == Action::Kind::PlaySound)
        action.sound = place.Member("sound").AsString(L::pathBytes);
    else if (place.Has("sound"))
        place.Member("sound").Fail("only a \"sound\" action names a sound");
    if (isGoto)
        action.target = ReadTarget(place.Member("target"), labels);
    else if (place.Has("target"))
        place.Member("target").Fail("only a goto has a target");
    return action;
}

// Both counters belong to the callers and keep growing from layer to layer; the second also
// carries over from symbol to symbol.
Layer ReadLayer(const JsonPlace& place, long& childrenInSymbol, long& childrenInMovie) {
    place.ExpectObject({"name", "children"});
    Layer layer;
    layer.name = place.String("name", "", L::nameBytes);
    auto list = place.Optional("children");
    if (!list) return layer;
    const std::size_t count = list->ArraySize(L::childrenPerSymbol, "children");
    // The whole list is counted before any child is read, so an excessive one is refused before
    // memory is spent on it. The limit on a single list is not enough: two layers of 6000 children
    // each pass ArraySize, but the second brings the symbol to 12000 and fails.
    childrenInSymbol += static_cast<long>(count);
    childrenInMovie += static_cast<long>(count);
    if (childrenInSymbol > L::childrenPerSymbol) list->Fail("a symbol has at most 10000 children");
    if (childrenInMovie > L::childrenPerMovie) list->Fail("the movie has more than 200000 children in all");
    layer.children.reserve(count);
    for (std::size_t i = 0; i < count; ++i) layer.children.push_back(ReadChild(list->Element(i)));
    return layer;
}

Symbol ReadSymbol(const JsonPlace& place, long& childrenInMovie) {
    place.ExpectObject({"id", "class", "frames", "labels", "actions", "data", "layers"});
    Symbol symbol;
    const JsonPlace id = place.Member("id");
    symbol.id = id.AsString(L::nameBytes);
    if (symbol.id.empty()) id.Fail("the symbol id is empty");
    symbol.className = place.String("class", "", L::nameBytes);
    symbol.frames = place.Integer("frames", 1, 1, L::frames);
    // Labels have to be read before the actions, since ReadAction looks up goto targets in
    // symbol.labels.
    if (auto labels = place.Optional("labels")) symbol.labels = ReadLabels(*labels);
    if (auto actions = place.Optional("actions")) {
        const std::size_t count = actions->ArraySize(L::actionsPerSymbol, "actions");
        symbol.actions.reserve(count);
        for (std::size_t i = 0; i < count; ++i) symbol.actions.push_back(ReadAction(actions->Element(i), symbol.labels));
    }
    if (auto data = place.Optional("data")) symbol.data = ReadData(*data);
    if (auto layers = place.Optional("layers")) {
        const std::size_t count = layers->ArraySize(L::layersPerSymbol, "layers");
        // Starts again for each symbol, while childrenInMovie is passed through from ReadMovie.
        long childrenInSymbol = 0;
        symbol.layers.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            symbol.layers.push_back(ReadLayer(layers->Element(i), childrenInSymbol, childrenInMovie));
    }
    return symbol;
}

Movie ReadMovie(const JsonPlace& top) {
    top.ExpectObject({"version", "frameRate", "width", "height", "root", "symbols"});
    Movie movie;
    // The accepted range is far wider than what is supported, so that version 2 gets the message
    // about unknown versions and not one about a number out of range. A missing version counts as
    // 1.
    const int version = top.Integer("version", 1, 0, 1000000);
    if (version != 1) top.Member("version").Fail("version " + std::to_string(version) + " is not known; this program reads version 1");
    movie.version = version;
    movie.frameRate = top.Number("frameRate", movie.frameRate, 0.01, L::frameRate);
    movie.width = top.Number("width", movie.width, 1, L::stageSide);
    movie.height = top.Number("height", movie.height, 1, L::stageSide);
    // Only read as text here; that the id belongs to a symbol is checked by the validator once all
    // symbols are known.
    movie.root = top.Member("root").AsString(L::nameBytes);
    const JsonPlace symbols = top.Member("symbols");
    const std::size_t count = symbols.ArraySize(L::symbols, "symbols");
    long childrenInMovie = 0;
    movie.symbols.reserve(count);
    for (std::size_t i = 0; i < count; ++i) movie.symbols.push_back(ReadSymbol(symbols.Element(i), childrenInMovie));
    return movie;
}
}  // namespace

Result<Movie> MovieReader::Parse(std::string_view text, const std::string& fileName) {
    // Stands before both routes, so neither is started on an oversized text. ParseThroughDocument
    // repeats it because it can also be called directly.
    if (text.size() > L::fileBytes) return MovieError{fileName, "", "the file is larger than 16 MB"};
    // A plainly written file is read in one pass (which bounds the nesting
    // itself) and checked; any other is read again through a document,
    // which finds what is wrong and words the error.
    if (auto movie = DirectMovieReader::Read(text)) {
        // A movie that was read but breaks a rule is reported straight away; there is no second
        // pass through the document, as the validator supplies place and message itself.
        if (auto problem = MovieValidator::Check(*movie, fileName)) return *problem;
        return std::move(*movie);
    }
    return ParseThroughDocument(text, fileName);
}

Result<Movie> MovieReader::ParseThroughDocument(std::string_view text, const std::string& fileName) {
    if (text.size() > L::fileBytes) return MovieError{fileName, "", "the file is larger than 16 MB"};
    // Has to come before the parse, which builds the nested values this limit is meant to bound.
    if (auto nesting = CheckNesting(text)) return MovieError{fileName, nesting->place, nesting->message};
    try {
        nlohmann::json document;
        try {
            // The arguments after the text mean no callback, errors thrown as exceptions, and
            // comments skipped. CheckNesting skips comments for the same reason.
            document = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
        } catch (const nlohmann::json::parse_error& error) {
            // The parser counts bytes from 1 and LineAndColumn from 0, so byte 5 becomes offset 4.
            // The test for 0 keeps the unsigned subtraction from wrapping to a huge offset.
            const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
            return MovieError{fileName, LineAndColumn(text, at), SyntaxMessage(error.what())};
        }
        Movie movie = ReadMovie(JsonPlace(document));
        if (auto problem = MovieValidator::Check(movie, fileName)) return *problem;
        return movie;
    } catch (const ReadFailure& failure) {
        // Everything the Read functions refuse arrives here, with the place already worded by the
        // JsonPlace that failed.
        return MovieError{fileName, failure.place, failure.message};
    } catch (const nlohmann::json::exception& error) {
        // Other errors of the JSON library carry no position in the text, so the place stays
        // empty.
        return MovieError{fileName, "", EscapeInvalidUtf8(error.what())};
    } catch (const std::bad_alloc&) {
        return MovieError{fileName, "", "not enough memory to read the movie"};
    }
}

Result<Movie> MovieReader::ReadFile(const std::string& fullPath, const std::string& fileName) {
    namespace fs = std::filesystem;
    // Passing an error code selects the overloads that report through it instead of throwing.
    std::error_code error;
    if (!fs::exists(fullPath, error)) return MovieError{fileName, "", "the file does not exist"};
    if (!fs::is_regular_file(fullPath, error)) return MovieError{fileName, "", "this is not a file"};
    const auto size = fs::file_size(fullPath, error);
    // Has to come before the size test: on failure file_size returns the largest possible value,
    // which would otherwise be reported as a file that is too large.
    if (error) return MovieError{fileName, "", "the file cannot be read (" + error.message() + ")"};
    // Tested before the buffer is made, so an oversized file costs no memory.
    if (size > L::fileBytes) return MovieError{fileName, "", "the file is larger than 16 MB"};
    // Binary mode keeps line ends as they are, so the byte count agrees with file_size and error
    // offsets match the file.
    std::ifstream in(fullPath, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Covers a file that could not be opened as well as one that has shrunk since its size was
    // taken, because a short read counts as failure. An empty file gets through and is left to
    // Parse.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return MovieError{fileName, "", "the file cannot be read"};
    return Parse(text, fileName);
}

Result<Movie> MovieReader::Load(const PathResolver& paths, const std::string& path) {
    const std::string ext = extension;
    // With "<=" a name made of the extension alone is refused, and the subtraction that follows
    // cannot wrap below zero. "a.movie.json" passes, ".movie.json" does not. The case of the
    // letters matters.
    if (path.size() <= ext.size() || path.compare(path.size() - ext.size(), ext.size(), ext) != 0)
        return MovieError{path, "", "a movie file's name ends in " + ext};
    auto resolved = paths.Resolve("", path);
    if (!resolved) return MovieError{path, "", resolved.Error()};
    // The resolved path is used to open the file, while errors go on naming the path the caller
    // gave.
    return ReadFile(resolved->full, path);
}

}  // namespace platform::movie
