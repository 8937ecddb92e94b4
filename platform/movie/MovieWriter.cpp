/*
 * Turns a Movie into JSON whose members keep the order in which the code adds them. The small
 * helpers each convert one piece of the model and leave out what equals its default, so the
 * defaults compared here are part of the format. ToJson nests their results into one tree, while
 * Write joins the text of the same heads and children by hand to control the line breaks, and
 * WriteFile puts that text on disk. The helpers share no state, and each returns a new value or
 * fills the object it is handed.
 */
#include "platform/movie/MovieWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace platform::movie {
namespace {
using Json = nlohmann::ordered_json;

// The mask drops everything above 24 bits, so the text is exactly "#" and six digits and fills the
// buffer with its terminator: 255 gives "#0000FF".
std::string ColorText(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// Free data keeps its values; only the member order becomes the writer's.
Json Copy(const nlohmann::json& value) {
    // The source type iterates its keys in sorted order, so free data comes out sorted by key at
    // every depth.
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, member] : value.items()) out[key] = Copy(member);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& element : value) out.push_back(Copy(element));
        return out;
    }
    // Each number kind is copied as its own type, so a large 64-bit integer doesn't lose digits by
    // passing through a double. Null ends in the default branch.
    switch (value.type()) {
        case nlohmann::json::value_t::string: return value.get<std::string>();
        case nlohmann::json::value_t::boolean: return value.get<bool>();
        case nlohmann::json::value_t::number_integer: return value.get<std::int64_t>();
        case nlohmann::json::value_t::number_unsigned: return value.get<std::uint64_t>();
        case nlohmann::json::value_t::number_float: return value.get<double>();
        default: return nullptr;
    }
}

// Whole numbers are written without a fraction (100, not 100.0); they read
// back as the same double.
Json Num(double v) {
    // Below 1e15 a double holds whole numbers exactly and the cast can't overflow. NaN fails the
    // first test and infinity the second, so both stay doubles, as does 2.5.
    if (std::floor(v) == v && std::abs(v) < 1e15) return static_cast<std::int64_t>(v);
    return v;
}

Json Box(const Rect& r) { return Json::array({Num(r.x), Num(r.y), Num(r.width), Num(r.height)}); }

// An opaque fill is the bare colour string. With alpha 0.5, red becomes
// {"color":"#FF0000","alpha":0.5}.
Json FillJson(const FillStyle& fill) {
    if (fill.alpha == 1) return ColorText(fill.color);
    return Json{{"color", ColorText(fill.color)}, {"alpha", Num(fill.alpha)}};
}

// May return an empty object. ShapeJson still writes it, because the member's presence is what
// says that there is a stroke.
Json StrokeJson(const LineStyle& line) {
    Json out = Json::object();
    if (line.thickness != 1) out["width"] = Num(line.thickness);
    if (line.color != 0) out["color"] = ColorText(line.color);
    if (line.alpha != 1) out["alpha"] = Num(line.alpha);
    return out;
}

Json ShapeJson(const ShapeItem& shape) {
    Json out = Json::object();
    // The kind picks the member's name, which is the only record of the kind. Three kinds share
    // the rect field and differ in the file by that name alone.
    switch (shape.kind) {
        case ShapeItem::Kind::Path: out["path"] = shape.path; break;
        case ShapeItem::Kind::Rect: out["rect"] = Box(shape.rect); break;
        case ShapeItem::Kind::RoundRect:
            out["roundRect"] = Box(shape.rect);
            out["radius"] = Num(shape.radius);
            break;
        case ShapeItem::Kind::Ellipse: out["ellipse"] = Box(shape.rect); break;
        case ShapeItem::Kind::Polygon: {
            Json points = Json::array();
            for (const Point& p : shape.points) points.push_back(Json::array({Num(p.x), Num(p.y)}));
            out["polygon"] = std::move(points);
            break;
        }
    }
    if (shape.fill) out["fill"] = FillJson(*shape.fill);
    if (shape.stroke) out["stroke"] = StrokeJson(*shape.stroke);
    return out;
}

// Left, and any value outside the enum, falls through to the last return.
const char* AlignText(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return "center";
        case TextAlign::Right: return "right";
        case TextAlign::Left: break;
    }
    return "left";
}

Json TextJson(const TextItem& text) {
    // An item equal to one that holds just this text is written as a bare string. Anything else
    // becomes an object with the fields that differ.
    const TextItem plain{text.text, {}, 0};
    if (text == plain) return text.text;
    const TextStyle defaults;
    Json out{{"text", text.text}};
    if (text.style.font != defaults.font) out["font"] = text.style.font;
    if (text.style.size != defaults.size) out["size"] = Num(text.style.size);
    if (text.style.color != defaults.color) out["color"] = ColorText(text.style.color);
    if (text.style.bold) out["bold"] = true;
    if (text.style.align != defaults.align) out["align"] = AlignText(text.style.align);
    if (text.width != 0) out["width"] = Num(text.width);
    return out;
}

