// The asset set as the generator writes it, read back with the movie reader:
// every instance name, frame and label that the shell needs is there, the
// titles sit on their lesson cards, and every sound has something to say.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

#include "art/AssetOutput.h"
#include "art/AssetPaths.h"
#include "art/IndexMovie.h"
#include "art/Lessons.h"
#include "art/Lettering.h"
#include "art/RecipeBook.h"
#include "art/SharedArt.h"
#include "platform/Mp3Duration.h"
#include "platform/movie/MovieReader.h"

namespace {

namespace fs = std::filesystem;
using platform::movie::Action;
using platform::movie::Child;
using platform::movie::InstanceItem;
using platform::movie::Movie;
using platform::movie::Symbol;
using platform::movie::TextItem;

// Runs every recipe once into a fresh folder, shared by all tests here.
class GeneratedAssets : public testing::Test {
protected:
    // Runs once before the first test of the suite. Leftovers in the folder are removed first,
    // because a movie file that is already there could hide a recipe that no longer writes it.
    static void SetUpTestSuite() {
        folder = new fs::path(fs::temp_directory_path() / ("pinwheel-art-test-" + std::to_string(getpid())));
        fs::remove_all(*folder);
        out = new art::AssetOutput(folder->string());
        art::RecipeBook book;
        art::AddAllRecipes(book);
        for (const art::Recipe& recipe : book.All()) recipe.make(*out);
    }
    // Runs once after the last test; the output goes before the folder that it writes into.
    static void TearDownTestSuite() {
        delete out;
        fs::remove_all(*folder);
        delete folder;
    }

    // A failed read is recorded without stopping the test, since gtest's ASSERT macros cannot be
    // used in a function that returns a value. The caller gets an empty movie, which has no root
    // symbol to find, so its own ASSERT on the root ends the test.
    static Movie Read(const std::string& path) {
        auto movie = platform::movie::MovieReader::ReadFile((*folder / path).string(), path);
        if (!movie) {
            ADD_FAILURE() << movie.Error().Describe();
            return {};
        }
        return movie.Take();
    }

