// The builder: from movie data to display objects that play.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "MovieFixture.h"
#include "platform/Bitmap.h"
#include "platform/Debug.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/Text.h"
#include "platform/movie/MovieBuilder.h"

using namespace platform;
using namespace platform::movie;
using namespace moviefixture;

namespace {

// Builds movies put together in code and checks the clips, pictures, shapes and sounds that
// result, or the exact error when a build is refused. BuildOrFail serves the tests that expect
// success and turns a refusal into a test failure; tests of refusals run a MovieBuilder themselves
// and compare its error text. SpanMovie is the common input of the timeline tests, which either
// tick a stage or jump with StopAt. The class declared here counts its constructions, so that the
// registry test can tell how many objects got the registered class.
class CountedPiece : public Clip {
public:
    CountedPiece() { ++made; }
    // Static, so the count carries over between builds; a test sets it to 0 before it counts.
    static inline int made = 0;
};

// The default scope is made anew at each call, so two builds share one only when the caller passes
// it. After a refusal the result is null and the test goes on, since ADD_FAILURE does not stop it;
// callers that cannot bear null assert on the result.
Owner<Clip> BuildOrFail(const Movie& movie, const std::string& app = "", const std::string& file = "test.movie.json",
                        ScopePtr scope = std::make_shared<MovieScope>(), const ClassRegistry& registry = ClassRegistry::Instance()) {
    MovieBuilder builder(PathResolver(app), file, std::move(scope), registry);
    auto built = builder.Build(movie);
    if (!built) {
        ADD_FAILURE() << built.Error().Describe();
        return nullptr;
    }
    return built.Take();
}

// A root of 10 frames with a piece on frames 3..6 that moves from x 0 to
// x 300 between frames 3 and 6, and a stopping piece all along.
Movie SpanMovie() {
    Child moving = InstanceChild("btn0", "Piece");
    // Both ends belong to the span: the piece exists on frames 3, 4, 5 and 6.
    moving.firstFrame = 3;
    moving.lastFrame = 6;
    // The values run frame, x, y, both scales and rotation, with alpha in eighth place. The last
    // flag is set on the first key only: that is the stretch the values move through.
    moving.keys = {Keyframe{3, 0, 0, 1, 1, 0, 0, 0, true, true}, Keyframe{6, 300, 30, 2, 2, 90, 0, 1, true, false}};
    Symbol root = MakeSymbol("root", 10, {moving, InstanceChild("mc0", "Piece", 5, 5)});
    // The labels are listed out of frame order, so looking one up by frame cannot lean on the
    // order of the list.
    root.labels = {{"end", 10}, {"start", 1}};
    Symbol piece = MakeSymbol("Piece", 4, {ShapeChild("face", {0, 0, 20, 20})});
    // The stop comes one frame before the end, so a clip that ignored it would be seen moving on
    // to frame 4.
    piece.actions = {{3, Action::Kind::Stop, "", 0}};
    return MakeMovie({root, piece});
}

TEST(MovieBuilder, TimelineChildKeepsItsIdentityAcrossItsSpanAndIsMadeAnewOnReturn) {
    Stage stage;
    Clip& root = stage.Root().Add(BuildOrFail(SpanMovie()));
    Ref<DisplayObject> entered;
    for (int frame = 1; frame <= 10; ++frame) {
        // The first tick shows frame 1 rather than moving on to 2, so the loop counter and the
        // frame number agree from the start.
        stage.Tick();
        ASSERT_EQ(root.CurrentFrame(), frame);
        DisplayObject* piece = root.ChildByName("btn0");
        if (frame < 3 || frame > 6) {
            EXPECT_EQ(piece, nullptr) << "frame " << frame;
        } else if (frame == 3) {
            ASSERT_NE(piece, nullptr);
            // The handle is taken on entry; frames 4 to 6 must give the same object, not an equal
            // new one.
            entered = Ref<DisplayObject>(piece);
        } else {
            EXPECT_EQ(piece, entered.Get()) << "frame " << frame;
        }
    }
    EXPECT_FALSE(entered);  // it went with its span
    // Jumping back into the span makes a new piece; the old handle stays empty because its object
    // was destroyed.
    root.StopAt(4);
    EXPECT_NE(root.ChildByName("btn0"), nullptr);
}

TEST(MovieBuilder, TweensInterpolateTransformAndAlphaBetweenKeyframes) {
    Stage stage;
    Clip& root = stage.Root().Add(BuildOrFail(SpanMovie()));
    struct Expect {
        int frame;
        double x, y, scale, rotation, alpha;
    };
    // Frames 3 to 6 are three steps, so each adds a third of the change: at frame 5 x is 300 * 2/3
    // = 200, scale 1 + 2/3 = 5/3, rotation 60 and alpha 2/3.
    for (const Expect& e : {Expect{3, 0, 0, 1, 0, 0}, Expect{4, 100, 10, 4.0 / 3, 30, 1.0 / 3},
                            Expect{5, 200, 20, 5.0 / 3, 60, 2.0 / 3}, Expect{6, 300, 30, 2, 90, 1}}) {
        // A jump has to give the same values as playing there would, so they may depend on the
        // frame alone and not on the ticks before it.
        root.StopAt(e.frame);
        DisplayObject* piece = root.ChildByName("btn0");
        ASSERT_NE(piece, nullptr);
        EXPECT_NEAR(piece->X(), e.x, 1e-9) << e.frame;
        EXPECT_NEAR(piece->Y(), e.y, 1e-9) << e.frame;
        EXPECT_NEAR(piece->ScaleX(), e.scale, 1e-9) << e.frame;
        EXPECT_NEAR(piece->Rotation(), e.rotation, 1e-9) << e.frame;
        EXPECT_NEAR(piece->Alpha(), e.alpha, 1e-9) << e.frame;
    }
}

TEST(MovieBuilder, LabelsAndStopActionsDriveTheBuiltClips) {
    Stage stage;
    Clip& root = stage.Root().Add(BuildOrFail(SpanMovie()));
    EXPECT_EQ(root.FrameOfLabel("start"), 1);
    EXPECT_EQ(root.FrameOfLabel("end"), 10);
    root.StopAt(9);
    // The current label is the last one at or before the frame: at 9 that is "start", as "end"
    // begins only at 10.
    EXPECT_EQ(root.CurrentLabel(), "start");
    Clip* piece = root.ClipByName("mc0");
    ASSERT_NE(piece, nullptr);
    // The root was stopped at 9, but its children play on by themselves. Eight ticks are twice the
    // piece's four frames, enough to run past the stop if it did not hold.
    for (int i = 0; i < 8; ++i) stage.Tick();
    EXPECT_EQ(piece->CurrentFrame(), 3);  // its declared stop holds it there
    EXPECT_FALSE(piece->IsPlaying());
}

TEST(MovieBuilder, InstancesShareTheirSymbolsTimelineAndMakeFreshCopies) {
    Stage stage;
    Clip& root = stage.Root().Add(BuildOrFail(SpanMovie()));
    // btn0 exists only on frames 3 to 6, so the root must stand there for both instances to be
    // found.
    root.StopAt(3);
    Clip* a = root.ClipByName("btn0");
    Clip* b = root.ClipByName("mc0");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetTimeline(), b->GetTimeline());
    ASSERT_TRUE(b->HasSymbol());
    // Moved away from its place at 5 first. The copy's 0 then shows that neither the changed
    // position nor the placement is carried over, only the symbol's own state.
    b->SetX(500);
    Owner<Clip> copy = b->MakeFreshInstance();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTimeline(), b->GetTimeline());
    EXPECT_EQ(copy->X(), 0);  // the symbol's initial state, not the changed one
    EXPECT_NE(copy->ChildByName("face"), nullptr);
    EXPECT_EQ(copy->Scope(), b->Scope());
    EXPECT_TRUE(root.HasSymbol());
}

