// The generated screens as a child's finger meets them: loaded through a
// movie holder onto a stage, each lesson card, page button and menu entry
// is what a press on its picture reaches, and the activity container covers
// the menu once shown.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "art/AssetOutput.h"
#include "art/AssetPaths.h"
#include "art/IndexMovie.h"
#include "art/LessonMenu.h"
#include "art/SharedArt.h"
#include "platform/MovieHolder.h"
#include "platform/Stage.h"

namespace {

namespace fs = std::filesystem;
using platform::Clip;

class PointerTargets : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new fs::path(fs::temp_directory_path() / ("pinwheel-targets-test-" + std::to_string(getpid())));
        art::AssetOutput out(folder->string());
        art::IndexMovie::Make(out);
        art::LessonMenu::Make(out);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*folder);
        delete folder;
    }
    void SetUp() override { platform::MovieHolder::SetApplicationFolder(folder->string()); }

    Clip* Load(Clip& parent, const std::string& path) {
        auto& holder = parent.Add(platform::Make<platform::MovieHolder>());
        holder.Load(path);
        stage.Tick();
        return holder.Content();
    }
    // The child of the movie's root that a press at the point reaches (the
    // press may hit a text inside it; the notice bubbles up to it).
    std::string TargetAt(double x, double y) {
        platform::DisplayObject* node = &stage.PointerTargetAt({x, y});
        auto isMovieRoot = [](const platform::DisplayObject* clip) {
            return clip && dynamic_cast<const platform::MovieHolder*>(clip->Parent());
        };
        while (node->Parent() && !isMovieRoot(node->Parent())) node = node->Parent();
        return node->Name();
    }

    static fs::path* folder;
    platform::Stage stage{1280, 720, 24};
};

fs::path* PointerTargets::folder = nullptr;

TEST_F(PointerTargets, EveryLessonCardIsItsButtonOnBothPagesOnceTheIntroIsClosed) {
    Clip* index = Load(stage.Root(), art::AssetPaths::Index());
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(TargetAt(640, 360), "mcIntro");  // the intro panel covers everything at first
    index->ChildByName("mcIntro")->SetVisible(false);
    for (int frame : {3, 33}) {
        index->ClipByName("mcMenu")->StopAt(frame);
        for (int i = 0; i < 12; ++i) {
            platform::Point centre = art::IndexMovie::CardCentre(i);
            std::string name = "btn" + std::to_string(i);
            // The picture, the title and a corner of the card.
            EXPECT_EQ(TargetAt(centre.x - 70, centre.y), name) << "frame " << frame;
            EXPECT_EQ(TargetAt(centre.x + 60, centre.y), name) << "frame " << frame;
            EXPECT_EQ(TargetAt(centre.x - 120, centre.y - 60), name) << "frame " << frame;
        }
    }
    EXPECT_EQ(TargetAt(540, 670), "btnPage0");
    EXPECT_EQ(TargetAt(740, 670), "btnPage1");
    EXPECT_EQ(TargetAt(1230, 50), "btnExit");
}

TEST_F(PointerTargets, MenuEntriesAreReachableUntilTheContainerCoversThem) {
    Clip* menu = Load(stage.Root(), art::AssetPaths::LessonMovie(9, "caidan"));
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 4; ++i) {
        platform::Point at = art::LessonMenu::EntryCentre(i);
        EXPECT_EQ(TargetAt(at.x, at.y), "a" + std::to_string(i + 1));
        EXPECT_EQ(TargetAt(at.x, at.y + 120), "a" + std::to_string(i + 1));  // the word under the picture
    }
    EXPECT_EQ(TargetAt(art::LessonMenu::backPlace.x, art::LessonMenu::backPlace.y), "btnBack");
    EXPECT_EQ(TargetAt(1216, 60), "mubiao");
    // A double tap on an activity's Return brings the menu under the second
    // tap: there, nothing leaves the lesson.
    const platform::Point back = art::SharedArt::PlaceOf(art::StandardButton::Return);
    for (double dx : {-art::SharedArt::buttonRadius, 0.0, art::SharedArt::buttonRadius})
        for (double dy : {-art::SharedArt::buttonRadius, 0.0, art::SharedArt::buttonRadius})
            EXPECT_NE(TargetAt(back.x + dx, back.y + dy), "btnBack") << "at Return's place, offset " << dx << ", " << dy;

    menu->ChildByName("container")->SetVisible(true);
    for (int i = 0; i < 4; ++i) {
        platform::Point at = art::LessonMenu::EntryCentre(i);
        EXPECT_EQ(TargetAt(at.x, at.y), "container");
    }
    EXPECT_EQ(TargetAt(64, 60), "container");
}

}  // namespace
