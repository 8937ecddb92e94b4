/*
 * Checks a finished Movie against the rules of the format and reports the first one broken, with
 * its place. CheckMovie leads: it tests the movie's own values, then each symbol with its timeline
 * and children, then the root, and finally the way symbols contain each other. A SymbolGraph built
 * from the same movie answers which index an id has, which symbols use which, and in what order
 * they can be visited from the bottom up. The order of the checks matters, since later ones build
 * on what earlier ones have ruled out. Limits already applied by the document reader are tested
 * again, because a movie may have been built another way.
 */
#include "platform/movie/MovieValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/PathReader.h"
#include "platform/movie/MovieLimits.h"

namespace platform::movie {
namespace {

// A problem found: where (a JSON pointer) and what.
struct Problem {
    std::string place;
    std::string message;
};
using Found = std::optional<Problem>;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string SymbolPlace(int s) { return "/symbols/" + std::to_string(s); }
// The indices count from 0 as in a JSON pointer: symbol 2, layer 0, child 5 gives
// "/symbols/2/layers/0/children/5".
std::string ChildPlace(int s, int l, int c) {
    return SymbolPlace(s) + "/layers/" + std::to_string(l) + "/children/" + std::to_string(c);
}

// Where a child is; its pointer text is made only for a problem.
struct ChildWhere {
    int symbol, layer, child;
    std::string operator()() const { return ChildPlace(symbol, layer, child); }
};

// Guards against NaN above all. Comparisons with NaN are false, so a test such as "width < 0"
// would let it through.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// SVG path numbers are read by the shape as plain doubles; huge ones
// overflow the arc arithmetic, so every number must be a sane coordinate.
Found CheckPathData(const std::string& data, const ChildWhere& where) {
    // Kept as a lambda so that the text is put together only when a problem is returned. The other
    // checks do the same.
    auto place = [&] { return where() + "/shape/path"; };
    if (data.size() > MovieLimits::pathDataBytes) return Problem{place(), "path data is longer than 1000000 characters"};
    // strtod needs text that ends in a zero byte, which c_str provides; a view into the data would
    // not do.
    const char* at = data.c_str();
    const char* end = at + data.size();
    while (at < end) {
        const char c = *at;
        // Anything that cannot begin a number, such as command letters, commas and spaces, is
        // stepped over. Whether the commands make sense is left to ReadSvgPath.
        if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'))) {
            ++at;
            continue;
        }
        char* after = nullptr;
        const double value = std::strtod(at, &after);
        // A lone sign or dot is no number, and strtod then consumes nothing. Moving on by one byte
        // keeps the loop from standing still.
        if (after == at) {
            ++at;
            continue;
        }
        // Something like 1e999 overflows to infinity and is caught by the first test; 2000000 is
        // finite and caught by the second.
        if (!std::isfinite(value) || std::abs(value) > MovieLimits::coordinate)
            return Problem{place(), "path data holds a number outside -1000000..1000000: " + std::string(at, static_cast<const char*>(after))};
        // Continues right behind the number, so values written without a separator are seen one by
        // one: "10-5" is read as 10 and then -5.
        at = after;
    }
    return std::nullopt;
}

Found CheckShape(const ShapeItem& shape, const ChildWhere& where) {
    auto place = [&] { return where() + "/shape"; };
    const Rect& r = shape.rect;
    // Tested for every kind of shape, including those that do not use the rectangle or the radius.
    if (!Finite({r.x, r.y, r.width, r.height, shape.radius})) return Problem{place(), "the shape's numbers must be finite"};
    if (shape.points.size() > static_cast<std::size_t>(MovieLimits::polygonPoints))
        return Problem{place() + "/polygon", "a polygon has at most 100000 points"};
    for (const Point& p : shape.points)
        if (!Finite({p.x, p.y})) return Problem{place() + "/polygon", "polygon points must be finite"};
    if (shape.fill && !std::isfinite(shape.fill->alpha)) return Problem{place() + "/fill", "alpha must be finite"};
    if (shape.stroke && !Finite({shape.stroke->thickness, shape.stroke->alpha}))
        return Problem{place() + "/stroke", "width and alpha must be finite"};
    // The other kinds are done at this point; only a path holds text that still has to be
    // understood.
    if (shape.kind != ShapeItem::Kind::Path) return std::nullopt;
    if (shape.path.empty()) return Problem{place() + "/path", "the path data is empty"};
    // Runs ahead of ReadSvgPath so that outsized numbers are refused before the path is
    // interpreted.
    if (Found problem = CheckPathData(shape.path, where)) return problem;
    // The shapes' own reader says what is malformed.
    std::vector<PathSegment> segments;
    // The segments are thrown away; the path is read here only to learn whether it can be, and any
    // error text is passed on unchanged.
    if (auto error = ReadSvgPath(shape.path, segments)) return Problem{place() + "/path", *error};
    return std::nullopt;
}

Found CheckContent(const Child& child, const ChildWhere& where, const SymbolGraph& graph) {
    if (const auto* shape = std::get_if<ShapeItem>(&child.content)) return CheckShape(*shape, where);
    if (const auto* text = std::get_if<TextItem>(&child.content)) {
        if (text->text.size() > MovieLimits::textBytes) return Problem{where() + "/text", "a text has at most 10000 characters"};
        if (!Finite({text->width, text->style.size})) return Problem{where() + "/text", "the text's numbers must be finite"};
        return std::nullopt;
    }
    if (const auto* image = std::get_if<ImageItem>(&child.content)) {
        if (image->file.empty()) return Problem{where() + "/image", "the picture has no file"};
        if (!Finite({image->width, image->height})) return Problem{where() + "/image", "the picture's size must be finite"};
        return std::nullopt;
    }
    // What is left must be an instance. If the variant gains another alternative, it needs a
    // branch above, or std::get throws here.
    const auto& instance = std::get<InstanceItem>(child.content);
    // IndexOf gives a negative index for an unknown id. Refusing it here means that the checks on
    // loops and size, which run later, deal with defined symbols only.
    if (graph.IndexOf(instance.symbol) < 0) return Problem{where(), "symbol " + Quoted(instance.symbol) + " is not defined"};
    return std::nullopt;
}

Found CheckClipRect(const Child& child, const ChildWhere& where) {
    if (!child.clipRect) return std::nullopt;
    const Rect& r = *child.clipRect;
    // ReadChild has the same rules, but a movie from DirectMovieReader does not pass through it,
    // so they are needed here too.
    if (!std::holds_alternative<InstanceItem>(child.content))
        return Problem{where() + "/clipRect", "only an instance of a symbol has children to clip"};
    // Has to precede the sign test, which NaN would pass.
    if (!Finite({r.x, r.y, r.width, r.height}))
        return Problem{where() + "/clipRect", "the clipping rectangle's numbers must be finite"};
    if (r.width < 0 || r.height < 0)
        return Problem{where() + "/clipRect", "a clipping rectangle's width and height are at least 0"};
    return std::nullopt;
}

// Takes the last frame already worked out by CheckChild, not the raw field, where 0 has a special
// meaning. An empty list passes, and no key is required on the first frame.
Found CheckKeys(const Child& child, int lastFrame, const ChildWhere& where) {
    int previous = 0;
    for (std::size_t k = 0; k < child.keys.size(); ++k) {
        const Keyframe& key = child.keys[k];
        auto keyPlace = [&] { return where() + "/keys/" + std::to_string(k); };
        if (key.frame < child.firstFrame || key.frame > lastFrame)
            return Problem{keyPlace(), "keyframe " + std::to_string(key.frame) + " lies outside the child's frames " +
                                         std::to_string(child.firstFrame) + ".." + std::to_string(lastFrame)};
        // Strictly rising order is demanded by comparing neighbours only: frames 1, 5, 5 fail at
        // the third key, since 5 is not above 5. The start value 0 lies below any frame that
        // passed the range test, so the first key cannot fail here.
        if (key.frame <= previous) return Problem{keyPlace(), "keyframes must be in frame order, each frame once"};
        previous = key.frame;
        if (!Finite({key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.skew, key.alpha}))
            return Problem{keyPlace(), "keyframe numbers must be finite"};
    }
    return std::nullopt;
}

Found CheckChild(const Child& child, const Symbol& symbol, const ChildWhere& where, const SymbolGraph& graph) {
    if (child.name.size() > MovieLimits::nameBytes) return Problem{where() + "/name", "a name has at most 256 characters"};
    if (child.firstFrame < 1 || child.firstFrame > symbol.frames)
        return Problem{where(), "first frame " + std::to_string(child.firstFrame) + " lies outside 1.." +
                                    std::to_string(symbol.frames)};
    // 0 stands for the symbol's last frame: in a symbol of 20 frames, first 5 and last 0 give
    // 5..20.
    const int lastFrame = child.lastFrame > 0 ? child.lastFrame : symbol.frames;
    // The raw field is tested for negative values on its own, because the line above has already
    // turned them into the symbol's last frame.
    if (child.lastFrame < 0 || lastFrame < child.firstFrame || lastFrame > symbol.frames)
        return Problem{where(), "last frame " + std::to_string(child.lastFrame) + " must lie in " +
                                    std::to_string(child.firstFrame) + ".." + std::to_string(symbol.frames) +
                                    " (or be 0 for the last frame)"};
    // Null is what remains when no data was given, so it is accepted beside an object.
    if (!child.data.is_null() && !child.data.is_object()) return Problem{where() + "/data", "data must be an object"};
    if (Found problem = CheckClipRect(child, where)) return problem;
    if (Found problem = CheckContent(child, where, graph)) return problem;
    return CheckKeys(child, lastFrame, where);
}

// Treats each goto as a step from its frame to its target and follows the steps from every frame
// that has one, looking for a circle or an overlong chain. Targets have been checked to lie inside
// the symbol by the time this runs.
Found CheckGotoChains(const Symbol& symbol, const std::string& place) {
    constexpr int kLongestChain = 64;
    std::map<int, std::pair<int, std::size_t>> jumpAt;  // frame -> (target, action index)
    for (std::size_t i = 0; i < symbol.actions.size(); ++i) {
        const Action& action = symbol.actions[i];
        // emplace does not replace an existing entry, so of several gotos on one frame the first
        // in the list is followed.
        if (action.kind == Action::Kind::PlayFrom || action.kind == Action::Kind::StopAt)
            jumpAt.emplace(action.frame, std::make_pair(action.target, i));
    }
    for (const auto& [start, jump] : jumpAt) {
        std::vector<int> passed{start};
        std::string chain = std::to_string(start);
        for (int at = start;;) {
            auto next = jumpAt.find(at);
            // The chain ends at a frame without a goto, or at one whose goto leads to itself; the
            // latter is not treated as an endless jump.
            if (next == jumpAt.end() || next->second.first == at) break;
            at = next->second.first;
            chain += " -> " + std::to_string(at);
            // Names the goto the chain started from, not the one that closes the circle.
            const std::string where = place + "/actions/" + std::to_string(jump.second);
            // With gotos from 3 to 7 and from 7 to 3, the walk from 3 notes 7, then comes to 3
            // again and reports "3 -> 7 -> 3".
            if (std::find(passed.begin(), passed.end(), at) != passed.end())
                return Problem{where, "frame actions jump from frame to frame without end (" + chain + ")"};
            passed.push_back(at);
            // The starting frame is counted too, so the 64th jump is the one refused. The limit
            // also keeps the linear search above short and the work for each start bounded.
            if (static_cast<int>(passed.size()) > kLongestChain)
                return Problem{where, "frame actions jump through more than 64 frames in a row"};
        }
    }
    return std::nullopt;
}

Found CheckTimeline(const Symbol& symbol, const std::string& place) {
    if (symbol.labels.size() > static_cast<std::size_t>(MovieLimits::labelsPerSymbol))
        return Problem{place + "/labels", "a symbol has at most 10000 labels"};
    if (symbol.actions.size() > static_cast<std::size_t>(MovieLimits::actionsPerSymbol))
        return Problem{place + "/actions", "a symbol has at most 10000 actions"};
    // Relies on symbol.frames being valid, which CheckSymbol makes sure of before it calls this
    // function.
    auto outside = [&](int frame) { return frame < 1 || frame > symbol.frames; };
    const std::string range = " lies outside 1.." + std::to_string(symbol.frames);
    std::set<std::string> names;
    for (std::size_t i = 0; i < symbol.labels.size(); ++i) {
        const Label& label = symbol.labels[i];
        const std::string at = place + "/labels/" + std::to_string(i);
        if (label.name.empty() || label.name.size() > MovieLimits::nameBytes)
            return Problem{at, "a label needs a name of 1 to 256 characters"};
        // A goto by label takes the first match, so a second label of the same name would be out
        // of reach.
        if (!names.insert(label.name).second) return Problem{at, "label " + Quoted(label.name) + " is given twice"};
        if (outside(label.frame)) return Problem{at, "frame " + std::to_string(label.frame) + range};
    }
    for (std::size_t i = 0; i < symbol.actions.size(); ++i) {
        const Action& action = symbol.actions[i];
        const std::string at = place + "/actions/" + std::to_string(i);
        if (outside(action.frame)) return Problem{at, "frame " + std::to_string(action.frame) + range};
        const bool isGoto = action.kind == Action::Kind::PlayFrom || action.kind == Action::Kind::StopAt;
        // The other kinds leave the target unused, so it is tested for gotos only.
        if (isGoto && outside(action.target)) return Problem{at, "target frame " + std::to_string(action.target) + range};
        if (action.kind == Action::Kind::PlaySound && action.sound.empty()) return Problem{at, "the sound has no file"};
    }
    // Comes last because it follows targets from frame to frame, and those are now known to be in
    // range.
    return CheckGotoChains(symbol, place);
}

Found CheckSymbol(const Symbol& symbol, int s, const SymbolGraph& graph, long& childrenInMovie) {
    const std::string place = SymbolPlace(s);
    if (symbol.id.empty() || symbol.id.size() > MovieLimits::nameBytes)
        return Problem{place + "/id", "a symbol needs an id of 1 to 256 characters"};
    // IndexOf returns the first symbol with the id, so a symbol whose own index differs is a
    // repeat. With "hero" at 2 and 5, symbol 2 finds itself and symbol 5 finds 2. This holds only
    // if the graph was built from this very movie.
    if (const int first = graph.IndexOf(symbol.id); first != s)
        return Problem{place + "/id", "symbol " + Quoted(symbol.id) + " is defined twice (first at " + SymbolPlace(first) + ")"};
    if (symbol.className.size() > MovieLimits::nameBytes) return Problem{place + "/class", "a class name has at most 256 characters"};
    // Has to stand before the timeline and the children, whose frames are measured against this
    // count.
    if (symbol.frames < 1 || symbol.frames > MovieLimits::frames)
        return Problem{place + "/frames", "a symbol has 1 to 10000 frames, not " + std::to_string(symbol.frames)};
    if (!symbol.data.is_null() && !symbol.data.is_object()) return Problem{place + "/data", "data must be an object"};
    if (Found problem = CheckTimeline(symbol, place)) return problem;
    if (symbol.layers.size() > static_cast<std::size_t>(MovieLimits::layersPerSymbol))
        return Problem{place + "/layers", "a symbol has at most 1000 layers"};
    // Totals are taken over all layers before any child is examined, so a movie that is too large
    // is refused without the longer work.
    long children = 0;
    for (const Layer& layer : symbol.layers) children += static_cast<long>(layer.children.size());
    if (children > MovieLimits::childrenPerSymbol) return Problem{place + "/layers", "a symbol has at most 10000 children"};
    childrenInMovie += children;
    if (childrenInMovie > MovieLimits::childrenPerMovie)
        return Problem{place + "/layers", "the movie has more than 200000 children in all"};
    for (std::size_t l = 0; l < symbol.layers.size(); ++l) {
        const auto& list = symbol.layers[l].children;
        for (std::size_t c = 0; c < list.size(); ++c)
            if (Found problem = CheckChild(list[c], symbol, ChildWhere{s, int(l), int(c)}, graph)) return problem;
    }
    return std::nullopt;
}

Found CheckLoop(const Movie& movie, const SymbolGraph& graph) {
    // The bottom-up order can include a symbol only after everything it contains, so symbols on a
    // circle are left out. A complete order therefore proves that there is none.
    if (graph.BottomUp().size() == movie.symbols.size()) return std::nullopt;
    const auto& loop = graph.Loop();
    if (loop.empty()) return Problem{"/symbols", "symbols contain themselves"};
    auto id = [&](int s) { return movie.symbols[static_cast<std::size_t>(s)].id; };
    // Starts with the first symbol of the loop and adds the target of each use. If A uses B and B
    // uses A, the text is "A -> B -> A", and the place is the child in B that leads back.
    std::string chain = id(loop.front().symbol);
    for (const auto& use : loop) chain += " -> " + id(use.target);
    const auto& closing = loop.back();
    return Problem{ChildPlace(closing.symbol, closing.layer, closing.child),
                   "symbol " + Quoted(id(closing.target)) + " contains itself (" + chain + ")"};
}

// Bottom up: how deep each symbol nests and how many objects one instance
// makes at most (every child counted, whatever frames it spans).
Found CheckSize(const Movie& movie, const SymbolGraph& graph) {
    // Both tables begin at 1, the value for a symbol that contains nothing. The order of the
    // visits guarantees that the entry of a contained symbol is final before it is read.
    std::vector<int> depth(movie.symbols.size(), 1);
    std::vector<long> objects(movie.symbols.size(), 1);
    for (int s : graph.BottomUp()) {
        const Symbol& symbol = movie.symbols[static_cast<std::size_t>(s)];
        long total = 1;
        for (const Layer& layer : symbol.layers) total += static_cast<long>(layer.children.size());
        int deepest = 1;
        for (const auto& use : graph.UsesOf(s)) {
            if (use.target < 0) continue;
            // If B holds three shapes it counts 4 objects. A symbol with two instances of B then
            // has 1 + 2 + 3 + 3 = 9.
            total += objects[static_cast<std::size_t>(use.target)] - 1;  // the child itself is counted above
            // Holding the sum just above the limit keeps it from overflowing however many uses
            // follow, and still fails the test below.
            total = std::min(total, MovieLimits::objectsPerInstance + 1);
            // A symbol is one level deeper than the deepest one it contains; one with only shapes,
            // texts or pictures has depth 1.
            deepest = std::max(deepest, depth[static_cast<std::size_t>(use.target)] + 1);
        }
        depth[static_cast<std::size_t>(s)] = deepest;
        objects[static_cast<std::size_t>(s)] = total;
        if (deepest > MovieLimits::nesting)
            return Problem{SymbolPlace(s), "symbols nest deeper than 64 levels inside " + Quoted(symbol.id)};
        if (total > MovieLimits::objectsPerInstance)
            return Problem{SymbolPlace(s), "one instance of " + Quoted(symbol.id) + " would make more than 200000 objects"};
    }
    return std::nullopt;
}

Found CheckMovie(const Movie& movie, const SymbolGraph& graph) {
    if (movie.version != 1) return Problem{"/version", "version " + std::to_string(movie.version) + " is not known; this program reads version 1"};
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well. The lambda for the sides below works the same way.
    if (!(movie.frameRate > 0 && movie.frameRate <= MovieLimits::frameRate))
        return Problem{"/frameRate", "the frame rate must lie above 0 and at most 120"};
    auto side = [](double v) { return v >= 1 && v <= MovieLimits::stageSide; };
    if (!side(movie.width) || !side(movie.height)) return Problem{"/width", "width and height must lie in 1..10000"};
    // Comes before the loop, which turns positions in this list into int.
    if (movie.symbols.size() > static_cast<std::size_t>(MovieLimits::symbols))
        return Problem{"/symbols", "a movie has at most 20000 symbols"};
    long childrenInMovie = 0;
    for (std::size_t s = 0; s < movie.symbols.size(); ++s)
        if (Found problem = CheckSymbol(movie.symbols[s], static_cast<int>(s), graph, childrenInMovie)) return problem;
    if (movie.root.empty()) return Problem{"/root", "the movie names no root symbol"};
    if (graph.IndexOf(movie.root) < 0) return Problem{"/root", "symbol " + Quoted(movie.root) + " is not defined"};
    // Must precede CheckSize, which walks the bottom-up order: symbols on a circle would be
    // missing from it and never be measured.
    if (Found problem = CheckLoop(movie, graph)) return problem;
    return CheckSize(movie, graph);
}

}  // namespace

std::optional<MovieError> MovieValidator::Check(const Movie& movie, const std::string& fileName) {
    // The graph is built before anything has been checked, so SymbolGraph has to cope with
    // repeated ids, unknown symbols and loops.
    return Check(movie, SymbolGraph(movie), fileName);
}

// For a caller that already has a graph. It must belong to this movie in its present state, as its
// indices are used directly on movie.symbols.
std::optional<MovieError> MovieValidator::Check(const Movie& movie, const SymbolGraph& graph, const std::string& fileName) {
    if (Found problem = CheckMovie(movie, graph)) return MovieError{fileName, problem->place, problem->message};
    return std::nullopt;
}

}  // namespace platform::movie
