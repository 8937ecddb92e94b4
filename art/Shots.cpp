/*
 * Renders a fixed set of generated screens to PNG files. Take first writes two extra movies, the
 * style sheet and the button sheet, into the course folder, and removes them after the last shot.
 * For each shot it makes a new stage, runs a set-up function that loads movies and adjusts their
 * clips by name, and saves the result. A shot that fails turns the result false, but the rest are
 * still taken. The working folder and the application folder must both be set before the first
 * movie is loaded.
 */
#include "art/Shots.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "art/AssetPaths.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/MovieDraft.h"
#include "art/Pictures.h"
#include "art/SharedArt.h"
#include "platform/Debug.h"
#include "platform/MovieHolder.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/movie/MovieWriter.h"

namespace art {

namespace fs = std::filesystem;
using platform::Clip;
using platform::MovieHolder;

namespace {

// Loads a movie into a new holder inside parent and waits the tick it takes
// to join; the root clip, or null (with a line) when it cannot be read.
Clip* LoadInto(platform::Stage& stage, Clip& parent, const std::string& path) {
    auto& holder = parent.Add(platform::Make<MovieHolder>());
    holder.Load(path);
    // The tick moves the whole stage, so a movie loaded earlier also advances when a later one
    // joins.
    stage.Tick();
    if (!holder.Content()) std::fprintf(stderr, "pinwheel-art: shots: %s cannot be shown\n", path.c_str());
    return holder.Content();
}

// A missing child is passed over silently here and in StopAt, so the shot is still taken and does
// not count as failed.
void SetVisible(Clip& parent, const char* name, bool visible) {
    if (auto* child = parent.ChildByName(name)) child->SetVisible(visible);
}

void StopAt(Clip& parent, const char* name, int frame) {
    if (Clip* child = parent.ClipByName(name)) child->StopAt(frame);
}

// Every style of the kit on one page, to judge them side by side.
MovieDraft StyleSheet() {
    MovieDraft movie;
    ClipDraft& root = movie.Root();
    // The page goes first because it would cover everything drawn before it.
    SharedArt::Page(root);
    SharedArt::Caption(root, "Put each apple on the plate with the same number.");
    SharedArt::PlaceButtons(movie, root,
                            {StandardButton::Intro, StandardButton::Return, StandardButton::Restart,
                             StandardButton::Check, StandardButton::Prev, StandardButton::Next});
    ClipDraft& piece = movie.Symbol("Piece");
    SharedArt::PieceCard(piece, 120, 120);
    Pictures::Apple(piece, 0, 0, 80);
    ClipDraft& slot = movie.Symbol("Slot");
    SharedArt::SlotPlace(slot, 130, 130);
    // Seven dots test the two-row layout: four above three, 3 * 27 + 20 = 101 wide, which fits the
    // slot of 130.
    SharedArt::Dots(slot, 7, 0, 0, 10, Colours::red);
    ClipDraft& area = movie.Symbol("Area");
    SharedArt::AreaMat(area, 300, 200, Colours::sky);
    root.Put(area).At(220, 260);
    root.Put(piece).At(170, 250);
    root.Put(piece).At(280, 280).Rotate(8);
    root.Put(slot).At(500, 230);
    root.Put(piece).At(660, 230);
    ClipDraft& patch = movie.Symbol("Patch");
    SharedArt::PatchFill(patch, Draw::Heart(0, 0, 120));
    root.Put(patch).At(860, 240);
    // The outline is drawn on the root with the patch's own centre and size, so a tint on the
    // patch would leave it alone.
    root.Draw(Draw::Heart(860, 240, 120).Stroke(4, Colours::ink));
    root.Put(SharedArt::PaletteButton(movie, Colours::yellow)).At(1010, 200);
    root.Put(SharedArt::PaletteButton(movie, Colours::blue)).At(1100, 200).Hold(1);
    for (int i = 1; i <= 3; ++i) {
        ClipDraft& stone = movie.Symbol("Stone" + std::to_string(i));
        SharedArt::Stone(stone, i);
        // The stones climb to the right: the first is at (270, 445) and the third at (510, 395).
        root.Put(stone).At(150.0 + i * 120, 470 - i * 25);
    }
    ClipDraft& point = movie.Symbol("Point");
    SharedArt::LinkPoint(point);
    SharedArt::Dots(point, 3, 0, 0, 6, Colours::ink);
    root.Put(point).At(700, 420);
    root.Put(point).At(900, 520);
    // The line's ends repeat the two places above, as link points are drawn around their own
    // centres. Move them together.
    root.Draw(Draw::Line(700, 420, 900, 520).Stroke(6, Colours::berry));
    root.Put(SharedArt::MarkerSymbol(movie)).At(1100, 480);
    ClipDraft& tray = movie.Symbol("Tray");
    SharedArt::Tray(tray, 560, 90);
    // The tray is placed by its top left corner, so it covers x 80 to 640.
    root.Put(tray).At(80, 540);
    return movie;
}

// The standard buttons (both frames of Intro), the logo and the marker, large.
MovieDraft ButtonSheet() {
    MovieDraft movie;
    ClipDraft& root = movie.Root();
    SharedArt::Page(root);
    const StandardButton buttons[] = {StandardButton::Intro, StandardButton::Return, StandardButton::Restart,
                                      StandardButton::Check, StandardButton::Prev, StandardButton::Next};
    // The bound must match the array. Centres run from 150 to 1130 in steps of 196, enough for
    // faces 168 wide at double size, and 200 for Check.
    for (int i = 0; i < 6; ++i)
        root.Put(SharedArt::ButtonSymbol(movie, buttons[i])).At(150.0 + i * 196, 200).Scale(2);
    // This second Intro button has a name so that Take can move it to its playing frame, while the
    // one in the row stays at rest.
    root.Put(SharedArt::ButtonSymbol(movie, StandardButton::Intro), "introPlaying").At(150, 500).Scale(2);
    root.Put(SharedArt::LogoSymbol(movie)).At(350, 500).Scale(2.5);
    root.Put(SharedArt::MarkerSymbol(movie)).At(650, 500).Scale(2);
    root.Put(SharedArt::PaletteButton(movie, Colours::red)).At(950, 500).Scale(2);
    return movie;
}

// One picture to take: the PNG's name inside the output folder, and the function that fills an
// empty stage for it. The function returns false when there is nothing to save.
struct Shot {
    const char* file;
    std::function<bool(platform::Stage&, Clip& stageRoot)> setUp;
};

// The index with its panel closed and mcMenu on the page's frame, as the
// index shows it after start and after a page click.
bool IndexPage(platform::Stage& stage, Clip& root, int frame) {
    Clip* index = LoadInto(stage, root, AssetPaths::Index());
    if (!index) return false;
    // Take passes frame 3 for the first page and 33 for the second.
    StopAt(*index, "mcMenu", frame);
    SetVisible(*index, "mcIntro", false);
    SetVisible(*index, "mcLogo", false);
    return true;
}

// Shows a lesson's menu inside the index, as a child of its lesContainer clip, with the index on
// its first page behind. The logo stays visible here, unlike in IndexPage. A missing container
// fails the shot.
bool LessonMenuShot(platform::Stage& stage, Clip& root, int lesson) {
    Clip* index = LoadInto(stage, root, AssetPaths::Index());
    if (!index) return false;
    StopAt(*index, "mcMenu", 3);
    SetVisible(*index, "mcIntro", false);
    Clip* container = index->ClipByName("lesContainer");
    return container && LoadInto(stage, *container, AssetPaths::LessonMovie(lesson, "caidan"));
}

// A feedback movie over the style sheet, ticks frames into its play.
bool FeedbackShot(platform::Stage& stage, Clip& root, const std::string& name, int ticks, const std::string& sheet) {
    if (!LoadInto(stage, root, sheet)) return false;
    if (!LoadInto(stage, root, AssetPaths::Feedback(name))) return false;
    // Counting starts at 1 because LoadInto has already spent one tick on the feedback movie: for
    // 12 ticks the loop adds 11.
    for (int i = 1; i < ticks; ++i) stage.Tick();
    return true;
}

// Sounds are found from the working folder, as in the program, so the
// shots are taken inside the course folder and the working folder is put
// back afterwards.
class WorkingFolder {
public:
    // Errors go into the error code instead of being thrown, so a folder that cannot be entered
    // does not stop the run here.
    explicit WorkingFolder(const fs::path& folder) : before(fs::current_path(error)) { fs::current_path(folder, error); }
    ~WorkingFolder() { fs::current_path(before, error); }
    // A copy would put the old folder back when it is destroyed, while the first object is still
    // in use.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    // This must stay declared above before, whose initialiser already writes to it; members are
    // set up in order of declaration.
    std::error_code error;
    fs::path before;
};

}  // namespace

bool Shots::Take(const std::string& appFolderGiven, const std::string& pngFolderGiven) {
    std::error_code error;
    // Both paths are made absolute before the working folder changes. Afterwards a relative path
    // would be looked up inside the course folder.
    const std::string appFolder = fs::absolute(appFolderGiven, error).string();
    const std::string pngFolder = fs::absolute(pngFolderGiven, error).string();
    fs::create_directories(pngFolder, error);
    // The object needs a name to live until Take returns. It then restores the folder on the early
    // returns as well.
    const WorkingFolder inCourse(appFolder);
    // The style sheet is written beside the course for the shots only.
    const std::string sheet = "Volume3/Shared/styles.movie.json";
    // WriteFile gives back a message only on failure. The file is written by its full path, but
    // the shots load it by the relative name in sheet.
    if (auto failed = platform::movie::MovieWriter::WriteFile(StyleSheet().Finish(), (fs::path(appFolder) / sheet).string())) {
        std::fprintf(stderr, "pinwheel-art: shots: %s\n", failed->c_str());
        return false;
    }
    const std::string buttons = "Volume3/Shared/buttons.movie.json";
    if (auto failed = platform::movie::MovieWriter::WriteFile(ButtonSheet().Finish(), (fs::path(appFolder) / buttons).string())) {
        std::fprintf(stderr, "pinwheel-art: shots: %s\n", failed->c_str());
        return false;
    }
    MovieHolder::SetApplicationFolder(appFolder);
    // Nothing runs while this list is built; take calls each function later. The sheet names are
    // captured by copy.
    const std::vector<Shot> shots = {
        {"index-intro.png", [](auto& stage, Clip& root) {
             Clip* index = LoadInto(stage, root, AssetPaths::Index());
             if (index) StopAt(*index, "mcMenu", 3), SetVisible(*index, "mcLogo", false);
             return index != nullptr;
         }},
        {"index-page1.png", [](auto& stage, Clip& root) { return IndexPage(stage, root, 3); }},
        {"index-page2.png", [](auto& stage, Clip& root) { return IndexPage(stage, root, 33); }},
        {"menu-05.png", [](auto& stage, Clip& root) { return LessonMenuShot(stage, root, 5); }},
        {"menu-23.png", [](auto& stage, Clip& root) { return LessonMenuShot(stage, root, 23); }},
        {"styles.png", [sheet](auto& stage, Clip& root) { return LoadInto(stage, root, sheet) != nullptr; }},
        {"buttons.png", [buttons](auto& stage, Clip& root) {
             Clip* sheet = LoadInto(stage, root, buttons);
             if (sheet) StopAt(*sheet, "introPlaying", 2);
             return sheet != nullptr;
         }},
    };
    bool ok = true;
    auto take = [&](const std::string& file, const std::function<bool(platform::Stage&, Clip&)>& setUp) {
        // A new stage for each shot keeps clips and frame positions from carrying over. The size
        // equals SharedArt's stage, and at 24 frames a second the 48-frame pulse lasts two
        // seconds.
        platform::Stage stage(1280, 720, 24);
        if (!setUp(stage, stage.Root())) {
            ok = false;
            return;
        }
        std::string path = (fs::path(pngFolder) / file).string();
        if (!platform::SaveStagePng(stage, path.c_str())) {
            std::fprintf(stderr, "pinwheel-art: shots: cannot write %s\n", path.c_str());
            ok = false;
        }
    };
    for (const Shot& shot : shots) take(shot.file, shot.setUp);
    for (const char* name : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"})
        for (int tick : {12, 30}) {
            std::string file = std::string(name) + "-" + std::to_string(tick) + ".png";
            // Capturing by reference works because take runs the function before it returns.
            take(file, [&](platform::Stage& stage, Clip& root) { return FeedbackShot(stage, root, name, tick, sheet); });
        }
    // The style sheet has to last until here, as each feedback shot loads it as background. A
    // failed removal does not change the result.
    fs::remove(fs::path(appFolder) / sheet, error);
    fs::remove(fs::path(appFolder) / buttons, error);
    std::printf("pinwheel-art: shots in %s\n", pngFolderGiven.c_str());
    return ok;
}

}  // namespace art