Json ImageJson(const ImageItem& image) {
    // -1 marks a size that isn't set, so 0 would be written. With neither size set, the file name
    // alone stands for the image.
    if (image.width == -1 && image.height == -1) return image.file;
    Json out{{"file", image.file}};
    if (image.width != -1) out["width"] = Num(image.width);
    if (image.height != -1) out["height"] = Num(image.height);
    return out;
}

// Adds to an object the caller has begun. The key's frame and tween are not handled here:
// ChildJson writes them, or leaves them out where the inline form implies them.
void PutKeyFields(Json& out, const Keyframe& key) {
    const Keyframe defaults;
    if (key.x != defaults.x) out["x"] = Num(key.x);
    if (key.y != defaults.y) out["y"] = Num(key.y);
    if (key.scaleX != defaults.scaleX) out["scaleX"] = Num(key.scaleX);
    if (key.scaleY != defaults.scaleY) out["scaleY"] = Num(key.scaleY);
    if (key.rotation != defaults.rotation) out["rotation"] = Num(key.rotation);
    if (key.skew != defaults.skew) out["skew"] = Num(key.skew);
    if (key.alpha != defaults.alpha) out["alpha"] = Num(key.alpha);
    if (!key.visible) out["visible"] = false;
}

Json ChildJson(const Child& child) {
    Json out = Json::object();
    if (!child.name.empty()) out["name"] = child.name;
    std::visit(
        [&](const auto& content) {
            using T = std::decay_t<decltype(content)>;
            // The branches must be if constexpr, since each helper accepts only its own content
            // type. A new content type without a branch would still compile, and its child would
            // be written with no content member.
            if constexpr (std::is_same_v<T, ShapeItem>) out["shape"] = ShapeJson(content);
            if constexpr (std::is_same_v<T, TextItem>) out["text"] = TextJson(content);
            if constexpr (std::is_same_v<T, ImageItem>) out["image"] = ImageJson(content);
            if constexpr (std::is_same_v<T, InstanceItem>) out["symbol"] = content.symbol;
        },
        child.content);
    if (child.firstFrame != 1) out["firstFrame"] = child.firstFrame;
    if (child.lastFrame != 0) out["lastFrame"] = child.lastFrame;
    // One untweened key at the first frame is written inline, as an author would.
    if (child.keys.size() == 1 && child.keys[0].frame == child.firstFrame && !child.keys[0].tween) {
        // The inline form has no place for a frame or a tween, hence the three conditions. A child
        // from frame 5 with one key there at x 10 gives "firstFrame":5,"x":10; with the key at
        // frame 7 it gives "keys":[{"frame":7,"x":10}].
        PutKeyFields(out, child.keys[0]);
    } else {
        // A child without keys also comes here and gets an empty array, which keeps it distinct
        // from one default key written inline.
        Json keys = Json::array();
        for (const Keyframe& key : child.keys) {
            Json entry{{"frame", key.frame}};
            PutKeyFields(entry, key);
            if (key.tween) entry["tween"] = true;
            keys.push_back(std::move(entry));
        }
        out["keys"] = std::move(keys);
    }
    if (!child.data.is_null()) out["data"] = Copy(child.data);
    if (child.clipRect) out["clipRect"] = Box(*child.clipRect);
    return out;
}

const char* ActionText(Action::Kind kind) {
    switch (kind) {
        case Action::Kind::Play: return "play";
        case Action::Kind::PlaySound: return "sound";
        case Action::Kind::PlayFrom: return "playFrom";
        case Action::Kind::StopAt: return "stopAt";
        case Action::Kind::Stop: break;
    }
    return "stop";
}

// Everything of a symbol but its layers.
Json SymbolHead(const Symbol& symbol) {
    Json out{{"id", symbol.id}};
    if (!symbol.className.empty()) out["class"] = symbol.className;
    if (symbol.frames != 1) out["frames"] = symbol.frames;
    if (!symbol.labels.empty()) {
        Json labels = Json::array();
        for (const Label& label : symbol.labels) labels.push_back({{"name", label.name}, {"frame", label.frame}});
        out["labels"] = std::move(labels);
    }
    if (!symbol.actions.empty()) {
        Json actions = Json::array();
        for (const Action& action : symbol.actions) {
            Json entry{{"frame", action.frame}, {"do", ActionText(action.kind)}};
            // Sound and target are written just for the kinds tested here; a value left in them
            // under another kind is dropped.
            if (action.kind == Action::Kind::PlaySound) entry["sound"] = action.sound;
            if (action.kind == Action::Kind::PlayFrom || action.kind == Action::Kind::StopAt)
                entry["target"] = action.target;
            actions.push_back(std::move(entry));
        }
        out["actions"] = std::move(actions);
    }
    if (!symbol.data.is_null()) out["data"] = Copy(symbol.data);
    return out;
}

