/*
 * Builds a movie in passes: it checks the data when the source calls for it, finds the symbols the
 * root can reach, loads their pictures, gives each of those symbols a timeline and a factory, and
 * finally calls the root's factory. No clip is made before that last call; timelines hold creation
 * functions that capture shared data and the factories of nested symbols. Symbols must therefore
 * be handled bottom up, and pictures loaded before timelines. Errors return early as values, while
 * warnings are collected and written after the last error check.
 */
#include "platform/movie/MovieBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/Debug.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/movie/MovieLimits.h"
#include "platform/movie/MovieValidator.h"

namespace platform::movie {
namespace {

// Indexes count from zero, as in a JSON pointer, so "/symbols/0" is the first symbol.
std::string SymbolPlace(int s) { return "/symbols/" + std::to_string(s); }
std::string ChildPlace(int s, std::size_t l, std::size_t c) {
    return SymbolPlace(s) + "/layers/" + std::to_string(l) + "/children/" + std::to_string(c);
}

// Free data goes onto the object as one json value per key.
void AttachData(DisplayObject& object, const nlohmann::json& data) {
    // Null data, the default for symbols and children, attaches nothing.
    if (!data.is_object()) return;
    for (const auto& [key, value] : data.items()) object.Extra().Set<nlohmann::json>(key, value);
}

// What every object made for one child gets: its instance name, the child's
// free data (over the symbol's) and the movie's scope.
struct ChildIdentity {
    std::string name;
    std::shared_ptr<const nlohmann::json> data;  // null when the child has none
    ScopePtr scope;
    std::optional<Rect> clipRect;

