// The headless player: runs the course without a window on a virtual clock
// and plays a script of pointer input, waits and pictures against it,
// printing every debug line, sound and movie load as it happens.
//   pinwheel-play [--app DIR] [--guided] [--seed N] SCRIPT   (SCRIPT "-" reads standard input)
// The choice among the cheer and fail movies is seeded with a fixed number
// unless --seed gives another, so a script prints the same on every run.
// The script language is described in docs/player.md.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/AppPaths.h"
#include "app/CourseSettings.h"
#include "Pinwheel/Common.h"
#include "platform/ClassRegistry.h"
#include "platform/PlayerSession.h"

#if __has_include("Codes/Registry.h")
#include "Codes/Registry.h"
#define PINWHEEL_HAS_CODES 1
#endif

namespace {

constexpr const char* kUsage =
    "usage: pinwheel-play [--app DIR] [--guided] [--seed N] SCRIPT   (SCRIPT - reads standard input)";
// The feedback seed of every run that names none.
constexpr std::uint32_t kFixedSeed = 1;

int Usage(const std::string& problem) {
    std::cerr << "pinwheel-play: " << problem << '\n' << kUsage << '\n';
    return 2;
}

// A whole number from 0 to 4294967295, and nothing else.
std::optional<std::uint32_t> SeedOf(const char* text) {
    std::uint32_t seed = 0;
    const char* end = text + std::strlen(text);
    const auto [rest, ec] = std::from_chars(text, end, seed);
    if (ec != std::errc() || rest != end || rest == text) return std::nullopt;
    return seed;
}

}  // namespace

int main(int argc, char** argv) {
    std::string chosenFolder, scriptName;
    bool guided = false;
    std::uint32_t seed = kFixedSeed;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app") == 0) {
            if (i + 1 >= argc) return Usage("--app needs a folder");
            chosenFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            const std::optional<std::uint32_t> chosen = i + 1 < argc ? SeedOf(argv[i + 1]) : std::nullopt;
            if (!chosen) return Usage("--seed needs a whole number from 0 to 4294967295");
            seed = *chosen;
            ++i;
        } else if (std::strcmp(argv[i], app::kGuidedFlag) == 0) {
            guided = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage << '\n';
            return 0;
        } else if (scriptName.empty() && (std::strcmp(argv[i], "-") == 0 || argv[i][0] != '-')) {
            scriptName = argv[i];
        } else {
            return Usage(std::string("unexpected argument ") + argv[i]);
        }
    }
    if (scriptName.empty()) return Usage("no script given");

    std::ifstream scriptFile;
    if (scriptName != "-") {
        scriptFile.open(scriptName);
        if (!scriptFile) {
            std::cerr << "pinwheel-play: cannot read the script " << scriptName << '\n';
            return 1;
        }
    }
    std::istream& script = scriptName == "-" ? std::cin : scriptFile;

    const std::filesystem::path folder = app::ApplicationFolder(chosenFolder, argc > 0 ? argv[0] : nullptr);
    if (const std::string missing = app::MissingFromApplicationFolder(folder); !missing.empty()) {
        std::cerr << "pinwheel-play: " << missing << '\n';
        return 1;
    }
    // Every path of the program is relative to the application folder; the
    // script's pictures stay relative to where the player was started.
    std::error_code ec;
    const std::filesystem::path startFolder = std::filesystem::current_path(ec);
    std::filesystem::current_path(folder, ec);
    if (ec) {
        std::cerr << "pinwheel-play: cannot enter the application folder " << folder.string() << ": " << ec.message()
                  << '\n';
        return 1;
    }
    app::ApplyCourseSettings(guided);
    Pinwheel::Common::SeedFeedback(seed);
#ifdef PINWHEEL_HAS_CODES
    Codes::RegisterClasses(platform::ClassRegistry::Instance());
#endif
    // Flushed line by line, so that a pipe shows each line as it happens.
    platform::PlayerSession session(folder.string(), [](const std::string& line) { std::cout << line << std::endl; });
    session.Player().SetOutputFolder(startFolder.string());
    std::string error;
    if (!session.Start(app::kMainMovie, &error)) {
        std::cerr << "pinwheel-play: " << error << '\n';
        return 1;
    }
    const platform::ScriptPlayer::Outcome outcome = session.Player().Run(script);
    if (!outcome.ok) {
        std::cerr << "pinwheel-play: " << (scriptName == "-" ? std::string("standard input") : scriptName) << " line "
                  << outcome.line << ": " << outcome.message << '\n';
        return 1;
    }
    return 0;
}