TEST(MovieBuilder, SymbolClassesComeFromTheRegistryAndUnknownOnesArePlainClips) {
    // A registry of its own keeps the test class out of the shared one.
    ClassRegistry registry;
    registry.Register<CountedPiece>("test::CountedPiece");
    Symbol root = MakeSymbol("root", 1, {InstanceChild("a", "Piece"), InstanceChild("b", "Piece"), InstanceChild("c", "Odd")},
                             "test::CountedPiece");
    Movie movie = MakeMovie({root, MakeSymbol("Piece", 1, {}, "test::CountedPiece"), MakeSymbol("Odd", 1, {}, "test::Missing")});
    // Three are expected: the root, a and b. The instance of Odd falls back to a plain clip and
    // adds nothing.
    CountedPiece::made = 0;
    // Has to be in place before the build, because the message about the missing class is written
    // while building.
    DebugCapture debug;
    Owner<Clip> built = BuildOrFail(movie, "", "classes.movie.json", std::make_shared<MovieScope>(), registry);
    ASSERT_TRUE(built);
    EXPECT_NE(dynamic_cast<CountedPiece*>(built.get()), nullptr);
    EXPECT_NE(dynamic_cast<CountedPiece*>(built->ChildByName("a")), nullptr);
    EXPECT_EQ(CountedPiece::made, 3);
    Clip* odd = built->ClipByName("c");
    ASSERT_NE(odd, nullptr);
    // Compares the exact type; a dynamic_cast to Clip would also accept a registered subclass.
    EXPECT_EQ(typeid(*odd), typeid(Clip));
    // The place names the symbol, at index 2 of the list, not the child that uses it.
    EXPECT_EQ(debug.Lines(), (std::vector<std::string>{
                                 "movie classes.movie.json: /symbols/2/class: class \"test::Missing\" is not registered; "
                                 "its instances are plain clips"}));
}