    void Apply(DisplayObject& object) const {
        object.SetName(name);
        object.SetScope(scope);
        if (data) AttachData(object, *data);
        // Without a rectangle the object's own clipping is left as it is, not cleared.
        if (clipRect) object.SetClipRect(clipRect);
    }
};

// The point a shape's outline starts at. A stroke style starts its path at
// the pen, so the pen is put there first; otherwise the origin would count
// as drawn and widen the shape's bounds.
Point StartOf(const ShapeItem& item) {
    // Each case must agree with where the matching Draw call in DrawItem begins its outline, or
    // the bounds take in a stray point.
    const Rect& r = item.rect;
    switch (item.kind) {
        case ShapeItem::Kind::Rect: return {r.x, r.y};
        case ShapeItem::Kind::RoundRect: {
            // The radius is held to half the shorter side: a 100 x 40 box with radius 30 gets 20,
            // so its outline starts 20 to the right of the corner. Taking absolute sizes keeps the
            // upper bound from going below zero, which clamp does not allow.
            const double radius = std::clamp(item.radius, 0.0, std::min(std::abs(r.width), std::abs(r.height)) / 2);
            return {r.x + radius, r.y};
        }
        // The rightmost point of the ellipse, at half its height.
        case ShapeItem::Kind::Ellipse: return {r.x + r.width, r.y + r.height / 2};
        case ShapeItem::Kind::Polygon: return item.points.empty() ? Point{} : item.points.front();
        case ShapeItem::Kind::Path: {
            // "M x y" or "m x y" at the start; any other start begins at the origin.
            const char* at = item.path.c_str();
            while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r') ++at;
            // A relative "m" at the start of a path counts from the origin, so both letters give
            // the same point.
            if (*at != 'M' && *at != 'm') return {};
            char* end = nullptr;
            // strtod skips leading blanks and stops at the first character that is not part of the
            // number. For "M10-5" it reads 10 and stops at the minus sign, and the second call
            // reads -5.
            const double x = std::strtod(at + 1, &end);
            // An end that has not moved means no number was read, which is how strtod tells that
            // apart from a real 0.
            if (end == at + 1) return {};
            while (*end == ' ' || *end == ',' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
            const char* yStart = end;
            const double y = std::strtod(yStart, &end);
            if (end == yStart) return {};
            return {x, y};
        }
    }
    return {};
}

// Path data was checked when the movie was validated.
void DrawItem(Shape& shape, const ShapeItem& item) {
    // The pen moves before the fill and line style begin; a shape with fill alone needs no such
    // move.
    if (item.stroke) {
        const Point start = StartOf(item);
        shape.MoveTo(start.x, start.y);
    }
    if (item.fill) shape.BeginFill(item.fill->color, item.fill->alpha);
    if (item.stroke) shape.SetLineStyle(item.stroke->thickness, item.stroke->color, item.stroke->alpha);
    const Rect& r = item.rect;
    switch (item.kind) {
        case ShapeItem::Kind::Rect: shape.DrawRect(r.x, r.y, r.width, r.height); break;
        case ShapeItem::Kind::RoundRect: shape.DrawRoundRect(r.x, r.y, r.width, r.height, item.radius); break;
        case ShapeItem::Kind::Ellipse: shape.DrawEllipse(r.x, r.y, r.width, r.height); break;
        case ShapeItem::Kind::Polygon: shape.DrawPolygon(item.points); break;
        case ShapeItem::Kind::Path: shape.DrawSvgPath(item.path); break;
    }
    if (item.fill) shape.EndFill();
}

// Width and height from a PNG's header, read before the picture is decoded
// so that an absurd size is refused without allocating it.
bool ReadPngSize(const std::string& file, long& width, long& height) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4
    // of width and 4 of height. A shorter file fails the read and is refused.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, header) || !std::equal(header + 12, header + 16, "IHDR")) return false;
    // PNG stores numbers with the high byte first: the bytes 0, 0, 2, 128 give 2 * 256 + 128 =
    // 640.
    auto big = [&](int at) {
        return (long(header[at]) << 24) | (long(header[at + 1]) << 16) | (long(header[at + 2]) << 8) | long(header[at + 3]);
    };
    width = big(16);
    height = big(20);
    return true;
}

// Stop leaves the switch for the final return, which also gives any value outside the enum a
// defined result.
FrameScript::Kind ScriptKind(Action::Kind kind) {
    switch (kind) {
        case Action::Kind::Play: return FrameScript::Kind::Play;
        case Action::Kind::PlaySound: return FrameScript::Kind::PlaySound;
        case Action::Kind::PlayFrom: return FrameScript::Kind::PlayFrom;
        case Action::Kind::StopAt: return FrameScript::Kind::StopAt;
        case Action::Kind::Stop: break;
    }
    return FrameScript::Kind::Stop;
}

// A number for a drawing's description: equal items, equal numbers. Taken
// a word at a time: it is worked out for every shape child of a movie.
std::uint64_t HashOf(const ShapeItem& item) {
    std::uint64_t value = 0x9E3779B97F4A7C15ull;
    auto word = [&value](std::uint64_t v) {
        value ^= v + 0x9E3779B97F4A7C15ull + (value << 6) + (value >> 2);
        value *= 0xFF51AFD7ED558CCDull;
    };
    // Hashes the bits of the number rather than a rounded value, so 0.1 and 0.2 do not fall
    // together. The copy through memcpy is the defined way to read them.
    auto number = [&word](double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        word(bits);
    };
    word(static_cast<std::uint64_t>(item.kind));
    word(std::hash<std::string_view>{}(item.path));
    number(item.rect.x), number(item.rect.y), number(item.rect.width), number(item.rect.height);
    number(item.radius);
    // Neither the number of points nor the absence of a fill or stroke is mixed in. Different
    // items may therefore share a hash; ItemEqual tells them apart.
    for (const Point& p : item.points) number(p.x), number(p.y);
    if (item.fill) word(item.fill->color), number(item.fill->alpha);
    if (item.stroke) number(item.stroke->thickness), word(item.stroke->color), number(item.stroke->alpha);
    return value;
}

}  // namespace

// The registry is kept by reference and must outlive the builder.
MovieBuilder::MovieBuilder(PathResolver paths, std::string fileName, ScopePtr scope, const ClassRegistry& registry)
    : paths(std::move(paths)), fileName(std::move(fileName)), scope(std::move(scope)), registry(registry) {
    // The parameter of the same name has been moved from by now, so the member has to be read
    // through this.
    folder = PathResolver::FolderOf(this->fileName);
}

MovieError MovieBuilder::Error(const std::string& place, const std::string& message) const {
    return MovieError{fileName, place, message};
}

// Pictures and their pixel count stay in the builder between builds; warnings and drawings belong
// to one build.
Result<Owner<Clip>> MovieBuilder::Build(const Movie& movie, MovieSource source) {
    warnings.clear();
    // The drawings found so far point into the movie: kept for this build only.
    struct ForgetDrawings {
        // Cleared in a destructor so that every return below, errors included, drops the pointers
        // into the movie before the caller can free it.
        MovieBuilder& builder;
        ~ForgetDrawings() { builder.drawings.clear(); }
    } forgetDrawings{*this};
    const SymbolGraph graph(movie);
    if (source == MovieSource::Code)
        if (auto problem = MovieValidator::Check(movie, graph, fileName)) return *problem;
    const int root = graph.IndexOf(movie.root);
    // Only a movie that skipped its check can get here without a root.
    if (root < 0) return Error("/root", "symbol \"" + movie.root + "\" is not defined");
    const std::vector<bool> reachable = Reachable(graph, root);
    if (auto problem = LoadPictures(movie, reachable)) return *problem;
    // Indexed like movie.symbols. An entry stays null for a symbol that is unreachable or not yet
    // built.
    std::vector<FactoryPtr> factories(movie.symbols.size());
    // MakeTimeline copies the factories of the symbols it nests, so those must already be in the
    // list. If A holds B, B has to be built first.
    for (int s : graph.BottomUp()) {
        if (!reachable[static_cast<std::size_t>(s)]) continue;
        const Symbol& symbol = movie.symbols[static_cast<std::size_t>(s)];
        auto timeline = MakeTimeline(symbol, s, graph, factories);
        if (!timeline) return timeline.Error();
        factories[static_cast<std::size_t>(s)] = MakeFactory(symbol, s, timeline.Take());
    }
    const FactoryPtr& rootFactory = factories[static_cast<std::size_t>(root)];
    // The root is reachable, so its factory is missing only if the bottom-up order left it out.
    if (!rootFactory) return Error("/root", "the root symbol contains itself");
    // Said only now: a movie that fails says its one error line and no more.
    for (const std::string& warning : warnings) Debug(warning);
    // Here the first clip is made. The local list still holds the root's factory during the call,
    // so the factory can lock its weak reference to itself.
    Owner<Clip> made = (*rootFactory)();
    return Result<Owner<Clip>>(std::move(made));
}

// Walks the uses from the root with an explicit stack. Symbols outside the result cost nothing:
// their pictures are not loaded and they get no factory.
std::vector<bool> MovieBuilder::Reachable(const SymbolGraph& graph, int root) const {
    std::vector<bool> reached(static_cast<std::size_t>(graph.Size()), false);
    std::vector<int> pending{root};
    reached[static_cast<std::size_t>(root)] = true;
    while (!pending.empty()) {
        const int s = pending.back();
        pending.pop_back();
        for (const auto& use : graph.UsesOf(s)) {
            // A negative target names no symbol. Marking a symbol when it is pushed puts it on the
            // stack at most once, so the walk ends even when symbols contain each other.
            if (use.target < 0 || reached[static_cast<std::size_t>(use.target)]) continue;
            reached[static_cast<std::size_t>(use.target)] = true;
            pending.push_back(use.target);
        }
    }
    return reached;
}

// Goes in movie order and stops at the first failure, so the error names the first bad child.
// MakeCreate later relies on finding each picture under the name the child uses.
std::optional<MovieError> MovieBuilder::LoadPictures(const Movie& movie, const std::vector<bool>& reachable) {
    for (std::size_t s = 0; s < movie.symbols.size(); ++s) {
        if (!reachable[s]) continue;
        const auto& layers = movie.symbols[s].layers;
        for (std::size_t l = 0; l < layers.size(); ++l)
            for (std::size_t c = 0; c < layers[l].children.size(); ++c) {
                const auto* image = std::get_if<ImageItem>(&layers[l].children[c].content);
                // A name that was loaded before is skipped without resolving its path again.
                if (!image || pictures.count(image->file)) continue;
                if (auto error = LoadPicture(image->file, ChildPlace(int(s), l, c) + "/image")) return error;
            }
    }
    return std::nullopt;
}

// Pictures are kept by the name the movie gives them; two names of one file
// share the pixels too.
std::optional<MovieError> MovieBuilder::LoadPicture(const std::string& file, const std::string& place) {
    // Names are resolved from the movie's folder, so "a.png" and "./a.png" can lead to one
    // relative path and one set of pixels.
    auto resolved = paths.Resolve(folder, file);
    if (!resolved) return Error(place, "picture " + resolved.Error());
    auto same = pictures.find(resolved->relative);
    if (same != pictures.end()) {
        pictures[file] = same->second;
        return std::nullopt;
    }
    if (pictures.size() >= static_cast<std::size_t>(MovieLimits::images)) return Error(place, "a movie has at most 10000 pictures");
    long width = 0, height = 0;
    if (!ReadPngSize(resolved->full, width, height)) {
        std::error_code ec;
        const bool exists = std::filesystem::exists(resolved->full, ec);
        return Error(place, "picture \"" + resolved->relative + "\" " + (exists ? "is not a PNG file" : "does not exist"));
    }
    // The sides are tested before the product, which keeps the multiplication small: at most 8192
    // * 8192. A picture of 8192 x 2048 has exactly 4096 * 4096 pixels and passes; one of 8192 x
    // 4096 is refused although both sides are allowed.
    if (width < 1 || height < 1 || width > MovieLimits::imageSide || height > MovieLimits::imageSide ||
        width * height > MovieLimits::imagePixels)
        return Error(place, "picture \"" + resolved->relative + "\" is " + std::to_string(width) + " x " +
                                std::to_string(height) + " pixels; at most 8192 a side and 4096 x 4096 in all");
    // Shared files returned earlier, so they are not counted again. The sum is tested before
    // decoding: four pictures of 4096 x 4096 fill the limit exactly, and any further picture goes
    // over it.
    pixels += width * height;
    if (pixels > MovieLimits::moviePixels) return Error(place, "the movie's pictures hold more than 64 million pixels in all");
    std::string why;
    auto data = BitmapData::LoadPng(resolved->full, &why);
    if (!data) {
        // The decoder names the file by the path it opened; every message
        // names it by its path inside the application folder.
        const std::string opened = "picture " + resolved->full + ": ";
        // rfind with position 0 matches only at the start, so this asks whether the message begins
        // with that prefix.
        if (why.rfind(opened, 0) == 0) why.erase(0, opened.size());
        return Error(place, "picture \"" + resolved->relative + "\" " + (why.empty() ? "cannot be read" : "cannot be read: " + why));
    }
    // Copied here and moved on the next line; in the other order the resolved path would be left
    // with a null picture.
    pictures[resolved->relative] = data;
    pictures[file] = std::move(data);
    return std::nullopt;
}

// Turns one symbol into its shared timeline. The factories of the symbols it nests must already be
// in the list, at their symbols' indexes.
Result<std::shared_ptr<const Timeline>> MovieBuilder::MakeTimeline(const Symbol& symbol, int index, const SymbolGraph& graph,
                                                                   const std::vector<FactoryPtr>& factories) {
    auto timeline = std::make_shared<Timeline>();
    timeline->frameCount = symbol.frames;
    for (const Label& label : symbol.labels) timeline->labels.emplace_back(label.name, label.frame);
    // The stable sort keeps labels of the same frame in the movie's order.
    std::stable_sort(timeline->labels.begin(), timeline->labels.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (std::size_t a = 0; a < symbol.actions.size(); ++a) {
        const Action& action = symbol.actions[a];
        FrameScript script;
        script.kind = ScriptKind(action.kind);
        script.frame = action.target;
        if (action.kind == Action::Kind::PlaySound) {
            auto sound = paths.Resolve(folder, action.sound);
            if (!sound) return Error(SymbolPlace(index) + "/actions/" + std::to_string(a) + "/sound", "sound " + sound.Error());
            script.sound = sound->relative;
        }
        // Scripts are grouped by frame, and those of one frame keep the order of the symbol's
        // actions.
        timeline->scripts[action.frame].push_back(std::move(script));
    }
    const auto& uses = graph.UsesOf(index);
    // Runs through the symbol's uses in step with its instance children. This needs the graph to
    // list one use per instance child, layer by layer, in the order of the loops below.
    std::size_t nextUse = 0;
    int depth = 0;
    std::size_t childCount = 0;
    for (const auto& layer : symbol.layers) childCount += layer.children.size();
    timeline->children.reserve(childCount);
    for (std::size_t l = 0; l < symbol.layers.size(); ++l) {
        for (std::size_t c = 0; c < symbol.layers[l].children.size(); ++c) {
            const Child& child = symbol.layers[l].children[c];
            FactoryPtr instanceOf;
            if (std::holds_alternative<InstanceItem>(child.content) && nextUse < uses.size()) {
                // The position advances even when the target is unknown; otherwise the following
                // instances would take each other's symbols.
                const int target = uses[nextUse++].target;
                if (target >= 0) instanceOf = factories[static_cast<std::size_t>(target)];
            }
            TimelineChildPlan timed;
            // One counter runs through all layers, bottom first: with two children in the first
            // layer and three in the second, the depths are 0 and 1, then 2 to 4.
            timed.depth = depth++;
            timed.firstFrame = child.firstFrame;
            // A last frame of 0 means the symbol's end, so in a symbol of 40 frames the child
            // stays until frame 40.
            timed.lastFrame = child.lastFrame > 0 ? child.lastFrame : symbol.frames;
            timed.create = MakeCreate(child, instanceOf);
            if (!timed.create) return Error(ChildPlace(index, l, c), "this child cannot be built");
            // One place more than the child's keys, for the key that may be put in front.
            timed.keys.reserve(child.keys.size() + 1);
            for (const Keyframe& key : child.keys)
                timed.keys.push_back({key.frame, key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.skew, key.alpha,
                                     key.visible, key.tween});
            // The child holds its first key's state from its first frame on.
            if (timed.keys.empty() || timed.keys.front().frame > timed.firstFrame) {
                // For a child that starts at frame 5 with its first key at frame 10 and x = 100,
                // this adds a key at frame 5 with x = 100. A child without keys gets the default
                // state.
                TimelineKeyframe first = timed.keys.empty() ? TimelineKeyframe{} : timed.keys.front();
                first.frame = timed.firstFrame;
                // The copied key may tween towards its successor; the added one must only hold its
                // state until the real key.
                first.tween = false;
                timed.keys.insert(timed.keys.begin(), first);
            }
            timeline->children.push_back(std::move(timed));
        }
    }
    return std::shared_ptr<const Timeline>(std::move(timeline));
}

// Returns a function that makes a new object at each call, or null when the child's picture or
// symbol is missing, which MakeTimeline turns into an error. The functions capture copies and
// shared pointers, nothing that points into the movie, so they can run after it is gone.
std::function<Owner<DisplayObject>()> MovieBuilder::MakeCreate(const Child& child, const FactoryPtr& instanceOf) {
    ChildIdentity identity{child.name, nullptr, scope, child.clipRect};
    // Held by shared pointer, so copies of the function share one json value.
    if (child.data.is_object() && !child.data.empty()) identity.data = std::make_shared<const nlohmann::json>(child.data);
    if (const auto* shape = std::get_if<ShapeItem>(&child.content)) {
        std::shared_ptr<const PathDrawing> drawing = DrawingOf(*shape);
        return [identity, drawing]() -> Owner<DisplayObject> {
            auto made = Make<Shape>();
            made->DrawShared(drawing);
            identity.Apply(*made);
            return made;
        };
    }
    if (const auto* text = std::get_if<TextItem>(&child.content)) {
        auto item = std::make_shared<const TextItem>(*text);
        return [identity, item]() -> Owner<DisplayObject> {
            auto made = Make<Text>(item->text, item->style, item->width);
            identity.Apply(*made);
            return made;
        };
    }
    if (const auto* image = std::get_if<ImageItem>(&child.content)) {
        auto found = pictures.find(image->file);
        if (found == pictures.end()) return nullptr;
        std::shared_ptr<BitmapData> data = found->second;
        const double width = image->width, height = image->height;
        return [identity, data, width, height]() -> Owner<DisplayObject> {
            auto made = Make<Bitmap>(data, width, height);
            identity.Apply(*made);
            return made;
        };
    }
    // Only instances get this far; a null factory means that the symbol is unknown or was not
    // built before this one.
    if (!instanceOf) return nullptr;
    return [identity, instanceOf]() -> Owner<DisplayObject> {
        Owner<Clip> made = (*instanceOf)();
        // Runs after the factory has attached the symbol's data, so for a key found in both the
        // child's value is set last.
        identity.Apply(*made);
        return made;
    };
}

// Drawn once per movie: every instance of every child that draws the same
// shows one finished drawing.
std::shared_ptr<const PathDrawing> MovieBuilder::DrawingOf(const ShapeItem& item) {
    // The lookup goes by the item's content, not its address, so two children with equal shapes
    // meet here.
    if (auto found = drawings.find(&item); found != drawings.end()) return found->second;
    // A scratch shape that is never shown; only its finished drawing outlives this call.
    Shape drawn;
    DrawItem(drawn, item);
    std::shared_ptr<const PathDrawing> drawing = drawn.ShareDrawing();
    drawings.emplace(&item, drawing);
    return drawing;
}

std::size_t MovieBuilder::ItemHash::operator()(const ShapeItem* item) const { return HashOf(*item); }
bool MovieBuilder::ItemEqual::operator()(const ShapeItem* a, const ShapeItem* b) const { return *a == *b; }

// The factory refers to itself weakly: every clip it makes holds it
// strongly, and a strong self-reference would never be freed.
MovieBuilder::FactoryPtr MovieBuilder::MakeFactory(const Symbol& symbol, int index, std::shared_ptr<const Timeline> timeline) {
    Clip::Factory classFactory;
    if (!symbol.className.empty()) {
        // The class is looked up and copied once per build, so a class registered later does not
        // change clips of this movie. An unknown name is a warning, not an error.
        if (const ClassRegistry::Factory* found = registry.Find(symbol.className))
            classFactory = *found;
        else
            warnings.push_back("movie " + fileName + ": " + SymbolPlace(index) + "/class: class \"" + symbol.className +
                               "\" is not registered; its instances are plain clips");
    }
    auto data = symbol.data.is_object() && !symbol.data.empty() ? std::make_shared<const nlohmann::json>(symbol.data) : nullptr;
    auto factory = std::make_shared<Clip::Factory>();
    // Taken before the function is assigned, because the lambda has to capture it.
    std::weak_ptr<const Clip::Factory> self = factory;
    *factory = [self, timeline, classFactory, data, movieScope = scope, className = symbol.className,
                movieName = fileName]() -> Owner<Clip> {
        Owner<Clip> clip;
        if (classFactory) {
            try {
                // A class that throws or returns nothing costs only its own behaviour: the clip
                // made below still gets the symbol's timeline, so the movie keeps its content.
                clip = classFactory();
            } catch (const std::exception& error) {
                Debug("movie " + movieName + ": class \"" + className + "\" failed to construct (" + error.what() +
                      "); a plain clip stands in");
            }
            if (!clip) Debug("movie " + movieName + ": class \"" + className + "\" made no clip; a plain clip stands in");
        }
        if (!clip) clip = Make<Clip>();
        clip->SetScope(movieScope);
        // Whoever calls the factory holds it strongly, so the lock succeeds during the call.
        clip->SetSymbolFactory(self.lock());
        if (data) AttachData(*clip, *data);
        // Set last, so the clip already has its scope, factory and data when the timeline arrives.
        clip->SetTimeline(timeline);
        return clip;
    };
    return factory;
}

}  // namespace platform::movie