    static fs::path* folder;
    // Kept for the whole suite because the tests also read the lists of problems, movies and sound
    // requests that it gathered while the recipes ran.
    static art::AssetOutput* out;
};

fs::path* GeneratedAssets::folder = nullptr;
art::AssetOutput* GeneratedAssets::out = nullptr;

// Returns the first match in layer order, so when a name is used again on other frames the later
// child is not seen. The pointer leads into the symbol, so the movie has to outlive it.
const Child* FindChild(const Symbol& symbol, const std::string& name) {
    for (const auto& layer : symbol.layers)
        for (const Child& child : layer.children)
            if (child.name == name) return &child;
    return nullptr;
}

// The symbol of a named clip child, or null when the child is missing or not a clip.
const Symbol* ClipChild(const Movie& movie, const Symbol& parent, const std::string& name) {
    const Child* child = FindChild(parent, name);
    if (!child) return nullptr;
    const auto* instance = std::get_if<InstanceItem>(&child->content);
    // The result is also null when the clip refers to a symbol id that the movie does not define.
    return instance ? movie.Find(instance->symbol) : nullptr;
}

bool HasText(const Symbol& symbol, const std::string& name) {
    const Child* child = FindChild(symbol, name);
    return child && std::holds_alternative<TextItem>(child->content);
}

// A lastFrame of 0 means the end of the clip. In a clip of 60 frames, a child from frame 1 with
// lastFrame 0 spans frame 33, while one with lastFrame 20 does not.
bool Spans(const Child& child, int frame, int symbolFrames) {
    int last = child.lastFrame > 0 ? child.lastFrame : symbolFrames;
    return child.firstFrame <= frame && frame <= last;
}

// Adds one failure per problem, so a single run lists them all.
TEST_F(GeneratedAssets, RecipesReportNoProblems) {
    for (const std::string& problem : out->Problems()) ADD_FAILURE() << problem;
}

TEST_F(GeneratedAssets, IndexHasEveryClipTheVolumeIndexUses) {
    Movie movie = Read(art::AssetPaths::Index());
    const Symbol* root = movie.Find(movie.root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className, "Codes::Index");
    EXPECT_EQ(movie.frameRate, 24);
    EXPECT_EQ(movie.width, 1280);
    EXPECT_EQ(movie.height, 720);

    std::vector<std::string> clips = {"btnPage0", "btnPage1", "btnExit", "lesContainer", "mcMenu", "mcIntro", "mcLogo"};
    // This covers btn0 to btn13 and mc0 to mc13; the twelve lessons of a menu page use btn0 to
    // btn11.
    for (int i = 0; i < 14; ++i) {
        clips.push_back("btn" + std::to_string(i));
        clips.push_back("mc" + std::to_string(i));
    }
    for (const std::string& name : clips) EXPECT_NE(ClipChild(movie, *root, name), nullptr) << name;

    for (const char* page : {"btnPage0", "btnPage1"}) {
        const Symbol* button = ClipChild(movie, *root, page);
        EXPECT_TRUE(button && HasText(*button, "txt")) << page;
    }
    // Follows the chain mcIntro, mcCloud, mc, txt. Each ASSERT protects the lookup after it, which
    // dereferences the clip just found.
    const Symbol* intro = ClipChild(movie, *root, "mcIntro");
    ASSERT_NE(intro, nullptr);
    EXPECT_NE(ClipChild(movie, *intro, "btn"), nullptr);
    const Symbol* cloud = ClipChild(movie, *intro, "mcCloud");
    ASSERT_NE(cloud, nullptr);
    const Symbol* number = ClipChild(movie, *cloud, "mc");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(HasText(*number, "txt"));
    const Symbol* container = ClipChild(movie, *root, "lesContainer");
    ASSERT_NE(container, nullptr);
    // An empty clip may have no layers or a first layer without children; asking for empty() first
    // keeps front() away from an empty list.
    EXPECT_TRUE(container->layers.empty() || container->layers.front().children.empty());
}

// The logo is shown over the menu and over activities: it must leave every
// standard button (and the menu's back and goals buttons in their places) free.
TEST_F(GeneratedAssets, TheLogoStaysClearOfEveryStandardButton) {
    Movie movie = Read(art::AssetPaths::Index());
    const Symbol* root = movie.Find(movie.root);
    ASSERT_NE(root, nullptr);
    const Child* logo = FindChild(*root, "mcLogo");
    ASSERT_NE(logo, nullptr);
    platform::Point at{logo->keys[0].x, logo->keys[0].y};
    EXPECT_TRUE(at.x - art::SharedArt::logoRadius >= 0 && at.x + art::SharedArt::logoRadius <= 1280 &&
                at.y - art::SharedArt::logoRadius >= 0 && at.y + art::SharedArt::logoRadius <= 720);
    for (auto button : {art::StandardButton::Intro, art::StandardButton::Return, art::StandardButton::Restart,
                        art::StandardButton::Check, art::StandardButton::Prev, art::StandardButton::Next}) {
        platform::Point place = art::SharedArt::PlaceOf(button);
        // Logo and button are treated as circles: they stay apart when the distance between their
        // centres is greater than the sum of their radii.
        EXPECT_GT(std::hypot(place.x - at.x, place.y - at.y), art::SharedArt::logoRadius + art::SharedArt::buttonReach)
            << art::SharedArt::InstanceName(button);
    }
}

// Frame 3 shows lessons 1-12 and frame 33 lessons 13-24, each title on the
// card of the button that opens it.
TEST_F(GeneratedAssets, EachPageOfTheMenuPictureTitlesItsLessonsByTheirButtons) {
    Movie movie = Read(art::AssetPaths::Index());
    const Symbol* root = movie.Find(movie.root);
    ASSERT_NE(root, nullptr);
    const Symbol* menu = ClipChild(movie, *root, "mcMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->frames, 33);

    for (auto [frame, firstLesson] : {std::pair{3, 1}, std::pair{33, 13}}) {
        // Keyed by the text, so count() below gives 1 if the title is visible on this frame and 0
        // if not.
        std::map<std::string, platform::Rect> titles;  // title text -> its box on the stage
        for (const auto& layer : menu->layers)
            for (const Child& child : layer.children)
                if (const auto* text = std::get_if<TextItem>(&child.content); text && Spans(child, frame, menu->frames))
                {
                    // Measure gives a box relative to the text's own position, so that position is
                    // added. The menu's coordinates are taken as stage coordinates: moving or
                    // scaling mcMenu on the root would make the comparison with the buttons wrong.
                    platform::Rect box = art::Lettering::Measure(text->text, text->style, text->width);
                    titles[text->text] = {child.keys[0].x + box.x, child.keys[0].y + box.y, box.width, box.height};
                }
        for (int lesson = 1; lesson <= 24; ++lesson) {
            const std::string& title = art::Lessons::Of(lesson).title;
            bool onThisPage = lesson >= firstLesson && lesson < firstLesson + 12;
            // Checks both directions: lesson 13 has to be absent on frame 3 and present on frame
            // 33.
            ASSERT_EQ(titles.count(title) == 1, onThisPage) << "lesson " << lesson << " on frame " << frame;
            if (!onThisPage) continue;
            // Both pages share the same buttons, so the number restarts on each: lesson 15 on the
            // second page belongs to 15 - 13, that is btn2.
            const Child* button = FindChild(*root, "btn" + std::to_string(lesson - firstLesson));
            ASSERT_NE(button, nullptr);
            // The whole title lies on the card, not only its middle.
            platform::Rect card{button->keys[0].x - art::IndexMovie::cardWidth / 2,
                                button->keys[0].y - art::IndexMovie::cardHeight / 2, art::IndexMovie::cardWidth,
                                art::IndexMovie::cardHeight};
            platform::Rect box = titles[title];
            // For upright rectangles the top left and bottom right corners are enough to show that
            // the whole box lies inside.
            EXPECT_TRUE(card.Contains({box.x, box.y}) && card.Contains({box.Right(), box.Bottom()})) << title;
        }
    }
}

TEST_F(GeneratedAssets, EveryLessonMenuHasItsEntriesButtonsAndACoveringContainer) {
    for (int lesson = 1; lesson <= 24; ++lesson) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        Movie movie = Read(art::AssetPaths::LessonMovie(lesson, "caidan"));
        const Symbol* root = movie.Find(movie.root);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->className, "");
        for (const char* name : {"a1", "a2", "a3", "a4", "btnBack", "mubiao"})
            EXPECT_NE(ClipChild(movie, *root, name), nullptr) << name;
        const Symbol* container = ClipChild(movie, *root, "container");
        ASSERT_NE(container, nullptr);
        EXPECT_NE(ClipChild(movie, *container, "host"), nullptr);

        // Drawn over the menu: the root's top child, with a full-stage
        // backdrop under host so the activity hides the menu.
        const Child& top = root->layers.back().children.back();
        EXPECT_EQ(top.name, "container");
        const Child& backdrop = container->layers.front().children.front();
        const auto* shape = std::get_if<platform::movie::ShapeItem>(&backdrop.content);
        ASSERT_NE(shape, nullptr);
        // The fill is optional, so it is tested before its alpha; anything below 1 would let the
        // menu show through.
        EXPECT_TRUE(shape->fill && shape->fill->alpha == 1);
        EXPECT_LE(shape->rect.x, 0);
        EXPECT_LE(shape->rect.y, 0);
        EXPECT_GE(shape->rect.width, 1280);
        EXPECT_GE(shape->rect.height, 720);

        bool titled = false;
        for (const auto& layer : root->layers)
            for (const Child& child : layer.children)
                if (const auto* text = std::get_if<TextItem>(&child.content))
                    titled = titled || text->text == art::Lessons::Of(lesson).title;
        EXPECT_TRUE(titled);
    }
}

