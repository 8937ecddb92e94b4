#include "platform/movie/MovieWriter.h"

#include <cstdio>
#include <fstream>

namespace platform::movie {
namespace {
using Json = nlohmann::ordered_json;

std::string ColorText(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// Free data keeps its values; only the member order becomes the writer's.
Json Copy(const nlohmann::json& value) {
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
    switch (value.type()) {
        case nlohmann::json::value_t::string: return value.get<std::string>();
        case nlohmann::json::value_t::boolean: return value.get<bool>();
        case nlohmann::json::value_t::number_integer: return value.get<std::int64_t>();
        case nlohmann::json::value_t::number_unsigned: return value.get<std::uint64_t>();
        case nlohmann::json::value_t::number_float: return value.get<double>();
        default: return nullptr;
    }
}

Json Box(const Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }

Json FillJson(const FillStyle& fill) {
    if (fill.alpha == 1) return ColorText(fill.color);
    return Json{{"color", ColorText(fill.color)}, {"alpha", fill.alpha}};
}

Json StrokeJson(const LineStyle& line) {
    Json out = Json::object();
    if (line.thickness != 1) out["width"] = line.thickness;
    if (line.color != 0) out["color"] = ColorText(line.color);
    if (line.alpha != 1) out["alpha"] = line.alpha;
    return out;
}

Json ShapeJson(const ShapeItem& shape) {
    Json out = Json::object();
    switch (shape.kind) {
        case ShapeItem::Kind::Path: out["path"] = shape.path; break;
        case ShapeItem::Kind::Rect: out["rect"] = Box(shape.rect); break;
        case ShapeItem::Kind::RoundRect:
            out["roundRect"] = Box(shape.rect);
            out["radius"] = shape.radius;
            break;
        case ShapeItem::Kind::Ellipse: out["ellipse"] = Box(shape.rect); break;
        case ShapeItem::Kind::Polygon: {
            Json points = Json::array();
            for (const Point& p : shape.points) points.push_back(Json::array({p.x, p.y}));
            out["polygon"] = std::move(points);
            break;
        }
    }
    if (shape.fill) out["fill"] = FillJson(*shape.fill);
    if (shape.stroke) out["stroke"] = StrokeJson(*shape.stroke);
    return out;
}

const char* AlignText(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return "center";
        case TextAlign::Right: return "right";
        case TextAlign::Left: break;
    }
    return "left";
}

Json TextJson(const TextItem& text) {
    const TextItem plain{text.text, {}, 0};
    if (text == plain) return text.text;
    const TextStyle defaults;
    Json out{{"text", text.text}};
    if (text.style.font != defaults.font) out["font"] = text.style.font;
    if (text.style.size != defaults.size) out["size"] = text.style.size;
    if (text.style.color != defaults.color) out["color"] = ColorText(text.style.color);
    if (text.style.bold) out["bold"] = true;
    if (text.style.align != defaults.align) out["align"] = AlignText(text.style.align);
    if (text.width != 0) out["width"] = text.width;
    return out;
}

Json ImageJson(const ImageItem& image) {
    if (image.width == -1 && image.height == -1) return image.file;
    Json out{{"file", image.file}};
    if (image.width != -1) out["width"] = image.width;
    if (image.height != -1) out["height"] = image.height;
    return out;
}

void PutKeyFields(Json& out, const Keyframe& key) {
    const Keyframe defaults;
    if (key.x != defaults.x) out["x"] = key.x;
    if (key.y != defaults.y) out["y"] = key.y;
    if (key.scaleX != defaults.scaleX) out["scaleX"] = key.scaleX;
    if (key.scaleY != defaults.scaleY) out["scaleY"] = key.scaleY;
    if (key.rotation != defaults.rotation) out["rotation"] = key.rotation;
    if (key.skew != defaults.skew) out["skew"] = key.skew;
    if (key.alpha != defaults.alpha) out["alpha"] = key.alpha;
    if (!key.visible) out["visible"] = false;
}

Json ChildJson(const Child& child) {
    Json out = Json::object();
    if (!child.name.empty()) out["name"] = child.name;
    std::visit(
        [&](const auto& content) {
            using T = std::decay_t<decltype(content)>;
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
        PutKeyFields(out, child.keys[0]);
    } else {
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
    return out;
}

const char* ActionText(Action::Kind kind) {
    switch (kind) {
        case Action::Kind::Play: return "play";
        case Action::Kind::PlaySound: return "sound";
        case Action::Kind::GotoAndPlay: return "gotoAndPlay";
        case Action::Kind::GotoAndStop: return "gotoAndStop";
        case Action::Kind::Stop: break;
    }
    return "stop";
}

Json SymbolJson(const Symbol& symbol) {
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
            if (action.kind == Action::Kind::PlaySound) entry["sound"] = action.sound;
            if (action.kind == Action::Kind::GotoAndPlay || action.kind == Action::Kind::GotoAndStop)
                entry["target"] = action.target;
            actions.push_back(std::move(entry));
        }
        out["actions"] = std::move(actions);
    }
    if (!symbol.data.is_null()) out["data"] = Copy(symbol.data);
    Json layers = Json::array();
    for (const Layer& layer : symbol.layers) {
        Json entry = Json::object();
        if (!layer.name.empty()) entry["name"] = layer.name;
        Json children = Json::array();
        for (const Child& child : layer.children) children.push_back(ChildJson(child));
        entry["children"] = std::move(children);
        layers.push_back(std::move(entry));
    }
    out["layers"] = std::move(layers);
    return out;
}
}  // namespace

nlohmann::ordered_json MovieWriter::ToJson(const Movie& movie) {
    const Movie defaults;
    Json out{{"version", movie.version}};
    if (movie.frameRate != defaults.frameRate) out["frameRate"] = movie.frameRate;
    if (movie.width != defaults.width) out["width"] = movie.width;
    if (movie.height != defaults.height) out["height"] = movie.height;
    out["root"] = movie.root;
    Json symbols = Json::array();
    for (const Symbol& symbol : movie.symbols) symbols.push_back(SymbolJson(symbol));
    out["symbols"] = std::move(symbols);
    return out;
}

std::string MovieWriter::Write(const Movie& movie) {
    // Invalid UTF-8 in a text is replaced rather than failing the whole file.
    return ToJson(movie).dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::optional<std::string> MovieWriter::WriteFile(const Movie& movie, const std::string& path) {
    const std::string text = Write(movie);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + path + " for writing";
    out << text;
    out.close();
    if (!out) return "cannot write " + path;
    return std::nullopt;
}

}  // namespace platform::movie
