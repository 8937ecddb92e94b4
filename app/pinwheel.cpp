// The course program: opens the main movie of the application folder in a
// window that the volume index turns full screen, with sound.
//   pinwheel [--app DIR] [--window] [--guided]
// --window keeps the course in a window (for development; full-screen
// requests of the program are then ignored). --guided makes every activity
// screen narrate its intro without being asked.
#include <SDL.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppPaths.h"
#include "app/CourseSettings.h"
#include "platform/ClassRegistry.h"
#include "platform/ProgramStart.h"
#include "platform/Stage.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/SdlAudio.h"

#if __has_include("Codes/Registry.h")
#include "Codes/Registry.h"
#define PINWHEEL_HAS_CODES 1
#endif

namespace {

constexpr const char* kTitle = "Pinwheel";

// Said twice: a child's grown-up sees the box; a developer sees the terminal.
int Fail(const std::string& message) {
    std::cerr << "pinwheel: " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
    return 1;
}

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

}  // namespace

int main(int argc, char** argv) {
    std::string chosenFolder;
    bool keepWindowed = false;
    bool guided = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app") == 0 && i + 1 < argc) {
            chosenFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--window") == 0) {
            keepWindowed = true;
        } else if (std::strcmp(argv[i], app::kGuidedFlag) == 0) {
            guided = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << "usage: pinwheel [--app DIR] [--window] [--guided]\n"
                         "  --app DIR: the application folder, holding "
                      << app::kMainMovie << " and " << app::kVolumeFolder
                      << "/ (default: the folder of this program)\n"
                         "  --window: stay in a window instead of going full screen\n"
                         "  --guided: every activity screen narrates its intro after its title\n";
            return 0;
        } else {
            return Fail(std::string("unknown argument ") + argv[i] + " (usage: pinwheel [--app DIR] [--window] [--guided])");
        }
    }
    const std::filesystem::path folder = app::ApplicationFolder(chosenFolder, argc > 0 ? argv[0] : nullptr);
    if (const std::string missing = app::MissingFromApplicationFolder(folder); !missing.empty()) return Fail(missing);

    // Every path of the program (movies, sounds, pictures) is relative to
    // the application folder.
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    if (ec) return Fail("cannot enter the application folder " + folder.string() + ": " + ec.message());

    app::ApplyCourseSettings(guided);
    SdlSession sdl;
#ifdef PINWHEEL_HAS_CODES
    Codes::RegisterClasses(platform::ClassRegistry::Instance());
#endif
    platform::Stage stage(1280, 720, 24);
    stage.SetAudioBackend(std::make_unique<platform::SdlAudio>(folder.string()));

    platform::DesktopWindow window(stage);
    window.SetKeepWindowed(keepWindowed);
    std::string error;
    if (!window.Open(kTitle, &error)) return Fail(error);
    if (!platform::StartProgram(stage, folder.string(), app::kMainMovie, &error)) return Fail(error);
    window.Run();
    return 0;
}