TEST_F(GeneratedAssets, FeedbackMoviesPlayTheirOwnSoundAndRunToTheirLastFrame) {
    std::set<std::string> sounds;
    for (const auto& request : out->Sounds()) sounds.insert(request.path);
    std::vector<Movie> movies;
    for (const char* name : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"}) {
        SCOPED_TRACE(name);
        Movie movie = Read(art::AssetPaths::Feedback(name));
        const Symbol* root = movie.Find(movie.root);
        ASSERT_NE(root, nullptr);
        // At 24 frames a second the limits below allow 60 to 72 frames.
        double seconds = root->frames / movie.frameRate;
        EXPECT_GE(seconds, 2.5) << "time for the chime and the words after it";
        EXPECT_LE(seconds, 3.0);
        std::string sound;
        for (const Action& action : root->actions) {
            if (action.kind == Action::Kind::PlaySound && action.frame == 1) sound = action.sound;
            // Any action other than playing a sound or playing on counts as a halt if it comes
            // before the last frame. A stop on the last frame itself is allowed.
            bool haltsEarly = action.kind != Action::Kind::PlaySound && action.kind != Action::Kind::Play &&
                              action.frame < root->frames;
            EXPECT_FALSE(haltsEarly) << "an action on frame " << action.frame << " keeps it from its last frame";
        }
        ASSERT_FALSE(sound.empty());
        // The action names the sound relative to the folder of shared movies, while the requests
        // are listed by full asset path.
        EXPECT_EQ(sounds.count(art::AssetPaths::SharedMovies() + sound), 1u) << sound;
        // Comparing each movie with those before it covers every pair.
        for (const Movie& other : movies) EXPECT_FALSE(other.symbols == movie.symbols);
        movies.push_back(movie);
    }
}

