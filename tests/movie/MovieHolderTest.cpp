// Movie holders: when a load's parts happen, what an unload stops, and
// what a movie that cannot be loaded leaves behind.
#include <gtest/gtest.h>

#include "MovieFixture.h"
#include "platform/ClassRegistry.h"
#include "platform/Debug.h"
#include "platform/MovieHolder.h"
#include "platform/Stage.h"
#include "platform/movie/MainMovie.h"

using namespace platform;
using namespace platform::movie;
using namespace moviefixture;

namespace {

// A screen class that notes when it joins the stage and sets a timer then.
class ProbeScreen : public Clip {
public:
    // The holder creates this screen itself from the class name in the movie, so a test cannot
    // hook in beforehand; the listener is therefore set up in the constructor.
    ProbeScreen() {
        AddListener(EventType::AddedToStage, [this](Event& event) {
            // Passes over events meant for another object, so that joined counts this screen and
            // not its children.
            if (event.Target() != this) return;
            ++joined;
            joinedAtTick = GetStage()->TickCount();
            // The timer is tied to this clip, and its callback touches a static counter alone, so
            // a test can still read the count after the screen is gone.
            GetStage()->SetTimeout(500, *this, [] { ++timersRun; });
        });
    }
    // Static because the tests have no pointer to the screen before it joins, and some read the
    // counts after it is destroyed. They are shared by the whole program, so SetUp has to reset
    // them.
    static inline int joined = 0;
    static inline long joinedAtTick = -1;
    static inline int timersRun = 0;
};

class MovieHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test framework builds a new fixture for each test, but the registry is shared by the
        // program; a static initialiser registers the class a single time.
        static const bool registered = [] {
            ClassRegistry::Instance().Register<ProbeScreen>("test::ProbeScreen");
            return true;
        }();
        (void)registered;
        ProbeScreen::joined = 0;
        ProbeScreen::joinedAtTick = -1;
        ProbeScreen::timersRun = 0;
        // Folder and observer belong to MovieHolder as a class, not to one holder, so what is set
        // here lasts until TearDown clears it.
        MovieHolder::SetApplicationFolder(app.Path());
        MovieHolder::SetObserver([this](const std::string& line) { observed.push_back(line); });
        auto backend = std::make_unique<RecordingAudio>();
        // The movies name sounds that are never written to the temporary folder, so the backend
        // must not insist on the files.
        backend->SetRequireFiles(false);
        // The pointer has to be taken before the move; afterwards the stage owns the backend.
        audio = backend.get();
        stage.SetAudioBackend(std::move(backend));
        // A screen of 20 frames that plays its own sound on frame 1 and
        // listens to the frame tick.
        Symbol screen = MakeSymbol("root", 20, {InstanceChild("btn0", "Piece")}, "test::ProbeScreen");
        // The sound is given relative to the movie's own folder: it is heard as
        // Volume3/lession1/Sounds/Game1_Sd1.mp3.
        screen.actions = {{1, Action::Kind::PlaySound, "Sounds/Game1_Sd1.mp3", 0}};
        app.WriteMovie("Volume3/lession1/game1.movie.json", MakeMovie({screen, MakeSymbol("Piece", 1, {})}));
    }
    // The observer captures this fixture and must be cleared before the members go. They are
    // destroyed in reverse order, so observed is gone by the time the stage drops its holders.
    void TearDown() override {
        MovieHolder::SetApplicationFolder("");
        MovieHolder::SetObserver(nullptr);
    }

    MovieHolder& NewHolder() { return stage.Root().Add(Make<MovieHolder>()); }

    // Declared ahead of the stage so that the folder is removed after the stage has been
    // destroyed.
    TempFolder app;
    Stage stage;
    RecordingAudio* audio = nullptr;
    std::vector<std::string> observed;
};