TEST(MovieBuilder, FreeDataIsAttachedAsJsonUnderEachKeyTheChildsOverTheSymbols) {
    Symbol piece = MakeSymbol("Piece", 1, {});
    piece.data = {{"hint", {{"number", 1}}}, {"kind", "piece"}};
    Child placed = InstanceChild("btn0", "Piece");
    // The child gives "hint" only. Its value replaces the symbol's under that key, while "kind"
    // still comes from the symbol. btn1 must keep the 1, so the override may not reach the symbol
    // itself.
    placed.data = {{"hint", {{"number", 7}}}};
    Child shape = ShapeChild("mark", {0, 0, 5, 5});
    // A shape has no symbol behind it, so its data can only be its own.
    shape.data = {{"hint", "dot"}};
    Owner<Clip> built = BuildOrFail(MakeMovie({MakeSymbol("root", 1, {placed, InstanceChild("btn1", "Piece"), shape}), piece}));
    ASSERT_TRUE(built);
    struct Expect {
        const char* child;
        const char* key;
        nlohmann::json value;
    };
    for (const Expect& e : {Expect{"btn0", "hint", {{"number", 7}}}, Expect{"btn0", "kind", "piece"},
                            Expect{"btn1", "hint", {{"number", 1}}}, Expect{"mark", "hint", "dot"}}) {
        // The value is asked for as nlohmann::json, the type it is stored under, whatever kind of
        // value it holds.
        const nlohmann::json* value = built->ChildByName(e.child)->Extra().Get<nlohmann::json>(e.key);
        ASSERT_NE(value, nullptr) << e.child << " " << e.key;
        EXPECT_EQ(*value, e.value) << e.child << " " << e.key;
    }
}

