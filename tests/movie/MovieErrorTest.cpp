// Broken movie files: each gives one error that names the file and the
// place, and nothing else happens.
#include <gtest/gtest.h>

#include <filesystem>

#include "MovieFixture.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/MovieValidator.h"

using namespace platform::movie;
using namespace moviefixture;

namespace {

// Feeds broken movie data to the reader, the validator and the path resolver and checks how each
// refuses it. Most cases are rows of JSON text with their whole expected error line, run through
// MovieReader::Parse by one loop. Movies too deep or too large are generated as symbols and go
// straight to MovieValidator::Check, while loading is tried on files in temporary folders.
// Messages are compared in full, so changing the wording or the order of the checks in the reader
// means changing the rows here too.
struct BrokenFile {
    // Names the row when its check fails; it is not part of the movie.
    const char* what;
    std::string text;
    std::string line;  // the expected error line
};

// Only a name for the error lines: Parse gets the text directly and no such file is written.
const std::string kFile = "Volume3/lession4/game2.movie.json";
std::string Line(const std::string& rest) { return "movie " + kFile + ": " + rest; }

// A movie whose root holds the given children (JSON text of the list).
std::string WithChildren(const std::string& children, const std::string& more = "") {
    // The root has 10 frames, which is where the ranges "1..10" in the expected lines come from.
    // It is symbol 0, so symbols given in more start at /symbols/1, and more must begin with a
    // comma to continue the list.
    return R"({"root": "root", "symbols": [{"id": "root", "frames": 10, "layers": [{"children": [)" + children +
           "]}]}" + more + "]}";
}

// Limits are tried at the first value beyond them where that is practical: 10001 frames, first
// frame 11 of 10, 10001 letters. In the nesting row the first 100 brackets are allowed, so the
// error stands at column 101.
std::vector<BrokenFile> BrokenFiles() {
    // Columns count bytes. In the row with bytes that are not UTF-8, the é takes columns 11 and
    // 12, t is 13 and E9 is 14; E9 opens a longer sequence that FF cannot continue, hence column
    // 15. Errors about loops point to a link in the loop: "A -> B -> A" to the child in B that
    // leads back to A, "2 -> 3 -> 2" to the action on frame 2. The play on frame 1 is no jump and
    // stays out of it.
    return {
        {"syntax error", "{\n  \"root\": \"root\",\n  \"symbols\": [}\n", Line("line 3, column 15: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal")},
        // The quoted bytes: invalid UTF-8 escaped, valid UTF-8 (the é) kept.
        {"bytes that are not UTF-8", "{\"root\": \"\xC3\xA9t\xE9\xFF\"}", Line("line 1, column 15: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xC3\xA9t\\xE9\\xFF'")},
        {"empty file", "", Line("line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal")},
        {"not an object", "[1, 2]", Line("/: expected an object, found a list")},
        {"no root", R"({"symbols": []})", Line("/: the field \"root\" is missing")},
        {"unknown field", R"({"root": "a", "symbols": [], "colour": 1})", Line("/colour: unknown field \"colour\" (known here: version, frameRate, width, height, root, symbols)")},
        {"wrong type", R"({"root": "root", "symbols": [{"id": "root", "frames": "ten"}]})", Line("/symbols/0/frames: expected a whole number, found a text")},
        {"fraction of a frame", R"({"root": "root", "symbols": [{"id": "root", "frames": 2.5}]})", Line("/symbols/0/frames: expected a whole number, found 2.5")},
        {"too many frames", R"({"root": "root", "symbols": [{"id": "root", "frames": 10001}]})", Line("/symbols/0/frames: the number 10001 lies outside 1..10000")},
        {"huge number", R"({"root": "root", "symbols": [{"id": "root", "frames": 1e300}]})", Line("/symbols/0/frames: the number 1e+300 lies outside 1..10000")},
        {"later version", R"({"version": 2, "root": "root", "symbols": []})", Line("/version: version 2 is not known; this program reads version 1")},
        {"root not defined", R"({"root": "main", "symbols": [{"id": "root"}]})", Line("/root: symbol \"main\" is not defined")},
        {"unknown symbol", WithChildren(R"({"shape": {"rect": [0,0,1,1]}}, {"symbol": "root2"}, {"symbol": "Piece"})", R"(, {"id": "root2"})"),
         Line("/symbols/0/layers/0/children/2: symbol \"Piece\" is not defined")},
        {"symbol defined twice", R"({"root": "root", "symbols": [{"id": "root"}, {"id": "root"}]})", Line("/symbols/1/id: symbol \"root\" is defined twice (first at /symbols/0)")},
        {"symbol containing itself", WithChildren(R"({"symbol": "A"})", R"(, {"id": "A", "layers": [{"children": [{"symbol": "B"}]}]}, {"id": "B", "layers": [{"children": [{"symbol": "A"}]}]})"),
         Line("/symbols/2/layers/0/children/0: symbol \"A\" contains itself (A -> B -> A)")},
        {"symbol holding itself directly", WithChildren(R"({"symbol": "root"})"), Line("/symbols/0/layers/0/children/0: symbol \"root\" contains itself (root -> root)")},
        {"two kinds in one child", WithChildren(R"({"text": "a", "symbol": "root"})"), Line("/symbols/0/layers/0/children/0: a child is exactly one of shape, text, image, symbol")},
        {"child past the last frame", WithChildren(R"({"text": "a", "firstFrame": 11})"), Line("/symbols/0/layers/0/children/0: first frame 11 lies outside 1..10")},
        {"keyframe outside the span", WithChildren(R"({"text": "a", "lastFrame": 5, "keys": [{"frame": 1}, {"frame": 6}]})"),
         Line("/symbols/0/layers/0/children/0/keys/1: keyframe 6 lies outside the child's frames 1..5")},
        {"keyframes out of order", WithChildren(R"({"text": "a", "keys": [{"frame": 4}, {"frame": 2}]})"), Line("/symbols/0/layers/0/children/0/keys/1: keyframes must be in frame order, each frame once")},
        {"inline place and keys", WithChildren(R"({"text": "a", "x": 1, "keys": []})"), Line("/symbols/0/layers/0/children/0: a child gives either its place inline (x, y, ...) or a list of keys, not both")},
        {"alpha above one", WithChildren(R"({"text": "a", "alpha": 1.5})"), Line("/symbols/0/layers/0/children/0/alpha: the number 1.5 lies outside 0..1")},
        {"absurd position", WithChildren(R"({"text": "a", "x": 1e9})"), Line("/symbols/0/layers/0/children/0/x: the number 1000000000 lies outside -1000000..1000000")},
        {"bad colour", WithChildren(R"({"shape": {"rect": [0,0,1,1], "fill": "red"}})"), Line("/symbols/0/layers/0/children/0/shape/fill: expected a colour written \"#RRGGBB\"")},
        {"rect of three numbers", WithChildren(R"({"shape": {"rect": [0,0,1]}})"), Line("/symbols/0/layers/0/children/0/shape/rect: expected [x, y, width, height]")},
        {"broken path data", WithChildren(R"({"shape": {"path": "M 0 0 L 5"}})"), Line("/symbols/0/layers/0/children/0/shape/path: svg path, character 9: L needs two numbers")},
        {"path number beyond range", WithChildren(R"({"shape": {"path": "M0 0 A 1e300 1 0 0 1 5 5"}})"), Line("/symbols/0/layers/0/children/0/shape/path: path data holds a number outside -1000000..1000000: 1e300")},
        {"picture not a png", WithChildren(R"({"image": "pic.gif"})"), Line("/symbols/0/layers/0/children/0/image: a picture is a PNG file (its name ends in .png)")},
        {"text too long", WithChildren(R"({"text": ")" + std::string(10001, 'a') + R"("})"), Line("/symbols/0/layers/0/children/0/text: at most 10000 characters are allowed here")},
        {"unknown action", R"({"root": "root", "symbols": [{"id": "root", "actions": [{"frame": 1, "do": "jump"}]}]})",
         Line("/symbols/0/actions/0/do: an action does \"stop\", \"play\", \"sound\", \"playFrom\" or \"stopAt\"")},
        {"goto an unknown label", R"({"root": "root", "symbols": [{"id": "root", "actions": [{"frame": 1, "do": "stopAt", "target": "end"}]}]})",
         Line("/symbols/0/actions/0/target: the symbol has no label \"end\"")},
        {"action past the last frame", R"({"root": "root", "symbols": [{"id": "root", "frames": 3, "actions": [{"frame": 4, "do": "stop"}]}]})",
         Line("/symbols/0/actions/0: frame 4 lies outside 1..3")},
        {"gotos that never end", R"({"root": "root", "symbols": [{"id": "root", "frames": 9, "actions": [{"frame": 1, "do": "play"}, {"frame": 2, "do": "stopAt", "target": 3}, {"frame": 3, "do": "playFrom", "target": 2}]}]})",
         Line("/symbols/0/actions/1: frame actions jump from frame to frame without end (2 -> 3 -> 2)")},
        {"label given twice", R"({"root": "root", "symbols": [{"id": "root", "frames": 3, "labels": [{"name": "a", "frame": 1}, {"name": "a", "frame": 2}]}]})",
         Line("/symbols/0/labels/1: label \"a\" is given twice")},
        {"clipping what has no children", WithChildren(R"({"text": "a", "clipRect": [0, 0, 10, 10]})"),
         Line("/symbols/0/layers/0/children/0/clipRect: only an instance of a symbol has children to clip")},
        {"clipping rectangle of negative size", WithChildren(R"({"symbol": "A", "clipRect": [0, 0, -10, 10]})", R"(, {"id": "A"})"),
         Line("/symbols/0/layers/0/children/0/clipRect: a clipping rectangle's width and height are at least 0")},
        {"clipping rectangle of three numbers", WithChildren(R"({"symbol": "A", "clipRect": [0, 0, 10]})", R"(, {"id": "A"})"),
         Line("/symbols/0/layers/0/children/0/clipRect: expected [x, y, width, height]")},
        {"data not an object", WithChildren(R"({"text": "a", "data": [1]})"), Line("/symbols/0/layers/0/children/0/data: data is an object of named values")},
        {"nesting too deep", std::string(101, '[') + std::string(101, ']'), Line("line 1, column 101: values nest deeper than 100 levels")},
    };
}

TEST(MovieErrors, EachBrokenFileGivesItsOneErrorLine) {
    for (const BrokenFile& file : BrokenFiles()) {
        auto read = MovieReader::Parse(file.text, kFile);
        // A text that is wrongly accepted ends the test here, since there would be no error to
        // read; a wrong message only fails its row and the loop goes on.
        ASSERT_FALSE(read) << file.what;
        EXPECT_EQ(read.Error().Describe(), file.line) << file.what;
    }
}

// A chain of nested symbols deeper than the builder's stack should go, and
// a few symbols that multiply into millions of objects.
TEST(MovieErrors, AbsurdNestingAndObjectCountsAreRefused) {
    // The chain is s0 to s70, each holding the next. From s7 down to s70 there are 64 levels,
    // which is allowed; s6 makes it 65. The error therefore names s6 and not the root s0: depth is
    // measured from the innermost symbol outwards.
    std::vector<Symbol> chain;
    for (int i = 0; i < 70; ++i)
        chain.push_back(MakeSymbol("s" + std::to_string(i), 1, {InstanceChild("", "s" + std::to_string(i + 1))}));
    // Closes the chain with a symbol that holds nothing; without it s69 would name an undefined
    // symbol and fail for another reason.
    chain.push_back(MakeSymbol("s70", 1, {}));
    auto error = MovieValidator::Check(MakeMovie(chain, "s0"), "deep.movie.json");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Describe(), "movie deep.movie.json: /symbols/6: symbols nest deeper than 64 levels inside \"s6\"");

