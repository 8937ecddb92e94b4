// Reading and writing movie files: a movie with every feature survives a
// write and a read unchanged, and the short forms an author writes by hand
// mean what the format description says.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "MovieFixture.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/MovieWriter.h"

using namespace platform;
using namespace platform::movie;
using namespace moviefixture;

namespace {

// One of everything the format holds, with values away from the defaults.
Movie EveryFeature() {
    // The values steer clear of what the reader fills in for a missing field (24 frames a second,
    // width 1280), so a field lost in writing would come back different and fail the comparison.
    Movie movie;
    movie.frameRate = 30;
    movie.width = 1024;
    movie.height = 768;
    movie.root = "screen";

    // MakeSymbol adds a layer called "main" even for an empty child list, which is why layers[0]
    // can be filled below.
    Symbol piece = MakeSymbol("Piece", 2, {});
    // Free data: a brace list of pairs that each start with a string becomes a JSON object, so
    // hint holds an object with two members.
    piece.data = {{"hint", {{"number", 7}, {"colour", "yellow"}}}};
    piece.labels = {{"off", 1}, {"on", 2}};
    piece.actions = {{1, Action::Kind::Stop, "", 0}};
    Child outline;
    outline.name = "edge";
    ShapeItem path;
    path.kind = ShapeItem::Kind::Path;
    path.path = "M0 0 L40 0 Q50 25 40 50 Z";
    path.stroke = LineStyle{3.5, 0x112233, 0.5};
    outline.content = path;
    // A child built by hand starts without keys; this gives it one at the defaults, as ShapeChild
    // does for the children it makes.
    outline.keys = {Keyframe{}};
    piece.layers[0].children.push_back(outline);
    Child face = ShapeChild("face", {0, 0, 40, 50}, 0xFFCC00);
    // ShapeChild makes a plain rectangle; the kind is changed in place so that the box 0, 0, 40,
    // 50 stays and only the corners and the fill differ.
    std::get<ShapeItem>(face.content).kind = ShapeItem::Kind::RoundRect;
    std::get<ShapeItem>(face.content).radius = 8;
    std::get<ShapeItem>(face.content).fill = FillStyle{0xFFCC00, 0.25};
    // The child starts late, on the second of Piece's two frames, and its key is moved along so
    // that both name frame 2.
    face.firstFrame = 2;
    face.keys[0].frame = 2;
    piece.layers.push_back({"top", {face}});

    Symbol screen = MakeSymbol("screen", 48, {}, "Codes::Set01::game1");
    screen.labels = {{"start", 1}, {"end", 48}};
    // One action of each kind. The text field is filled just for the sound and the frame number
    // just for PlayFrom and StopAt; the others leave them empty and 0.
    screen.actions = {{1, Action::Kind::PlaySound, "Sounds/Game1_Sd1.mp3", 0},
                      {10, Action::Kind::Play, "", 0},
                      {20, Action::Kind::PlayFrom, "", 5},
                      {30, Action::Kind::StopAt, "", 48},
                      {48, Action::Kind::Stop, "", 0}};
    Child ellipse = ShapeChild("", {10, 10, 80, 40});
    std::get<ShapeItem>(ellipse.content).kind = ShapeItem::Kind::Ellipse;
    // A polygon is drawn from its points, so the box is left empty here.
    Child polygon = ShapeChild("tri", {});
    std::get<ShapeItem>(polygon.content).kind = ShapeItem::Kind::Polygon;
    std::get<ShapeItem>(polygon.content).points = {{0, 0}, {30.25, 0}, {15, -26.5}};
    Child text;
    text.name = "txt";
    text.content = TextItem{"Drei Äpfel", TextStyle{"DejaVu Sans", 31.5, 0x336699, true, TextAlign::Center}, 220};
    text.keys = {Keyframe{1, 100, 20, 1, 1, 0, 0, 1, true, false}};
    // Every field stays at its default apart from the text itself. The writer test relies on this
    // child coming out as nothing but {"text":"7"}.
    Child plainText;
    plainText.content = TextItem{"7", {}, 0};
    plainText.keys = {Keyframe{}};
    Child picture;
    picture.name = "pic";
    // A height of -1 is what the reader gives a picture whose size is not written, so this one has
    // a set width and an unset height.
    picture.content = ImageItem{"pics/apple.png", 64, -1};
    picture.keys = {Keyframe{}};
    Child tweened = InstanceChild("btn0", "Piece", 100, 200);
    tweened.firstFrame = 3;
    tweened.lastFrame = 40;
    // The first key sits on firstFrame, 3, and the last one on 30, ten frames before the child
    // ends at 40.
    tweened.keys = {Keyframe{3, 100, 200, 1, 1, 0, 0, 0, true, true},
                    Keyframe{20, 300, 250, 2, 0.5, 90, 5, 1, true, false},
                    Keyframe{30, 300, 250, -1, 1, -45, 0, 0.5, false, false}};
    // Both shapes of free data on one child: hint is an object, while {1, 2, 3} has no string-led
    // pairs and becomes an array.
    tweened.data = {{"hint", {{"slot", 3}}}, {"ans", {1, 2, 3}}};
    // The writer test looks for this child's exact line, so a change to its name, position,
    // rotation, visibility or clip rectangle must be made there too.
    Child hidden = InstanceChild("mc0", "Piece", -5.125, 1e-3);
    hidden.keys[0].visible = false;
    hidden.keys[0].rotation = 180;
    hidden.clipRect = platform::Rect{-5, 0, 120.5, 80};
    // The middle layer has an empty name on purpose, so a layer without a name takes part in the
    // round trip.
    screen.layers = {{"back", {ellipse, polygon}}, {"", {text, plainText, picture}}, {"pieces", {tweened, hidden}}};
    screen.data = {{"note", nullptr}};
    // The screen comes before the Piece it places, so the reader also has to accept a symbol used
    // ahead of its definition.
    movie.symbols = {screen, piece};
    return movie;
}

// Equality of the two movies shows that nothing is lost in reading; comparing the two texts also
// catches a change that operator== would not notice, such as another spelling of a number.
TEST(MovieFile, MovieWithEveryFeatureReadsBackEqual) {
    const Movie movie = EveryFeature();
    const std::string text = MovieWriter::Write(movie);
    auto read = MovieReader::Parse(text, "every.movie.json");
    ASSERT_TRUE(read) << read.Error().Describe();
    EXPECT_EQ(*read, movie);
    // Writing again gives the same text: nothing drifts between generations.
    EXPECT_EQ(MovieWriter::Write(*read), text);
}

// Searches for pieces of the text instead of comparing the whole, so new features can be added to
// EveryFeature without touching this test.
TEST(MovieFile, WriterUsesHashColoursAndLeavesDefaultsOut) {
    const std::string text = MovieWriter::Write(EveryFeature());
    EXPECT_NE(text.find("\"#FFCC00\""), std::string::npos);
    EXPECT_NE(text.find("\"#336699\""), std::string::npos);
    // One child a line; a child at the defaults is its content alone.
    EXPECT_NE(text.find("\n    {\"text\":\"7\"}"), std::string::npos);
    // A lone key on frame 1 is written as fields of the child, with no keys list. Scale, skew and
    // alpha are at their defaults and therefore absent; 180 has no fraction and 1e-3 is spelled
    // 0.001.
    EXPECT_NE(text.find("\n    {\"name\":\"mc0\",\"symbol\":\"Piece\",\"x\":-5.125,\"y\":0.001,\"rotation\":180,\"visible\":false,\"clipRect\":[-5,0,120.5,80]}"),
              std::string::npos);
}

TEST(MovieFile, WrittenFileReadsBackFromDisk) {
    TempFolder app;
    const Movie movie = EveryFeature();
    // WriteFile hands back an error if there is one, so a false result means success. It takes the
    // full path, while Load below takes a path relative to the resolver's folder.
    ASSERT_FALSE(MovieWriter::WriteFile(movie, app / "every.movie.json"));
    auto read = MovieReader::Load(PathResolver(app.Path()), "every.movie.json");
    ASSERT_TRUE(read) << read.Error().Describe();
    EXPECT_EQ(*read, movie);
}

// The short forms of docs/movie-format.md, as an author writes them.
TEST(MovieFile, HandWrittenShortFormsMeanTheirLongForms) {
    const char* text = R"({
      // comments are allowed
      "root": "main",
      "symbols": [
        {"id": "main", "frames": 10,
         "labels": [{"name": "again", "frame": 4}],
         "actions": [{"frame": 10, "do": "playFrom", "target": "again"}],
         "layers": [{"children": [
           {"name": "txt", "text": "Hello", "x": 5, "y": 6},
           {"image": "pic.png"},
           {"shape": {"rect": [0, 0, 10, 10], "fill": "#ff0000"}},
           {"symbol": "Dot", "keys": [{"frame": 1, "x": 0, "tween": true}, {"frame": 10, "x": 90}]}
         ]}]},
        {"id": "Dot"}
      ]
    })";
    auto read = MovieReader::Parse(text, "hand.movie.json");
    ASSERT_TRUE(read) << read.Error().Describe();
    const Movie& movie = *read;
    // Neither value is in the text: 24 and 1280 are the defaults for a file that leaves them out.
    EXPECT_EQ(movie.frameRate, 24);
    EXPECT_EQ(movie.width, 1280);
    const Symbol& main = movie.symbols[0];
    ASSERT_EQ(main.actions.size(), 1u);
    EXPECT_EQ(main.actions[0].target, 4);  // the label, taken as its frame
    const auto& children = main.layers[0].children;
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(std::get<TextItem>(children[0].content), (TextItem{"Hello", {}, 0}));
    // Position fields written on the child itself become one key on frame 1, here with x 5 and y
    // 6.
    ASSERT_EQ(children[0].keys.size(), 1u);
    EXPECT_EQ(children[0].keys[0].x, 5);
    EXPECT_EQ(children[0].keys[0].frame, 1);
    EXPECT_EQ(std::get<ImageItem>(children[1].content), (ImageItem{"pic.png", -1, -1}));
    // Hash colours are read in lower case as well, and a fill given as a bare string is fully
    // opaque.
    EXPECT_EQ(std::get<ShapeItem>(children[2].content).fill, (FillStyle{0xFF0000, 1}));
    EXPECT_EQ(children[3].keys.size(), 2u);
    EXPECT_TRUE(children[3].keys[0].tween);
    // A symbol with nothing but an id has one frame and no layers, unlike one from MakeSymbol,
    // which has a layer.
    EXPECT_EQ(movie.symbols[1].frames, 1);
    EXPECT_TRUE(movie.symbols[1].layers.empty());
}

}  // namespace

namespace {

// The example a content author copies from the format description must read.
TEST(MovieFile, TheDocumentedExampleReads) {
    // If the description cannot be opened, doc is empty, the search below finds nothing and the
    // test fails there.
    std::ifstream in(std::string(PINWHEEL_SOURCE_DIR) + "/docs/movie-format.md");
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t start = doc.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    // The opening fence with its line break is 8 characters long. With the fence at 100 and the
    // closing one at 500, the JSON starts at 108 and is 500 - 100 - 8 = 392 characters long. Just
    // the first json block of the description is tried.
    const std::size_t end = doc.find("```", start + 8);
    auto read = MovieReader::Parse(doc.substr(start + 8, end - start - 8), "docs/movie-format.md");
    ASSERT_TRUE(read) << read.Error().Describe();
    EXPECT_EQ(read->symbols.size(), 2u);
    EXPECT_EQ(read->symbols[0].className, "Codes::Set01::game1");
}

}  // namespace
