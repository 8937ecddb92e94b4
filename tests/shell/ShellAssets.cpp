/*
 * Builds small movies in memory, writes them with placeholder sound files into a temp folder, and
 * hands out that folder's path. The first call of AssetFolder creates a TempFolder, whose
 * constructor runs WriteAll; later calls return the same path. Helpers such as Place, MakeSymbol
 * and BoxSymbol assemble symbols, and one function per kind of movie combines them. Every lesson
 * first gets the same files, then a few are deleted again to create the failure cases. Instance,
 * class and file names must match what the shell and the test classes look up.
 */
#include "shell/ShellAssets.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/movie/MovieData.h"
#include "shell/MovieFile.h"

namespace shell {
namespace {
namespace fs = std::filesystem;
using namespace platform::movie;

// The rectangle starts at its own origin, so the x and y given to Place are its top left corner.
ShapeItem Box(double w, double h, std::uint32_t color) {
    ShapeItem shape;
    shape.kind = ShapeItem::Kind::Rect;
    shape.rect = {0, 0, w, h};
    shape.fill = platform::FillStyle{color, 1};
    return shape;
}

using Content = decltype(Child{}.content);

// Sets a single keyframe on the child's first frame, so it has its position from the moment it
// appears and never moves. Only the intro button's pulse passes its own frame range.
Child Place(const std::string& name, Content content, double x, double y, int first = 1, int last = 0) {
    Child child;
    child.name = name;
    child.content = std::move(content);
    child.firstFrame = first;
    child.lastFrame = last;
    Keyframe key;
    key.frame = first;
    key.x = x;
    key.y = y;
    child.keys.push_back(key);
    return child;
}

Child Instance(const std::string& name, const std::string& symbol, double x, double y) {
    return Place(name, InstanceItem{symbol}, x, y);
}

// All children share one layer in the order given, and later ones lie above earlier ones. That
// order decides which clip a click reaches where they overlap.
Symbol MakeSymbol(const std::string& id, int frames, std::vector<Child> children, const std::string& className = "") {
    Symbol symbol;
    symbol.id = id;
    symbol.className = className;
    symbol.frames = frames;
    Layer layer;
    layer.name = "main";
    layer.children = std::move(children);
    symbol.layers.push_back(std::move(layer));
    return symbol;
}

// The drawing has no name, so only the instance can be looked up. More than one frame gives a
// timeline to play even though the picture stays the same.
Symbol BoxSymbol(const std::string& id, double w, double h, std::uint32_t color, int frames = 1) {
    return MakeSymbol(id, frames, {Place("", Box(w, h, color), 0, 0)});
}

void AddStop(Symbol& symbol, int frame) {
    Action stop;
    stop.frame = frame;
    stop.kind = Action::Kind::Stop;
    symbol.actions.push_back(stop);
}

// The rate equals that of the stage made in ShellTest::SetUp. The root must be the id of a symbol
// the caller adds afterwards.
Movie NewMovie(const std::string& root) {
    Movie movie;
    movie.frameRate = 24;
    movie.root = root;
    return movie;
}

// Writes one zero byte, which is enough for a check that the file exists. The parent folder is
// made first because ofstream does not create folders.
void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file).put('\0');
}

// --- the movies ---

Movie IndexMovie() {
    Movie movie = NewMovie("index");
    movie.symbols.push_back(BoxSymbol("Button", layout::buttonSize, layout::buttonSize, 0x3366CC));
    movie.symbols.push_back(BoxSymbol("Picture", 30, 30, 0x88AA44));
    movie.symbols.push_back(MakeSymbol("Empty", 1, {}));
    Symbol titles = BoxSymbol("Titles", 100, 40, 0xCCCCCC, 40);
    // Without the stop, the 40 frames would play through instead of resting on the first.
    AddStop(titles, 1);
    movie.symbols.push_back(titles);
    TextItem text;
    text.text = "?";
    movie.symbols.push_back(MakeSymbol("PageButton", 1, {Place("", Box(50, 40, 0x996633), 0, 0), Place("txt", text, 5, 5)}));
    movie.symbols.push_back(MakeSymbol("CloudText", 1, {Place("txt", text, 0, 0)}));
    movie.symbols.push_back(MakeSymbol("Cloud", 1, {Place("", Box(80, 40, 0xEEEEEE), 0, 0), Instance("mc", "CloudText", 10, 5)}));
    movie.symbols.push_back(
        MakeSymbol("IntroPanel", 1, {Place("", Box(200, 120, 0xFFEEDD), 0, 0), Instance("btn", "Button", 150, 70),
                                     Instance("mcCloud", "Cloud", 10, 10)}));

    std::vector<Child> children;
    // Two rows of seven, 60 apart: btn8 has column 1 and row 1, so it sits at (70, 70). Buttons
    // are 40 wide, which leaves gaps of 20, and a click on a button's centre cannot hit its
    // neighbour.
    for (int i = 0; i < 14; ++i)
        children.push_back(Instance("btn" + std::to_string(i), "Button", 10 + (i % 7) * 60, 10 + (i / 7) * 60));
    for (int i = 0; i < 14; ++i) children.push_back(Instance("mc" + std::to_string(i), "Picture", 10 + i * 50, 150));
    children.push_back(Instance("btnPage0", "PageButton", 10, 220));
    children.push_back(Instance("btnPage1", "PageButton", 70, 220));
    children.push_back(Instance("btnExit", "Button", 1200, 10));
    children.push_back(Instance("mcMenu", "Titles", 500, 10));
    children.push_back(Instance("mcIntro", "IntroPanel", 900, 200));
    // Starts without children; ShellTest::MenuRoot expects the lesson menu's holder as the last
    // child here.
    children.push_back(Instance("lesContainer", "Empty", 0, 0));
    children.push_back(Instance("mcLogo", "Button", 700, 660));  // clear of every button
    // The class name makes the loaded root a Codes::Index, which ShellTest::IndexScreen relies on
    // in its cast.
    movie.symbols.push_back(MakeSymbol("index", 1, std::move(children), "Codes::Index"));
    return movie;
}