// Loading takes two ticks. The first brings the content onto the stage, the second runs the
// completion, so the callback finds a screen that has already joined.
TEST_F(MovieHolderTest, ContentJoinsAtTheFirstTickAndTheCompletionRunsOnceAtTheNext) {
    MovieHolder& holder = NewHolder();
    std::vector<long> completedAt;
    Clip* completedWith = nullptr;
    holder.Load("Volume3/lession1/game1.movie.json", [&](Clip& root) {
        completedAt.push_back(stage.TickCount());
        completedWith = &root;
    });
    EXPECT_EQ(holder.Content(), nullptr);  // nothing happens inside Load
    EXPECT_EQ(ProbeScreen::joined, 0);
    stage.Tick();
    ASSERT_NE(holder.Content(), nullptr);
    EXPECT_NE(dynamic_cast<ProbeScreen*>(holder.Content()), nullptr);
    EXPECT_EQ(ProbeScreen::joined, 1);
    // The tick count has already gone up to 1 when the content joins within the first tick.
    EXPECT_EQ(ProbeScreen::joinedAtTick, 1);
    EXPECT_TRUE(completedAt.empty());
    EXPECT_FALSE(holder.IsComplete());
    for (int i = 0; i < 5; ++i) stage.Tick();
    // Six ticks have passed by now, and the list holds a single entry, 2: the completion ran on
    // the second tick and not again.
    EXPECT_EQ(completedAt, (std::vector<long>{2}));
    EXPECT_EQ(completedWith, holder.Content());
    EXPECT_TRUE(holder.IsComplete());
    EXPECT_EQ(ProbeScreen::joined, 1);
    // The root and the instances inside it share the holder's scope, which is what an unload marks
    // as unloaded.
    EXPECT_EQ(holder.Content()->Scope(), holder.MovieScopePtr());
    EXPECT_EQ(holder.Content()->ChildByName("btn0")->Scope(), holder.MovieScopePtr());
    EXPECT_EQ(observed, (std::vector<std::string>{"load Volume3/lession1/game1.movie.json"}));
}

TEST_F(MovieHolderTest, UnloadStopsTheMoviesSoundsAndTimersAndDropsItsContent) {
    MovieHolder& holder = NewHolder();
    holder.Load("Volume3/lession1/game1.movie.json");
    stage.Tick();
    stage.Tick();
    EXPECT_EQ(audio->RunningPaths(), (std::vector<std::string>{"Volume3/lession1/Sounds/Game1_Sd1.mp3"}));
    // Started directly through the stage's audio and so outside the movie's scope; it has to go on
    // after the unload.
    stage.GetAudio().Play("Volume3/Shared/Sounds/Sd_DJ.mp3");  // not the movie's
    // The reference turns false once the clip is destroyed, which shows that Unload destroys the
    // content and does not merely detach it.
    Ref<Clip> root(holder.Content());
    ASSERT_TRUE(root);
    holder.Unload();
    EXPECT_EQ(audio->RunningPaths(), (std::vector<std::string>{"Volume3/Shared/Sounds/Sd_DJ.mp3"}));
    EXPECT_FALSE(root);
    EXPECT_EQ(holder.NumChildren(), 0);
    EXPECT_EQ(holder.LoadedRoot(), nullptr);
    // Runs well past the 500 of the screen's timer, so a timer that had survived would have been
    // counted.
    stage.Advance(2000);
    EXPECT_EQ(ProbeScreen::timersRun, 0);
    holder.Unload();  // twice: harmless
    EXPECT_EQ(observed, (std::vector<std::string>{"load Volume3/lession1/game1.movie.json",
                                                  "unload Volume3/lession1/game1.movie.json"}));
}

// Moving the root elsewhere takes it out of the holder's children but not out of its scope, so the
// unload must still reach it.
TEST_F(MovieHolderTest, AMovieMovedOutOfItsHolderFallsSilentOnUnloadWhereverItIs) {
    MovieHolder& holder = NewHolder();
    holder.Load("Volume3/lession1/game1.movie.json");
    stage.Tick();
    Clip* root = holder.Content();
    ASSERT_NE(root, nullptr);
    int ticksHeard = 0;
    root->AddListener(EventType::FrameTick, [&](Event&) { ++ticksHeard; });
    stage.Root().Adopt(*root);
    // Content looks for the movie among the holder's children, while LoadedRoot remembers it
    // wherever it has been moved.
    EXPECT_EQ(holder.Content(), nullptr);
    EXPECT_EQ(holder.LoadedRoot(), root);
    stage.Tick();
    EXPECT_EQ(ticksHeard, 1);
    holder.Unload();
    // Taken after the unload, so that the three ticks that follow must leave the frame where it
    // is.
    const int frame = root->CurrentFrame();
    for (int i = 0; i < 3; ++i) stage.Tick();
    EXPECT_EQ(ticksHeard, 1);
    EXPECT_EQ(root->CurrentFrame(), frame);
    // The stage's root owns the clip now, so the unload leaves it alive but inert; that is why
    // root may still be used here.
    EXPECT_TRUE(root->IsInert());
    EXPECT_TRUE(audio->RunningPaths().empty());
}