    // Each level holds 20 instances of the next, and an instance counts itself too: f6 is 1
    // object, f5 21, f4 421, f3 8421, f2 168421. f1 would be 3368421, the first above 200000, so
    // it is named instead of f0.
    std::vector<Symbol> fan;
    for (int level = 0; level < 6; ++level) {
        // The children are equal and unnamed; only their number matters here.
        std::vector<Child> children(20, InstanceChild("", "f" + std::to_string(level + 1)));
        fan.push_back(MakeSymbol("f" + std::to_string(level), 1, children));
    }
    // The innermost symbol has to be defined for the count to have an end.
    fan.push_back(MakeSymbol("f6", 1, {}));
    error = MovieValidator::Check(MakeMovie(fan, "f0"), "fan.movie.json");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Describe(), "movie fan.movie.json: /symbols/1: one instance of \"f1\" would make more than 200000 objects");
}

TEST(MovieErrors, FilesThatCannotBeOpenedOrLeaveTheFolderAreRefused) {
    TempFolder app;
    TempFolder outside;
    // A valid movie, so that it can be refused only for where it lies.
    outside.Write("evil.movie.json", R"({"root": "r", "symbols": [{"id": "r"}]})");
    std::filesystem::create_directory_symlink(outside.Path(), app / "link");
    app.Write("Volume3/ok.movie.json", R"({"root": "r", "symbols": [{"id": "r"}]})");
    // A folder whose name ends like a movie file's, to show that the ending alone does not make it
    // a file.
    std::filesystem::create_directories(app / "Volume3/folder.movie.json");
    const PathResolver paths(app.Path());
    struct Case {
        std::string path, line;
    };
    // Volume3/ok.json is never written, yet the error is about its name: the ending is checked
    // before the file is looked for. The link's path looks harmless as text and is caught only
    // once the link is followed.
    const std::vector<Case> cases = {
        {"Volume3/missing.movie.json", "movie Volume3/missing.movie.json: the file does not exist"},
        {"Volume3/folder.movie.json", "movie Volume3/folder.movie.json: this is not a file"},
        {"Volume3/ok.json", "movie Volume3/ok.json: a movie file's name ends in .movie.json"},
        {"/etc/passwd.movie.json", "movie /etc/passwd.movie.json: \"/etc/passwd.movie.json\" is absolute; paths are relative to the movie's folder"},
        {"Volume3/../../x.movie.json", "movie Volume3/../../x.movie.json: \"Volume3/../../x.movie.json\" leaves the application folder"},
        {"link/evil.movie.json", "movie link/evil.movie.json: \"link/evil.movie.json\" leads outside the application folder through a link"},
    };
    for (const Case& c : cases) {
        auto read = MovieReader::Load(paths, c.path);
        ASSERT_FALSE(read) << c.path;
        EXPECT_EQ(read.Error().Describe(), c.line);
    }
    // Climbing is fine while it stays inside.
    EXPECT_TRUE(MovieReader::Load(paths, "Volume3/../Volume3/./ok.movie.json"));
}