Movie MenuMovie() {
    Movie movie = NewMovie("caidan");
    movie.symbols.push_back(BoxSymbol("Entry", 80, 80, 0x44AA88));
    movie.symbols.push_back(BoxSymbol("Button", layout::buttonSize, layout::buttonSize, 0x3366CC));
    movie.symbols.push_back(MakeSymbol("Empty", 1, {}));
    // The container covers the menu while an activity shows.
    movie.symbols.push_back(
        MakeSymbol("Container", 1, {Place("", Box(1280, 720, 0xFFFFFF), 0, 0), Instance("host", "Empty", 0, 0)}));
    std::vector<Child> children;
    // Entry names count from 1, unlike the index buttons: a1 to a4 stand at x 100, 220, 340 and
    // 460.
    for (int i = 0; i < 4; ++i) children.push_back(Instance("a" + std::to_string(i + 1), "Entry", 100 + i * 120, 400));
    children.push_back(Instance("btnBack", "Button", 10, 660));
    children.push_back(Instance("mubiao", "Button", 80, 660));
    children.push_back(Instance("container", "Container", 0, 0));
    movie.symbols.push_back(MakeSymbol("caidan", 1, std::move(children)));
    return movie;
}

// An activity screen bound to a test class, with all six standard buttons.
Movie ScreenMovie(const std::string& className, int frames) {
    Movie movie = NewMovie("screen");
    movie.symbols.push_back(BoxSymbol("Button", layout::buttonSize, layout::buttonSize, 0x3366CC));
    // Two frames and no stop: the screen itself must make it rest on frame 1.
    // Its resting frame holds a looping pulse of its own, as the real art does.
    movie.symbols.push_back(BoxSymbol("Pulse", 10, 10, 0xFFFFFF, 4));
    // The pulse's last two arguments limit it to frame 1, so frame 2 shows only the box.
    movie.symbols.push_back(MakeSymbol("IntroButton", 2,
                                       {Place("", Box(layout::buttonSize, layout::buttonSize, 0xCC6633), 0, 0),
                                        Place("pulse", InstanceItem{"Pulse"}, 5, 5, 1, 1)}));
    movie.symbols.push_back(BoxSymbol("Piece", 50, 50, 0xAA3355));
    std::vector<Child> children;
    children.push_back(Instance("piece", "Piece", 300, 300));
    // The buttons keep to x 1000 and beyond, in the top and bottom corners, away from the piece
    // and from the feedback box.
    children.push_back(Instance("btnIntro", "IntroButton", 1000, 10));
    children.push_back(Instance("btnReturn", "Button", 1060, 10));
    children.push_back(Instance("btnRestart", "Button", 1120, 10));
    children.push_back(Instance("btnCheck", "Button", 1180, 10));
    children.push_back(Instance("btnPrev", "Button", 1000, 660));
    children.push_back(Instance("btnNext", "Button", 1180, 660));
    movie.symbols.push_back(MakeSymbol("screen", frames, std::move(children), className));
    return movie;
}

// A feedback movie: frames of a box that does not cover the screen's buttons.
Movie FeedbackMovie(int frames, const std::string& sound) {
    Movie movie = NewMovie("feedback");
    // The box spans x 600 to 750 and y 200 to 300, so the standard buttons can still be clicked
    // while a feedback movie shows.
    Symbol root = MakeSymbol("feedback", frames, {Place("", Box(150, 100, 0xFFCC00), 600, 200)});
    // An empty name means a silent movie: no action is added at all.
    if (!sound.empty()) {
        Action play;
        play.frame = 1;
        play.kind = Action::Kind::PlaySound;
        play.sound = sound;
        root.actions.push_back(play);
    }
    movie.symbols.push_back(root);
    return movie;
}