TEST_F(MovieHolderTest, UnloadBeforeTheFirstTickCancelsTheLoad) {
    MovieHolder& holder = NewHolder();
    bool completed = false;
    holder.Load("Volume3/lession1/game1.movie.json", [&](Clip&) { completed = true; });
    holder.Unload();
    for (int i = 0; i < 3; ++i) stage.Tick();
    EXPECT_EQ(holder.NumChildren(), 0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(ProbeScreen::joined, 0);
    MovieHolder& empty = NewHolder();
    empty.Unload();  // never loaded: harmless, nothing to report
    // The load and the unload of the first holder make the two lines; the holder that was never
    // loaded adds none.
    EXPECT_EQ(observed.size(), 2u);
}

TEST_F(MovieHolderTest, MoviesThatCannotBeLoadedLeaveAnEmptyHolderAndOneLine) {
    app.Write("Volume3/lession1/broken.movie.json", R"({"root": "root", "symbols": [{"id": "root", "frames": 0}]})");
    // The movie out there is a good one, so its place alone can be the reason for refusing it.
    TempFolder outside;
    outside.WriteMovie("x.movie.json", MakeMovie({MakeSymbol("root", 1, {})}));
    // The path through the link has no ".." and looks as if it stayed inside; its target has to be
    // resolved to see that it does not.
    std::filesystem::create_directory_symlink(outside.Path(), app / "Volume3/away");
    struct Case {
        std::string path, line;
    };
    const std::vector<Case> cases = {
        {"Volume3/lession1/game9.movie.json", "movie Volume3/lession1/game9.movie.json: the file does not exist"},
        {"Volume3/lession1/broken.movie.json",
         "movie Volume3/lession1/broken.movie.json: /symbols/0/frames: the number 0 lies outside 1..10000"},
        {"../x.movie.json", "movie ../x.movie.json: \"../x.movie.json\" leaves the application folder"},
        {"Volume3/away/x.movie.json",
         "movie Volume3/away/x.movie.json: \"Volume3/away/x.movie.json\" leads outside the application folder through a link"},
    };
    for (const Case& c : cases) {
        MovieHolder& holder = NewHolder();
        bool completed = false;
        // Set up before Load, so that a line is caught whether it comes at once or on a tick, and
        // made anew for each case so that lines do not add up.
        DebugCapture debug;
        holder.Load(c.path, [&](Clip&) { completed = true; });
        // One tick more than a good load needs to complete. A failure that was reported again on a
        // later tick would show up as a second line.
        for (int i = 0; i < 3; ++i) stage.Tick();
        EXPECT_EQ(debug.Lines(), (std::vector<std::string>{c.line}));
        EXPECT_EQ(holder.NumChildren(), 0) << c.path;
        EXPECT_FALSE(completed) << c.path;
        EXPECT_FALSE(holder.IsComplete());
    }
}

TEST_F(MovieHolderTest, LoadingAgainReplacesTheMovieAndDestroyingTheHolderUnloadsIt) {
    auto owned = Make<MovieHolder>();
    MovieHolder& holder = stage.Root().Add(std::move(owned));
    holder.Load("Volume3/lession1/game1.movie.json");
    stage.Tick();
    stage.Tick();
    // Holding the scope keeps its flag readable after the holder has moved on to another movie.
    ScopePtr first = holder.MovieScopePtr();
    holder.Load("Volume3/lession1/game1.movie.json");
    // The old movie goes inside Load itself, while the new one waits for the next tick; in between
    // the holder is empty.
    EXPECT_TRUE(first->unloaded);
    EXPECT_EQ(holder.NumChildren(), 0);
    stage.Tick();
    stage.Tick();
    EXPECT_EQ(holder.NumChildren(), 1);
    // Exactly one sound: the first movie's was stopped and the second movie has started its own.
    EXPECT_EQ(audio->RunningPaths().size(), 1u);
    ScopePtr second = holder.MovieScopePtr();
    { Owner<DisplayObject> dropped = stage.Root().RemoveChild(holder); }
    EXPECT_TRUE(second->unloaded);
    EXPECT_TRUE(audio->RunningPaths().empty());
    stage.Advance(2000);
    EXPECT_EQ(ProbeScreen::timersRun, 0);
}

TEST_F(MovieHolderTest, MainMovieSetsTheStagesFrameRateAndSizeWhenRead) {
    Movie main = MakeMovie({MakeSymbol("root", 1, {}, "test::ProbeScreen")});
    main.frameRate = 30;
    main.width = 1024;
    main.height = 600;
    app.WriteMovie("index.movie.json", main);
    // Takes back the folder set in SetUp, so that the check below proves LoadMainMovie sets it.
    MovieHolder::SetApplicationFolder("");
    MovieHolder& holder = LoadMainMovie(stage, app.Path(), "index.movie.json");
    EXPECT_EQ(MovieHolder::ApplicationFolder(), app.Path());
    EXPECT_EQ(holder.Name(), "mainMovie");
    EXPECT_EQ(holder.Parent(), &stage.Root());
    // One tick is enough: rate and size are taken over when the movie is read, without waiting for
    // the completion on the second tick.
    stage.Tick();
    EXPECT_EQ(stage.FrameRate(), 30);
    EXPECT_EQ(stage.Width(), 1024);
    EXPECT_EQ(stage.Height(), 600);
    EXPECT_EQ(ProbeScreen::joined, 1);
}

}  // namespace