// An instance's clipping rectangle is its own, and its fresh copies have it too.
TEST(MovieBuilder, AClipRectangleClipsTheInstanceAndItsCopies) {
    Child window = InstanceChild("mcCover", "Window", 100, 50);
    // The rectangle belongs to the placement, not to the symbol: "plain" shows the same Window
    // without one.
    window.clipRect = Rect{0, 0, 200, 120};
    Owner<Clip> built = BuildOrFail(MakeMovie(
        {MakeSymbol("root", 1, {window, InstanceChild("plain", "Window")}),
         MakeSymbol("Window", 1, {ShapeChild("panel", {0, 0, 200, 600})})}));
    ASSERT_TRUE(built);
    Clip* clipped = built->ClipByName("mcCover");
    ASSERT_NE(clipped, nullptr);
    EXPECT_EQ(clipped->ClipRect(), (std::optional<Rect>{Rect{0, 0, 200, 120}}));
    // The panel is 600 high, but the instance reports the 120 its rectangle lets through; the full
    // 600 is had only from UnclippedBounds.
    EXPECT_EQ(clipped->Height(), 120) << "what the window shows";
    EXPECT_EQ(clipped->UnclippedBounds(built.get()).height, 600) << "what it holds";
    EXPECT_FALSE(built->ClipByName("plain")->ClipRect());
}

TEST(MovieBuilder, EveryObjectBuiltCarriesTheMoviesScope) {
    TempFolder app;
    app.WritePng("Volume3/pic.png", 4, 4);
    Child text;
    text.name = "txt";
    text.content = TextItem{"3", {}, 0};
    Child picture;
    picture.content = ImageItem{"pic.png", -1, -1};
    Symbol piece = MakeSymbol("Piece", 1, {ShapeChild("face", {0, 0, 5, 5}), text, picture});
    auto scope = std::make_shared<MovieScope>();
    Owner<Clip> built = BuildOrFail(MakeMovie({MakeSymbol("root", 1, {InstanceChild("p", "Piece")}), piece}), app.Path(),
                                    "Volume3/scope.movie.json", scope);
    ASSERT_TRUE(built);
    int objects = 0;
    // Walks the whole tree with a list of its own instead of recursion. ChildList gives null for
    // objects that cannot hold children, and those end a branch.
    std::vector<DisplayObject*> pending{built.get()};
    while (!pending.empty()) {
        DisplayObject* object = pending.back();
        pending.pop_back();
        ++objects;
        // Compares the pointers: each object must hold this very scope, not an equal one.
        EXPECT_EQ(object->Scope(), scope) << object->Name();
        if (const auto* children = object->ChildList())
            for (const auto& child : *children) pending.push_back(child.get());
    }
    // The root, p, and in it the shape, the text and the unnamed picture. The count guards the
    // loop above, which would pass just as well on a tree with objects missing.
    EXPECT_EQ(objects, 5);
    Clip* p = built->ClipByName("p");
    EXPECT_NE(p->Child<Shape>("face"), nullptr);
    ASSERT_NE(p->Child<Text>("txt"), nullptr);
    EXPECT_EQ(p->Child<Text>("txt")->GetText(), "3");
}