// A movie whose root holds a `wrong` clip of 90 frames and, inside a plain
// clip, a second one that is not a direct child of the root.
Movie WrongMovie() {
    Movie movie = NewMovie("root");
    Symbol wrongSymbol = BoxSymbol("Wrong", 20, 20, 0xFF0000, 90);
    // BoxSymbol takes no class name, so it is set before the symbol is copied into the movie. Both
    // instances below then become `wrong` clips.
    wrongSymbol.className = "wrong";
    movie.symbols.push_back(wrongSymbol);
    movie.symbols.push_back(MakeSymbol("Holder", 1, {Instance("inner", "Wrong", 0, 0)}));
    movie.symbols.push_back(MakeSymbol("root", 1, {Instance("oops", "Wrong", 10, 10), Instance("box", "Holder", 100, 100)}));
    return movie;
}

void WriteAll(const fs::path& app) {
    WriteMovie(IndexMovie(), (app / "index.movie.json").string());
    const fs::path volume = app / "Volume3";
    const fs::path shared = volume / "Shared";
    for (const char* name : {"Baobao_Title", "Game_Title", "Qingjing_Title", "TanMi_Title", "Sd_DJ", "Sd_Mubiao"})
        Touch(shared / "Sounds" / (std::string(name) + ".mp3"));
    // The counts come from the header's constants, so tests can reckon with the same lengths.
    // Movie i uses entry i - 1: dui3 gets dui3Frames, which is 5. Only dui1 plays a sound.
    const int duiFrames[] = {dui1Frames, dui2Frames, dui3Frames, dui4Frames};
    for (int i = 1; i <= 4; ++i)
        WriteMovie(FeedbackMovie(duiFrames[i - 1], i == 1 ? "cheer.mp3" : ""),
                   (shared / "Swfs" / ("dui" + std::to_string(i) + ".movie.json")).string());
    const int cuoFrames[] = {cuo1Frames, cuo2Frames};
    for (int i = 1; i <= 2; ++i)
        WriteMovie(FeedbackMovie(cuoFrames[i - 1], ""), (shared / "Swfs" / ("cuo" + std::to_string(i) + ".movie.json")).string());
    // Goes beside dui1, whose sound action names it without a folder.
    Touch(shared / "Swfs" / "cheer.mp3");
    WriteMovie(WrongMovie(), (shared / "wrong.movie.json").string());

    // Game8 has neither a sound here nor a movie below, although game7 names it as its Next
    // target.
    const std::vector<std::string> labels = {"Caidan", "Baobao", "Qingjing", "TanMi1", "TanMi2", "Game1", "Game2",
                                             "Game3", "Game7"};
    // The folder name is spelled "lession" in every path. The deletions after this loop must stay
    // behind it, or the files would be written again.
    for (int lesson = 1; lesson <= 24; ++lesson) {
        const fs::path folder = volume / ("lession" + std::to_string(lesson));
        WriteMovie(MenuMovie(), (folder / "caidan.movie.json").string());
        for (const std::string& label : labels) Touch(folder / "Sounds" / (label + "_Intro.mp3"));
        Touch(folder / "Sounds" / "Caidan_Mubiao.mp3");
        Touch(folder / "Sounds" / "TanMi1_Sd3.mp3");
        Touch(folder / "Sounds" / "Game3_Sd1.mp3");
        // Each root is bound to the class "Test::" plus the file's name, which RegisterTestClasses
        // must have registered. Only game3 gets 10 frames, since BusyScreen puts an action on
        // frame 2; the others have one.
        for (const char* activity : {"qingjing", "tanmi1", "tanmi2", "game1", "game2", "game3", "game7", "baobao"})
            WriteMovie(ScreenMovie(std::string("Test::") + activity, activity == std::string("game3") ? 10 : 1),
                       (folder / (std::string(activity) + ".movie.json")).string());
    }
    // Lesson 6 has no activities at all: every entry meets a missing movie.
    for (const char* activity : {"qingjing", "tanmi1", "tanmi2", "game1", "game2", "game3", "game7", "baobao"})
        fs::remove(volume / "lession6" / (std::string(activity) + ".movie.json"));
    // Lesson 7 has no lesson menu.
    fs::remove(volume / "lession7" / "caidan.movie.json");
    // Lesson 9's game1 has no intro sound.
    fs::remove(volume / "lession9" / "Sounds" / "Game1_Intro.mp3");
}

// Made once per test program and removed when it ends.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp replaces the X's in this buffer with a unique ending, so the string must be
        // writable. If it fails it returns null, and a name built from the process id is used.
        std::string pattern = (fs::temp_directory_path() / "pinwheel-shell-XXXXXX").string();
        if (const char* made = mkdtemp(pattern.data())) path = made;
        else path = fs::temp_directory_path() / ("pinwheel-shell-" + std::to_string(getpid()));
        // Needed for the fallback name; it does nothing when mkdtemp has already made the folder.
        fs::create_directories(path);
        WriteAll(path);
    }
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};
}  // namespace

const std::string& AssetFolder() {
    // The order matters, as the text is taken from the folder's path. Both live until the program
    // ends, so the returned reference stays valid for every test.
    static const TempFolder folder;
    static const std::string text = folder.path.string();
    return text;
}

}  // namespace shell