// The clip's class needs 82 frames, the movie that places it is shorter:
// everything the clip shows must be over before the movie ends, or the child
// sees it cut off in the middle.
TEST_F(GeneratedAssets, TheNotQuiteClipIsADirectChildOfItsMoviesRootAndEndsWithinIt) {
    Movie movie = Read(art::AssetPaths::Feedback("cuo2"));
    const Symbol* root = movie.Find(movie.root);
    ASSERT_NE(root, nullptr);
    const Symbol* wrong = nullptr;
    // Looks only at the root's own children, so a clip of this class nested any deeper leaves the
    // pointer null and fails the test.
    for (const auto& layer : root->layers)
        for (const Child& child : layer.children)
            if (const auto* instance = std::get_if<InstanceItem>(&child.content))
                if (const Symbol* symbol = movie.Find(instance->symbol); symbol && symbol->className == "wrong")
                    wrong = symbol;
    ASSERT_NE(wrong, nullptr);
    EXPECT_GE(wrong->frames, 82);
    for (const auto& layer : wrong->layers)
        for (const Child& child : layer.children) {
            // A child without an end runs as long as its clip, at least 82 frames. In a movie of
            // 72 frames it would fail, so whatever the clip shows needs an explicit last frame.
            const int last = child.lastFrame ? child.lastFrame : wrong->frames;
            EXPECT_LE(last, root->frames) << "the clip still shows something on frame " << last << " of "
                                          << wrong->frames << ", after its movie's last frame " << root->frames;
            ASSERT_FALSE(child.keys.empty());
            EXPECT_EQ(child.keys.back().alpha, 0) << "it fades away before it goes";
        }
}

// Praise after every cheer, a kind "try again" after every fail, each line
// its own; the sounds themselves are measured against the movies below.
TEST_F(GeneratedAssets, FeedbackSoundsEndInSpokenWords) {
    std::map<std::string, const art::SoundRequest*> sounds;
    // The pointers lead into the list held by the output, which must not grow while the map is in
    // use.
    for (const auto& request : out->Sounds()) sounds[request.path] = &request;
    std::set<std::string> cheers, fails;
    for (const char* name : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"}) {
        SCOPED_TRACE(name);
        const auto found = sounds.find(art::AssetPaths::SharedMovies() + name + ".mp3");
        ASSERT_NE(found, sounds.end());
        const art::SoundRequest& request = *found->second;
        ASSERT_TRUE(request.tones.has_value()) << "a chime first";
        EXPECT_LT(request.tones->LengthMs(), 900) << "a short one, so the words fit";
        EXPECT_FALSE(request.text.empty());
        (name[0] == 'd' ? cheers : fails).insert(request.text);
    }
    // The sets drop repeated lines, so sizes of 4 and 2 mean that no two cheers and no two fails
    // say the same words.
    EXPECT_EQ(cheers.size(), 4u);
    EXPECT_EQ(fails.size(), 2u);
    for (const std::string& line : fails) EXPECT_NE(line.find("try"), std::string::npos) << line;
}