TEST(MovieBuilder, PicturesLoadOnceFromTheMoviesFolderAndStayInsideTheApplication) {
    TempFolder app;
    app.WritePng("Volume3/lession1/pics/apple.png", 8, 6);
    Child apple;
    apple.name = "apple";
    apple.content = ImageItem{"pics/apple.png", -1, -1};
    apple.keys = {Keyframe{}};
    Child again = apple;
    again.name = "again";
    // A different spelling of the same file: up from lession1, back into it, and a dot that means
    // nothing. Both must resolve to one path to share the pixels.
    std::get<ImageItem>(again.content).file = "../lession1/pics/./apple.png";
    Owner<Clip> built = BuildOrFail(MakeMovie({MakeSymbol("root", 1, {apple, again})}), app.Path(), "Volume3/lession1/pic.movie.json");
    ASSERT_TRUE(built);
    auto* first = built->Child<Bitmap>("apple");
    auto* second = built->Child<Bitmap>("again");
    ASSERT_TRUE(first && second);
    // Equal pointers mean one decoded picture behind both bitmaps, not two with the same content.
    EXPECT_EQ(first->Data(), second->Data());
    EXPECT_EQ(first->Data()->Width(), 8);

    struct Case {
        std::string file, line;
    };
    TempFolder outside;
    outside.WritePng("far.png", 2, 2);
    // The path far/far.png has no ".." in it, so only following the link can show that it leaves
    // the folder.
    std::filesystem::create_directory_symlink(outside.Path(), app / "Volume3/lession1/far");
    app.Write("Volume3/lession1/fake.png", "not a picture");
    // A whole header, then the file ends in the middle of the pixels.
    app.WritePng("Volume3/lession1/whole.png", 64, 64);
    std::ifstream wholeFile(app / "Volume3/lession1/whole.png", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(wholeFile)), std::istreambuf_iterator<char>());
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes keep a full header plus 7
    // bytes of what follows. The checks on the header pass, and the failure comes from decoding.
    app.Write("Volume3/lession1/cut.png", whole.substr(0, 40));
    // Each error starts with the movie and the place in it. Paths that stay inside are then quoted
    // from the application folder, those that leave it as the movie wrote them.
    const std::string at = "movie Volume3/lession1/pic.movie.json: /symbols/0/layers/0/children/0/image: picture ";
    const std::vector<Case> cases = {
        {"pics/pear.png", at + "\"Volume3/lession1/pics/pear.png\" does not exist"},
        {"fake.png", at + "\"Volume3/lession1/fake.png\" is not a PNG file"},
        {"cut.png", at + "\"Volume3/lession1/cut.png\" cannot be read: not a readable PNG file (error while reading from input stream)"},
        {"../../../up.png", at + "\"../../../up.png\" leaves the application folder"},
        {"far/far.png", at + "\"far/far.png\" leads outside the application folder through a link"},
    };
    for (const Case& c : cases) {
        Child broken = apple;
        std::get<ImageItem>(broken.content).file = c.file;
        // A new builder for each case, so that no picture or error of an earlier one plays a part.
        // The movie's folder is two levels deep, and so three climbs leave the application.
        MovieBuilder builder(PathResolver(app.Path()), "Volume3/lession1/pic.movie.json", std::make_shared<MovieScope>());
        auto result = builder.Build(MakeMovie({MakeSymbol("root", 1, {broken})}));
        ASSERT_FALSE(result) << c.file;
        EXPECT_EQ(result.Error().Describe(), c.line);
    }
}

TEST(MovieBuilder, OversizedPicturesAreRefusedBeforeTheyAreDecoded) {
    TempFolder app;
    // A PNG header that claims 100000 x 100000 pixels.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
    // The bytes 00 01 86 A0 are 65536 + 34304 + 160 = 100000. The text's length, 29, is given by
    // hand because it holds zero bytes. There is no pixel data at all, so an error that names the
    // size can only come from the header.
    app.Write("big.png", header);
    Child big;
    big.content = ImageItem{"big.png", -1, -1};
    MovieBuilder builder(PathResolver(app.Path()), "big.movie.json", std::make_shared<MovieScope>());
    auto result = builder.Build(MakeMovie({MakeSymbol("root", 1, {big})}));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().Describe(), "movie big.movie.json: /symbols/0/layers/0/children/0/image: picture \"big.png\" is "
                                         "100000 x 100000 pixels; at most 8192 a side and 4096 x 4096 in all");
}

