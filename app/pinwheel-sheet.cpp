// pinwheel-sheet: one picture of every screen of a lesson, for a person to
// look over: each screen at rest and solved (by the play-through solvers,
// reading the screen's hints as a child reads its pictures), with what
// Check answered.
//   pinwheel-sheet --lesson N --out FILE.png [--app DIR] [--pictures DIR]
// --pictures also writes every picture at full size (activity-rest.png,
// activity-solved.png) into DIR.
// The screens are loaded from the generated asset set (bin/Volume3 beside
// the tool unless --app names another application folder).
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Codes/Registry.h"
#include "Pinwheel/Base.h"
#include "Pinwheel/Common.h"
#include "app/AppPaths.h"
#include "platform/Audio.h"
#include "platform/ClassRegistry.h"
#include "platform/Debug.h"
#include "platform/MovieHolder.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

// The solvers live with the play-through tests; the tool builds them in
// (no library holds them yet).
#include "tests/solvers/Solvers.h"

namespace {

namespace fs = std::filesystem;

// Both sides are 0.35 of the 1280 by 720 picture, so a thumbnail keeps its proportions. Change one
// and the other must follow.
constexpr int thumbWidth = 448, thumbHeight = 252;
constexpr int gap = 16, labelHeight = 34, pairsPerRow = 2;
// The order here is the order on the sheet. A name is also the movie's file name without its
// extension, and main skips the ones a lesson does not have.
const char* const activities[] = {"qingjing", "tanmi1", "tanmi2", "game1", "game2", "game3", "game4", "game5",
                                  "game6",    "game7",  "game8",  "game9", "game10", "baobao"};

// Owns one cairo surface and destroys it exactly once. Copying is deleted, which also rules out
// moving, so pictures are handed around by unique_ptr.
struct Surface {
    cairo_surface_t* surface = nullptr;
    explicit Surface(int width, int height) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    ~Surface() { cairo_surface_destroy(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// The outcome of one screen. solved stays null when the screen did not load, so the code that
// draws or writes pictures has to test for null.
struct Shot {
    std::string activity;
    std::unique_ptr<Surface> rest, solved;
    std::string result;  // what Check answered, or what stopped the solver
};

// The size must match the stage made in Take and the divisors in Thumbnail. The returned picture
// holds its own pixels and outlives the stage, which ends with Take.
std::unique_ptr<Surface> Picture(platform::Stage& stage) {
    auto picture = std::make_unique<Surface>(1280, 720);
    platform::Renderer renderer;
    renderer.RenderAll(stage, picture->surface);
    return picture;
}

// Loads one screen on a stage of its own, as the lesson menu would show it,
// and pictures it before and after the solvers have played it.
Shot Take(int lesson, const std::string& activity) {
    Shot shot{activity, nullptr, nullptr, ""};
    platform::DebugCapture quiet;  // the screens' debug lines are not the sheet's business
    // Common is one shared object that outlives each call, so it is reset before this screen's
    // folders and random source are set on it.
    Pinwheel::Common::ResetForTests();
    Pinwheel::Common& common = Pinwheel::Common::getInstance();
    common.contentDir = "Volume3/";
    // The folder ends in a slash because names are appended directly: lesson 5 and game1 give
    // Volume3/lession5/game1 plus the movie extension. The path is relative, so main must have
    // entered the application folder first.
    common.mainDir = "Volume3/lession" + std::to_string(lesson) + "/";
    platform::Stage stage(1280, 720, 24);
    auto audio = std::make_unique<platform::RecordingAudio>();
    audio->SetRequireFiles(false);
    stage.SetAudioBackend(std::move(audio));
    // A constant source takes chance out of the screens, so repeated runs draw the same choices.
    common.SetRandomSource([] { return 0.0; });

    auto& holder = stage.Root().Add(platform::Make<platform::MovieHolder>());
    holder.Load(common.mainDir + activity + Pinwheel::Common::movieExtension);
    for (int i = 0; i < 4; ++i) stage.Tick();
    // The cast gives null both when nothing has loaded after these ticks and when the loaded root
    // is not a Base. Either way the stage is pictured as it stands and the solvers are skipped.
    auto* screen = dynamic_cast<Pinwheel::Base*>(holder.LoadedRoot());
    if (!screen) {
        shot.result = "did not load";
        shot.rest = Picture(stage);
        return shot;
    }
    for (int i = 0; i < 24; ++i) stage.Tick();  // scenes settle a little
    shot.rest = Picture(stage);

    playthrough::Solvers solvers(stage, *screen);
    std::vector<playthrough::Family> families = solvers.Families();
    // The emptiness test guards back(). Building counts only as the last family, and it selects
    // Build in place of SolveAll.
    bool building = !families.empty() && families.back() == playthrough::Family::Building;
    playthrough::Outcome solved = building ? solvers.Build(8) : solvers.SolveAll();
    // These two get their presses whatever the solvers reported, and a button the screen lacks is
    // passed over. The ticks that follow let what the presses started play before the picture.
    if (activity == "qingjing" || activity == "tanmi1") {
        // The scenes and the first explorations show what their buttons do.
        for (const char* button : {"btn0", "btnT0"})
            if (screen->ChildByName(button)) solvers.Press(button);
        for (int i = 0; i < 96; ++i) stage.Tick();
    }
    for (int i = 0; i < 4; ++i) stage.Tick();
    // Taken before Check is pressed, so the feedback never covers the solved screen; it reaches
    // the sheet only as text.
    shot.solved = Picture(stage);
    // A solver's problem takes precedence: Check is then not pressed, and the problem becomes the
    // label. Compose compares these result texts exactly to pick a colour, so a changed wording
    // here must be changed there too.
    if (!solved) {
        shot.result = solved.problem;
    } else if (screen->ChildByName("btnCheck")) {
        solvers.Press("btnCheck");
        for (int i = 0; i < 3; ++i) stage.Tick();
        std::string feedback = playthrough::FeedbackShown(*screen);
        shot.result = feedback.empty() ? "Check shows nothing" : "Check: " + feedback;
    } else {
        shot.result = building ? "built" : "played";
    }
    return shot;
}

// x and y give the left end of the baseline, not the top of the text. The colour is whatever
// source the caller has set on the context.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size, bool bold) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Draws a full-size picture scaled down with its top left corner at x, y. It leaves the context's
// source set to the frame colour, so callers set their own colour again before drawing text.
void Thumbnail(cairo_t* cr, const Surface& picture, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, double(thumbWidth) / 1280, double(thumbHeight) / 720);
    cairo_set_source_surface(cr, picture.surface, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source
    // surface and before the paint.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Drawn after the restore, so the line is one unscaled pixel wide. The half-pixel offset
    // centres it on a pixel just outside the picture, which keeps it sharp and covers no part of
    // the thumbnail.
    cairo_rectangle(cr, x - 0.5, y - 0.5, thumbWidth + 1, thumbHeight + 1);
    cairo_set_source_rgb(cr, 0.55, 0.5, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Lays the shots out as rest and solved pairs, two pairs to a row, and writes the PNG. The sheet's
// height follows the number of shots.
bool Compose(int lesson, const std::vector<Shot>& shots, const std::string& out) {
    const int pairWidth = 2 * thumbWidth + gap;
    // Rounds up, so an odd last shot gets a row: 13 and 14 shots both give 7.
    const int rows = (static_cast<int>(shots.size()) + pairsPerRow - 1) / pairsPerRow;
    // With the present constants a pair is 912 wide and the sheet 16 + 2 * 944 = 1904. Seven rows
    // of 318 under the 60 of heading make it 2286 high.
    const int width = gap + pairsPerRow * (pairWidth + 2 * gap);
    const int height = 60 + rows * (labelHeight + thumbHeight + gap * 2);
    Surface sheet(width, height);
    cairo_t* cr = cairo_create(sheet.surface);
    cairo_set_source_rgb(cr, 0.98, 0.96, 0.92);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.35, 0.25, 0.2);
    Label(cr, gap, 38, "Lesson " + std::to_string(lesson) + ": each screen at rest and solved from its hints", 24, true);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        // Columns and rows step by the same amounts as the sheet size above. Shot 3 lands in
        // column 1, row 1, at x = 16 + 944 = 960 and y = 60 + 318 = 378.
        const double x = gap + (i % pairsPerRow) * (pairWidth + 2 * gap);
        const double y = 60 + (i / pairsPerRow) * (labelHeight + thumbHeight + gap * 2);
        // Only these three texts are green. Anything else, including a missing cheer or a solver's
        // problem, is red.
        const bool good = shot.result == "Check: cheer" || shot.result == "played" || shot.result == "built";
        cairo_set_source_rgb(cr, 0.35, 0.25, 0.2);
        Label(cr, x, y + 22, shot.activity, 20, true);
        good ? cairo_set_source_rgb(cr, 0.2, 0.5, 0.25) : cairo_set_source_rgb(cr, 0.75, 0.2, 0.15);
        Label(cr, x + 120, y + 22, shot.result, 16, false);
        if (shot.rest) Thumbnail(cr, *shot.rest, x, y + labelHeight);
        if (shot.solved) Thumbnail(cr, *shot.solved, x + thumbWidth + gap, y + labelHeight);
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet.surface, out.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "pinwheel-sheet: cannot write %s: %s\n", out.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

// Stops at the first picture that cannot be written; those already written stay in the folder.
bool WritePictures(const std::vector<Shot>& shots, const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const Shot& shot : shots) {
        for (const auto& [picture, state] : {std::pair{shot.rest.get(), "rest"}, std::pair{shot.solved.get(), "solved"}}) {
            if (!picture) continue;
            const std::string path = (fs::path(folder) / (shot.activity + "-" + state + ".png")).string();
            if (cairo_surface_write_to_png(picture->surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "pinwheel-sheet: cannot write %s\n", path.c_str());
                return false;
            }
        }
    }
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: pinwheel-sheet --lesson N --out FILE.png [--app DIR] [--pictures DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int lesson = 0;
    std::string out, chosenFolder, pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so an argument with nothing after it is a usage error
        // whatever it says. This also keeps the ++i below within argv.
        if (i + 1 >= argc) return Usage();
        if (arg == "--lesson") lesson = std::atoi(argv[++i]);
        else if (arg == "--out") out = argv[++i];
        else if (arg == "--app") chosenFolder = argv[++i];
        else if (arg == "--pictures") pictures = argv[++i];
        else return Usage();
    }
    // atoi gives 0 for text without a leading number, and an omitted --lesson leaves 0, so both
    // are refused here.
    if (lesson < 1 || lesson > 24 || out.empty()) return Usage();
    // Made absolute before the working folder changes below, so that a relative name still means
    // the folder the tool was started from.
    out = fs::absolute(out).string();
    if (!pictures.empty()) pictures = fs::absolute(pictures).string();

    const fs::path folder = app::ApplicationFolder(chosenFolder, argv[0]);
    if (const std::string missing = app::MissingFromApplicationFolder(folder); !missing.empty()) {
        std::fprintf(stderr, "pinwheel-sheet: %s\n", missing.c_str());
        return 1;
    }
    std::error_code ec;
    fs::current_path(folder, ec);
    platform::MovieHolder::SetApplicationFolder(folder.string());
    Codes::RegisterClasses(platform::ClassRegistry::Instance());

    std::vector<Shot> shots;
    for (const char* activity : activities) {
        const std::string path = "Volume3/lession" + std::to_string(lesson) + "/" + activity + Pinwheel::Common::movieExtension;
        // An absent movie is left out of the sheet, while one that exists but fails to load still
        // gets an entry.
        if (fs::is_regular_file(folder / path)) shots.push_back(Take(lesson, activity));
    }
    if (shots.empty()) {
        std::fprintf(stderr, "pinwheel-sheet: lesson %d has no activity movies in %s\n", lesson, folder.string().c_str());
        return 1;
    }
    // The sheet is written first, so it is already there if a full-size picture then fails.
    if (!Compose(lesson, shots, out)) return 1;
    if (!pictures.empty() && !WritePictures(shots, pictures)) return 1;
    std::printf("pinwheel-sheet: %zu screens of lesson %d in %s\n", shots.size(), lesson, out.c_str());
    return 0;
}
