// The data model of a movie file, shared by the reader, the writer, the
// movie builder and the asset-set generator. A movie is a library of
// symbols; each symbol is a clip with frames, labels, frame actions and
// layers of timeline children. A written movie reads back equal. The file
// format is described in docs/movie-format.md; MovieValidator says what a
// movie must hold to be built.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace platform::movie {

// A drawing: SVG path data or a primitive, with fill and stroke.
struct ShapeItem {
    enum class Kind { Path, Rect, RoundRect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    std::string path;            // Path: SVG path data
    Rect rect;                   // Rect, RoundRect, Ellipse: the box
    double radius = 0;           // RoundRect
    std::vector<Point> points;   // Polygon
    std::optional<FillStyle> fill;
    std::optional<LineStyle> stroke;
    friend bool operator==(const ShapeItem&, const ShapeItem&) = default;
};

struct TextItem {
    std::string text;
    TextStyle style;
    double width = 0;  // box width; 0 fits the text
    friend bool operator==(const TextItem&, const TextItem&) = default;
};

struct ImageItem {
    std::string file;  // PNG, relative to the movie's folder
    double width = -1, height = -1;  // drawn size; -1 keeps the picture's size
    friend bool operator==(const ImageItem&, const ImageItem&) = default;
};

struct InstanceItem {
    std::string symbol;  // id of a symbol of the same movie
    friend bool operator==(const InstanceItem&, const InstanceItem&) = default;
};

struct Keyframe {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, skew = 0;
    double alpha = 1;
    bool visible = true;
    bool tween = false;  // interpolate towards the next keyframe
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

struct Child {
    std::string name;  // instance name, may be empty
    std::variant<ShapeItem, TextItem, ImageItem, InstanceItem> content;
    int firstFrame = 1;
    int lastFrame = 0;  // 0: to the symbol's last frame
    // In frame order, inside the child's frames. The builder adds one at
    // firstFrame when the first is later (a copy of it) or there is none.
    std::vector<Keyframe> keys;
    nlohmann::json data;  // free data (e.g. "hint") for this instance, an object or null
    // An instance's children are drawn and hit only inside this rectangle
    // of its own coordinates; none: unclipped. Instances of symbols only.
    std::optional<Rect> clipRect;
    friend bool operator==(const Child&, const Child&) = default;
};

struct Layer {
    std::string name;
    std::vector<Child> children;  // bottom first
    friend bool operator==(const Layer&, const Layer&) = default;
};

struct Label {
    std::string name;
    int frame = 1;
    friend bool operator==(const Label&, const Label&) = default;
};

struct Action {
    enum class Kind { Stop, Play, PlaySound, PlayFrom, StopAt };
    int frame = 1;
    Kind kind = Kind::Stop;
    std::string sound;  // PlaySound: MP3 path relative to the movie's folder
    int target = 0;     // PlayFrom, StopAt
    friend bool operator==(const Action&, const Action&) = default;
};

struct Symbol {
    std::string id;
    std::string className;  // bound C++ class, empty for a plain clip
    int frames = 1;
    std::vector<Label> labels;
    std::vector<Action> actions;
    std::vector<Layer> layers;  // bottom layer first
    nlohmann::json data;        // free data attached to every instance, an object or null
    friend bool operator==(const Symbol&, const Symbol&) = default;
};

struct Movie {
    int version = 1;
    double frameRate = 24;
    double width = 1280, height = 720;
    std::string root;  // id of the root symbol
    std::vector<Symbol> symbols;
    friend bool operator==(const Movie&, const Movie&) = default;

    // Null when no symbol has the id.
    const Symbol* Find(const std::string& id) const;
};

}  // namespace platform::movie