TEST(MovieBuilder, FrameSoundsPlayFromTheMoviesFolderWithTheMoviesScope) {
    Stage stage;
    auto recording = std::make_unique<RecordingAudio>();
    // No sound files are written for this test, so the backend must not ask for them.
    recording->SetRequireFiles(false);
    // The stage takes ownership below; the reference stays good as long as the stage keeps this
    // backend.
    RecordingAudio& audio = *recording;
    stage.SetAudioBackend(std::move(recording));
    Symbol root = MakeSymbol("root", 2, {});
    root.actions = {{2, Action::Kind::PlaySound, "../Shared/Sounds/pop.mp3", 0}};
    auto scope = std::make_shared<MovieScope>();
    stage.Root().Add(BuildOrFail(MakeMovie({root}), "", "Volume3/lession2/s.movie.json", scope));
    stage.Tick();
    // The first tick shows frame 1 and the second frame 2, where the sound action sits.
    stage.Tick();
    EXPECT_EQ(audio.Started(), (std::vector<std::string>{"Volume3/Shared/Sounds/pop.mp3"}));
    // The test holds the same scope object that the sound was started with, so setting its flag is
    // enough for StopUnloaded to pick that sound out.
    scope->unloaded = true;
    stage.GetAudio().StopUnloaded();
    EXPECT_TRUE(audio.RunningPaths().empty());

    Symbol escaping = MakeSymbol("root", 1, {});
    // Two folders down and three climbs up. The error comes from the build already, before a stage
    // could play the frame.
    escaping.actions = {{1, Action::Kind::PlaySound, "../../../x.mp3", 0}};
    MovieBuilder builder(PathResolver(""), "Volume3/lession2/s.movie.json", scope);
    auto result = builder.Build(MakeMovie({escaping}));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().Describe(),
              "movie Volume3/lession2/s.movie.json: /symbols/0/actions/0/sound: sound \"../../../x.mp3\" leaves the application folder");
}

// A stroke starts its path at the pen; the builder puts the pen on the
// outline first so that the origin does not count as drawn.
TEST(MovieBuilder, StrokedShapesAreBoundedByTheirOutline) {
    Child ring = ShapeChild("ring", {100, 100, 50, 50});
    std::get<ShapeItem>(ring.content).stroke = LineStyle{4, 0x000000, 1};
    Child line;
    line.name = "line";
    ShapeItem path;
    path.kind = ShapeItem::Kind::Path;
    path.path = "M200,200 L260,200";
    path.stroke = LineStyle{2, 0x000000, 1};
    line.content = path;
    Owner<Clip> built = BuildOrFail(MakeMovie({MakeSymbol("root", 1, {ring, line})}));
    ASSERT_TRUE(built);
    // A stroke reaches half its width to each side: 100 - 2 = 98 and 50 + 4 = 54.
    EXPECT_EQ(built->ChildByName("ring")->Bounds(built.get()), (Rect{98, 98, 54, 54}));
    EXPECT_EQ(built->ChildByName("line")->Bounds(built.get()), (Rect{199, 199, 62, 2}));
}