TEST(MovieErrors, PathsResolveAgainstTheMoviesFolder) {
    // The test puts nothing under /app, so Resolve has to give a path for files that need not
    // exist; a missing file is reported when it is loaded.
    const PathResolver paths("/app");
    struct Case {
        std::string folder, path, relative;
    };
    // One climb takes off lession5 and leaves Volume3. An empty folder means the application
    // folder itself, and there the leading dot and the doubled slash vanish from the result.
    const std::vector<Case> cases = {
        {"Volume3/lession5/", "Sounds/Game1_Sd1.mp3", "Volume3/lession5/Sounds/Game1_Sd1.mp3"},
        {"Volume3/lession5/", "../Shared/Sounds/Sd_DJ.mp3", "Volume3/Shared/Sounds/Sd_DJ.mp3"},
        {"", "./a//b.png", "a/b.png"},
    };
    for (const Case& c : cases) {
        auto resolved = paths.Resolve(c.folder, c.path);
        ASSERT_TRUE(resolved) << c.path << ": " << resolved.Error();
        EXPECT_EQ(resolved->relative, c.relative);
        // The full path is the application folder plus the cleaned relative one, with no dots left
        // in it.
        EXPECT_EQ(resolved->full, "/app/" + c.relative);
    }
    // "a/../../x.png" goes down one folder and up two, so it leaves although it starts inside. The
    // backslash and the drive letter are refused as text, on every platform, and an empty path
    // names no file.
    for (const char* bad : {"", "..", "../x.png", "a/../../x.png", "a\\b.png", "C:/x.png"})
        EXPECT_FALSE(paths.Resolve("", bad)) << bad;
}

}  // namespace