Json LayerHead(const Layer& layer) {
    Json out = Json::object();
    if (!layer.name.empty()) out["name"] = layer.name;
    return out;
}

// Used by ToJson only. Write puts the same pieces together itself, so a new member belongs in
// SymbolHead, LayerHead or ChildJson, where both outputs pick it up.
Json SymbolJson(const Symbol& symbol) {
    Json out = SymbolHead(symbol);
    Json layers = Json::array();
    for (const Layer& layer : symbol.layers) {
        Json entry = LayerHead(layer);
        Json children = Json::array();
        for (const Child& child : layer.children) children.push_back(ChildJson(child));
        entry["children"] = std::move(children);
        layers.push_back(std::move(entry));
    }
    out["layers"] = std::move(layers);
    return out;
}

// Invalid UTF-8 in a text is replaced rather than failing the whole file.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// An object's compact text without its closing brace, ready for more members.
std::string OpenObject(const Json& head) {
    // {"id":"a"} becomes {"id":"a", and {} becomes a lone brace. The caller must add at least one
    // member and the closing brace, or the comma is left dangling.
    std::string text = Dump(head);
    text.pop_back();
    return text + (head.empty() ? "" : ",");
}
}  // namespace

// Version, root and symbols are written even when they hold defaults.
nlohmann::ordered_json MovieWriter::ToJson(const Movie& movie) {
    const Movie defaults;
    Json out{{"version", movie.version}};
    if (movie.frameRate != defaults.frameRate) out["frameRate"] = Num(movie.frameRate);
    if (movie.width != defaults.width) out["width"] = Num(movie.width);
    if (movie.height != defaults.height) out["height"] = Num(movie.height);
    out["root"] = movie.root;
    Json symbols = Json::array();
    for (const Symbol& symbol : movie.symbols) symbols.push_back(SymbolJson(symbol));
    out["symbols"] = std::move(symbols);
    return out;
}

// One line per movie field, symbol head, layer head and child: short files
// that a person can read and a diff can show.
std::string MovieWriter::Write(const Movie& movie) {
    // A copy without symbols goes through ToJson, so the header fields follow the same rules there
    // and here. Its empty symbols array is then removed, because the loop below writes the real
    // one.
    Json head = ToJson(Movie{movie.version, movie.frameRate, movie.width, movie.height, movie.root, {}});
    head.erase("symbols");
    std::string out = "{\n";
    // Dumping the key as a JSON string quotes and escapes it. Every header line can end in a comma
    // because "symbols" always follows.
    for (const auto& [key, value] : head.items()) out += " " + Dump(Json(key)) + ": " + Dump(value) + ",\n";
    out += " \"symbols\": [";
    for (std::size_t s = 0; s < movie.symbols.size(); ++s) {
        const Symbol& symbol = movie.symbols[s];
        // The comma goes before each element but the first, so none trails the last one.
        out += std::string(s ? "," : "") + "\n  " + OpenObject(SymbolHead(symbol)) + "\"layers\":[";
        for (std::size_t l = 0; l < symbol.layers.size(); ++l) {
            const Layer& layer = symbol.layers[l];
            out += std::string(l ? "," : "") + "\n   " + OpenObject(LayerHead(layer)) + "\"children\":[";
            for (std::size_t c = 0; c < layer.children.size(); ++c)
                out += std::string(c ? "," : "") + "\n    " + Dump(ChildJson(layer.children[c]));
            // Closes the children array and the layer that OpenObject left open. An empty layer
            // closes on its own line as {"children":[]}.
            out += layer.children.empty() ? "]}" : "\n   ]}";
        }
        out += symbol.layers.empty() ? "]}" : "\n  ]}";
    }
    out += movie.symbols.empty() ? "]\n}\n" : "\n ]\n}\n";
    return out;
}

std::optional<std::string> MovieWriter::WriteFile(const Movie& movie, const std::string& path) {
    // The text is complete before the file is opened, so an exception while building it leaves an
    // existing file untouched.
    const std::string text = Write(movie);
    // Binary mode keeps "\n" as it is on Windows, so the bytes are the same on each platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + path + " for writing";
    out << text;
    // Closing flushes the buffer, so an error such as a full disk may show up only here; the
    // stream is tested afterwards for that reason.
    out.close();
    if (!out) return "cannot write " + path;
    return std::nullopt;
}

}  // namespace platform::movie