// The shipped sounds, as the build made them with the real voice: each
// feedback sound ends before its movie does (the shell unloads the movie,
// and its sound with it, on the last frame).
TEST_F(GeneratedAssets, EachShippedFeedbackSoundEndsBeforeItsMovie) {
    // The sounds come from the build's folder but the movies from this suite's temporary one, so
    // the comparison means something only when both come from the same recipes.
    const fs::path shipped = PINWHEEL_BIN_DIR;
    for (const char* name : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"}) {
        SCOPED_TRACE(name);
        const fs::path sound = shipped / (art::AssetPaths::SharedMovies() + name + ".mp3");
        // GTEST_SKIP leaves the test at the first absent sound, so the remaining names are not
        // looked at either.
        if (!fs::exists(sound)) GTEST_SKIP() << "the build made no sounds (no lame or voice): " << sound;
        const auto ms = platform::Mp3FileDurationMs(sound.string());
        ASSERT_TRUE(ms.has_value()) << sound;
        Movie movie = Read(art::AssetPaths::Feedback(name));
        // A movie of 66 frames at 24 a second lasts 2750 ms, so its sound may take up to 2500 ms.
        const double movieMs = 1000.0 * movie.Find(movie.root)->frames / movie.frameRate;
        EXPECT_LE(*ms, movieMs - 250) << "the words are cut off by the end of the movie";
        EXPECT_GE(*ms, 1200) << "a chime alone: the words are missing";
    }
}

TEST_F(GeneratedAssets, EverySoundTheShellLoadsIsRequestedWithSomethingToSay) {
    std::map<std::string, const art::SoundRequest*> sounds;
    for (const auto& request : out->Sounds()) sounds[request.path] = &request;
    // The list comes to 54 paths: two shared sounds, four titles and two for each of the 24
    // lessons.
    std::vector<std::string> needed = {art::AssetPaths::Click(), art::AssetPaths::SharedMubiao()};
    for (const char* title : {"Baobao", "Game", "Qingjing", "TanMi"}) needed.push_back(art::AssetPaths::Title(title));
    for (int lesson = 1; lesson <= 24; ++lesson) {
        needed.push_back(art::AssetPaths::Intro(lesson, "Caidan"));
        needed.push_back(art::AssetPaths::Mubiao(lesson));
    }
    for (const std::string& path : needed) EXPECT_EQ(sounds.count(path), 1u) << path;
    for (const auto& [path, request] : sounds) {
        // A request with tones is judged by its tones alone; the text counts only when there are
        // none.
        bool somethingToSay = request->tones ? !request->tones->Tones().empty() : !request->text.empty();
        EXPECT_TRUE(somethingToSay) << path;
        // The last ".mp3" must start four characters before the end, so a name such as a.mp3.bak
        // fails.
        EXPECT_EQ(path.rfind(".mp3"), path.size() - 4) << path;
    }
}

TEST_F(GeneratedAssets, AnUnchangedMovieIsNotWrittenAgain) {
    // A second output over the folder that the suite has already filled. Recipes have to give the
    // same result on each run: anything that varies, such as a random number or the time, would
    // cause a rewrite and fail the test.
    art::AssetOutput again(folder->string());
    art::RecipeBook book;
    art::AddAllRecipes(book);
    for (const art::Recipe& recipe : book.All()) recipe.make(again);
    // Without this check, a run that produced no movies at all would also report none rewritten.
    EXPECT_EQ(again.Movies().size(), out->Movies().size());
    EXPECT_EQ(again.MoviesRewritten(), 0);
}

}  // namespace
