// The course program: opens the main movie of the application folder in a
// window that the volume index turns full screen, with sound, under the
// grown-up's settings (the settings file, with the flags over it).
//   pinwheel [--app DIR] [--window] [--check] [--save-settings] [SETTING FLAGS]
// `pinwheel --help` lists every flag; the manual page says the same.
#include <SDL.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/AppPaths.h"
#include "app/CourseSettings.h"
#include "app/settings/CommandLine.h"
#include "app/settings/ParentSettings.h"
#include "app/settings/SettingsFile.h"
#include "Pinwheel/Common.h"
#include "platform/ClassRegistry.h"
#include "platform/ProgramStart.h"
#include "platform/Stage.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/SdlAudio.h"

#if __has_include("Codes/Registry.h")
#include "Codes/Index.h"
#include "Codes/Registry.h"
#define PINWHEEL_HAS_CODES 1
#endif

namespace {

constexpr const char* kTitle = "Pinwheel";
// The exit status of a command line the program cannot follow.
constexpr int kUsageStatus = 2;

// Said twice: a child's grown-up sees the box; a developer sees the terminal.
int Fail(const std::string& message) {
    std::cerr << "pinwheel: " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
    return 1;
}

int UsageProblem(const std::string& problem) {
    std::cerr << "pinwheel: " << problem << "\nTry 'pinwheel --help' for the options.\n";
    return kUsageStatus;
}

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

// The settings in force: the file's over the defaults, the flags over them.
struct SettingsInForce {
    app::ParentSettings settings;
    std::optional<app::SettingsFile> file;  // none when there is no home folder
    bool fileFound = false;
};

SettingsInForce LoadSettings(const app::CommandLine& line) {
    SettingsInForce loaded;
    std::string problem;
    if (const auto path = app::SettingsFile::DefaultPath(&problem)) {
        loaded.file.emplace(*path);
        const app::SettingsFile::ReadResult read = loaded.file->ReadInto(loaded.settings);
        loaded.fileFound = read.found;
        for (const std::string& message : read.problems) std::cerr << "pinwheel: " << message << '\n';
    } else {
        std::cerr << "pinwheel: " << problem << "; using the defaults\n";
    }
    line.ApplyOverrides(loaded.settings);
    return loaded;
}

// A first run leaves the defaults in a file, where a grown-up finds them to
// change; a file that is there, even a broken one, is theirs and stays.
void OfferSettingsFile(const SettingsInForce& loaded) {
    if (!loaded.file || loaded.fileFound) return;
    std::string error;
    if (!loaded.file->Write(app::ParentSettings{}, &error)) std::cerr << "pinwheel: " << error << '\n';
}

int SaveSettings(const SettingsInForce& loaded) {
    if (!loaded.file) return Fail("there is no settings file to write to: no home folder is known");
    std::string error;
    if (!loaded.file->Write(loaded.settings, &error)) {
        std::cerr << "pinwheel: " << error << '\n';
        return 1;
    }
    std::cout << "settings written to " << loaded.file->Path().string() << '\n';
    return 0;
}

// For a grown-up or a test: where everything comes from, without a window.
int PrintCheck(const std::filesystem::path& folder, const SettingsInForce& loaded) {
    const std::string missing = app::MissingFromApplicationFolder(folder);
    std::cout << app::CommandLine::VersionLine() << '\n'
              << "course: " << folder.string() << (missing.empty() ? " (complete)" : " (incomplete)") << '\n'
              << "settings file: " << (loaded.file ? loaded.file->Path().string() : std::string("(none)"))
              << (loaded.fileFound ? " (read)" : " (not there: the defaults)") << '\n';
    for (const app::SettingField& field : app::SettingFields())
        std::cout << field.name << " = " << field.show(loaded.settings) << '\n';
    if (!missing.empty()) std::cerr << "pinwheel: " << missing << '\n';
    return missing.empty() ? 0 : 1;
}

// The settings that the course itself carries out: narration and taps, and
// the index's exit button in kiosk mode.
void ApplySettingsToCourse(const app::ParentSettings& settings, const app::CommandLine& line) {
    app::ApplyCourseSettings(settings.guided);
    if (line.seed) Pinwheel::Common::SeedFeedback(*line.seed);
#ifdef PINWHEEL_HAS_CODES
    Codes::Index::SetKiosk(settings.kiosk);
#endif
}

// The settings that the window and the sound carry out: kiosk mode's keys
// (Escape and F11 do nothing), the letterbox colour, the volume and mute.
void ApplySettingsToWindowAndSound(platform::DesktopWindow& window, platform::SdlAudio& audio,
                                   const app::ParentSettings& settings) {
    // Kiosk keys, letterbox, volume and mute reach the window and the sound
    // through their setters, which are wired here as they become available.
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::CommandLine::Parse(argc, argv);
    if (const auto* problem = std::get_if<std::string>(&parsed)) return UsageProblem(*problem);
    const app::CommandLine& line = std::get<app::CommandLine>(parsed);
    if (line.help) {
        std::cout << app::CommandLine::Usage();
        return 0;
    }
    if (line.version) {
        std::cout << app::CommandLine::VersionLine() << '\n';
        return 0;
    }

    const std::filesystem::path folder = app::ApplicationFolder(line.appFolder, argc > 0 ? argv[0] : nullptr);
    const SettingsInForce loaded = LoadSettings(line);
    if (line.saveSettings) {
        const int saved = SaveSettings(loaded);
        if (saved != 0 || !line.check) return saved;
    }
    if (line.check) return PrintCheck(folder, loaded);
    if (const std::string missing = app::MissingFromApplicationFolder(folder); !missing.empty()) return Fail(missing);
    OfferSettingsFile(loaded);

    // Every path of the program (movies, sounds, pictures) is relative to
    // the application folder.
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    if (ec) return Fail("cannot enter the application folder " + folder.string() + ": " + ec.message());

    ApplySettingsToCourse(loaded.settings, line);
    SdlSession sdl;
#ifdef PINWHEEL_HAS_CODES
    Codes::RegisterClasses(platform::ClassRegistry::Instance());
#endif
    platform::Stage stage(1280, 720, 24);
    auto audio = std::make_unique<platform::SdlAudio>(folder.string());
    platform::SdlAudio& sound = *audio;
    stage.SetAudioBackend(std::move(audio));

    platform::DesktopWindow window(stage);
    window.SetKeepWindowed(line.window);
    ApplySettingsToWindowAndSound(window, sound, loaded.settings);
    std::string error;
    if (!window.Open(kTitle, &error)) return Fail(error);
    if (!platform::StartProgram(stage, folder.string(), app::kMainMovie, &error)) return Fail(error);
    window.Run();
    return 0;
}