// Equal drawings are drawn once and shown by every instance; a shape that
// code draws on changes alone.
TEST(MovieBuilder, EqualDrawingsAreSharedUntilCodeDrawsOnOne) {
    Child star = ShapeChild("star", {0, 0, 10, 10});
    ShapeItem path;
    path.kind = ShapeItem::Kind::Path;
    path.path = "M 0 0 L 20 0 L 10 15 Z";
    path.fill = FillStyle{0xCC3333, 1};
    path.stroke = LineStyle{2, 0x000000, 1};
    star.content = path;
    Child twin = star;
    twin.name = "twin";
    Child other = star;
    other.name = "other";
    // One coordinate differs, 16 instead of 15, which is enough to need a drawing of its own.
    std::get<ShapeItem>(other.content).path = "M 0 0 L 20 0 L 10 16 Z";
    Symbol piece = MakeSymbol("Piece", 1, {star});
    Owner<Clip> built = BuildOrFail(MakeMovie(
        {MakeSymbol("root", 1, {InstanceChild("a", "Piece"), InstanceChild("b", "Piece"), twin, other}), piece}));
    ASSERT_TRUE(built);
    auto shapeOf = [&](const std::string& clip) { return built->ClipByName(clip)->Child<Shape>("star"); };
    Shape* a = shapeOf("a");
    Shape* b = shapeOf("b");
    Shape* t = built->Child<Shape>("twin");
    Shape* o = built->Child<Shape>("other");
    ASSERT_TRUE(a && b && t && o);
    // Compares addresses: the instances show one list of paths, not two equal lists.
    EXPECT_EQ(&a->Paths(), &b->Paths());
    EXPECT_EQ(&a->Paths(), &t->Paths()) << "equal items of different children";
    EXPECT_NE(a->PathsPrint(), o->PathsPrint());
    // The 20 by 15 triangle grows by 1 on each side for its stroke of 2, giving 22 by 17.
    EXPECT_EQ(a->ContentBounds(), (Rect{-1, -1, 22, 17}));
    EXPECT_EQ(o->ContentBounds(), (Rect{-1, -1, 22, 18}));

    const std::uint64_t print = a->PathsPrint();
    // Drawing must first part this shape from the shared list. Its box then runs from -1 to 41, 42
    // each way, while b keeps its print and its 22 by 17.
    a->LineTo(40, 40);
    EXPECT_NE(a->PathsPrint(), print);
    EXPECT_EQ(a->ContentBounds(), (Rect{-1, -1, 42, 42}));
    EXPECT_EQ(b->PathsPrint(), print);
    EXPECT_EQ(b->ContentBounds(), (Rect{-1, -1, 22, 17}));
    // Made after a was drawn on, so it shows that the symbol's stored drawing was left alone as
    // well.
    Owner<Clip> fresh = built->ClipByName("b")->MakeFreshInstance();
    EXPECT_EQ(fresh->Child<Shape>("star")->PathsPrint(), print) << "later instances show the drawing as built";
}

TEST(MovieBuilder, InvalidMoviesMadeInCodeAreRefusedLikeFiles) {
    MovieBuilder builder(PathResolver(""), "code.movie.json", std::make_shared<MovieScope>());
    auto result = builder.Build(MakeMovie({MakeSymbol("root", 1, {InstanceChild("x", "Nowhere")})}));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().Describe(), "movie code.movie.json: /symbols/0/layers/0/children/0: symbol \"Nowhere\" is not defined");
    // A clipping rectangle is checked as the reader checks it.
    Child clippedShape = ShapeChild("box", {0, 0, 5, 5});
    clippedShape.clipRect = Rect{0, 0, 5, 5};
    Child inverted = InstanceChild("piece", "Piece");
    inverted.clipRect = Rect{0, 0, 5, -1};
    // One rectangle sits on a shape, which has no children to clip, and the other has a negative
    // height.
    for (const Child& child : {clippedShape, inverted}) {
        MovieBuilder again(PathResolver(""), "code.movie.json", std::make_shared<MovieScope>());
        auto refused = again.Build(MakeMovie({MakeSymbol("root", 1, {child}), MakeSymbol("Piece", 1, {})}));
        ASSERT_FALSE(refused) << child.name;
        // Only the place is compared, because the two children are refused for different reasons.
        EXPECT_NE(refused.Error().Describe().find("/children/0/clipRect: "), std::string::npos) << child.name;
    }
    // Even a movie wrongly passed as already checked fails instead of crashing.
    for (const Movie& unchecked : {MakeMovie({MakeSymbol("root", 1, {})}, "missing"),
                                   MakeMovie({MakeSymbol("root", 1, {InstanceChild("me", "root")})})}) {
        MovieBuilder trusting(PathResolver(""), "code.movie.json", std::make_shared<MovieScope>());
        // MovieSource::Reader tells the builder that the movie was checked before. One movie names
        // a root that is not there, the other has a root holding itself, which would nest without
        // end if it were simply followed.
        EXPECT_FALSE(trusting.Build(unchecked, MovieSource::Reader));
    }
}

}  // namespace
