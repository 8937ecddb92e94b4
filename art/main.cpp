// pinwheel-art: writes the course's asset set (movies and sounds) into an
// application folder. Run by the build; also by hand:
//   pinwheel-art --out DIR [--cache DIR] [--only shell,set01] [--jobs N]
//   pinwheel-art --list
//   pinwheel-art --narration                  (every narrated file and its words)
//   pinwheel-art --out DIR --shots PNGDIR     (pictures of the main screens)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "art/AssetOutput.h"
#include "art/RecipeBook.h"
#include "art/Shots.h"
#include "art/SoundMaker.h"

namespace {

// An empty string means the option was not given. An empty `only` selects the full run, the one
// kind of run that may prune the sound cache. `cache` may still be empty after parsing, and main
// then derives it from `out`.
struct Options {
    std::string out, cache, shots;
    std::vector<std::string> only;
    // hardware_concurrency may return 0 when the count is unknown, so the floor keeps at least one
    // job.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool list = false;
    bool narration = false;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: pinwheel-art --out DIR [--cache DIR] [--only NAME[,NAME...]] [--jobs N] [--shots DIR]\n"
                 "       pinwheel-art --list\n"
                 "       pinwheel-art --narration\n");
}

// Empty pieces are dropped, so "shell,,set01," gives just "shell" and "set01", and an empty text
// gives no words.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream stream(text);
    for (std::string word; std::getline(stream, word, ',');)
        if (!word.empty()) words.push_back(word);
    return words;
}

// Reads the arguments from left to right into `options`. A repeated --out, --cache, --shots or
// --jobs keeps its last value, while repeated --only lists add up. False means a missing value, an
// unknown argument or no mode chosen; main then prints the usage and exits with 2.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the current one and moves `i` onto it, so that the loop's own
        // step goes past the value and does not read it as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--out") {
            if (!value(options.out)) return false;
        } else if (arg == "--cache") {
            if (!value(options.cache)) return false;
        } else if (arg == "--shots") {
            if (!value(options.shots)) return false;
        } else if (arg == "--only") {
            if (!value(text)) return false;
            for (std::string& word : SplitCommas(text)) options.only.push_back(word);
        } else if (arg == "--jobs") {
            if (!value(text)) return false;
            // atoi gives 0 for text that is not a number, so "--jobs x" and "--jobs 0" both become
            // one job.
            options.jobs = std::max(1, std::atoi(text.c_str()));
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--narration") {
            options.narration = true;
        } else {
            std::fprintf(stderr, "pinwheel-art: unknown argument \"%s\"\n", arg.c_str());
            return false;
        }
    }
    // The two printing modes need no folder; without either of them --out is required, so --shots
    // alone is refused.
    return options.list || options.narration || !options.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    art::RecipeBook book;
    art::AddAllRecipes(book);
    // Tested before --narration, so the list wins when both are given.
    if (options.list) {
        for (const art::Recipe& recipe : book.All())
            std::printf("%-10s %-8s %s\n", recipe.name.c_str(), recipe.group.c_str(), recipe.about.c_str());
        return 0;
    }
    if (options.narration) {
        // For the measuring script: the words of every narrated sound, one
        // "path<TAB>words" a line (feedback sounds: the words after the chime).
        // The recipes write their movies as they go, so into a scratch folder.
        const auto scratch = std::filesystem::temp_directory_path() / ("pinwheel-narration-" + std::to_string(getpid()));
        // The process id in the folder's name keeps runs going on at the same time apart. `listed`
        // holds the sound requests itself, so they can be printed after the folder is gone. No
        // SoundMaker runs in this mode.
        art::AssetOutput listed(scratch.string());
        for (const art::Recipe& recipe : book.All()) recipe.make(listed);
        // With an error code remove_all reports a failure instead of throwing, so a leftover
        // scratch folder does not stop the listing.
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        for (const art::SoundRequest& request : listed.Sounds())
            if (!request.text.empty()) std::printf("%s\t%s\n", request.path.c_str(), request.text.c_str());
        return 0;
    }
    std::vector<std::string> unknown;
    auto chosen = book.Select(options.only, unknown);
    for (const std::string& word : unknown) std::fprintf(stderr, "pinwheel-art: no recipe or group \"%s\"\n", word.c_str());
    // Every unknown name is reported first, then the run ends before any recipe has written
    // anything.
    if (!unknown.empty()) return 2;
    // For "--out build/bin" this is "build/bin/../voice-cache", a folder beside the output folder
    // and not inside it.
    if (options.cache.empty()) options.cache = options.out + "/../voice-cache";

    auto started = std::chrono::steady_clock::now();
    art::AssetOutput out(options.out);
    // All the recipes must run before the sounds are made, because they fill the request list that
    // Make and Prune read.
    for (const art::Recipe* recipe : chosen) recipe->make(out);
    art::SoundMaker maker(options.cache);
    art::SoundReport sounds = maker.Make(out.Sounds(), options.out, options.jobs);
    // Only a run over every recipe knows which cached sounds are still wanted.
    if (options.only.empty() && sounds.failures.empty()) maker.Prune(out.Sounds());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Notes and warnings go to standard output and leave the exit status alone; failures and
    // problems go to standard error and make it 1.
    for (const std::string& note : sounds.notes) std::printf("pinwheel-art: %s\n", note.c_str());
    for (const std::string& failure : sounds.failures) std::fprintf(stderr, "pinwheel-art: %s\n", failure.c_str());
    for (const std::string& problem : out.Problems()) std::fprintf(stderr, "pinwheel-art: %s\n", problem.c_str());
    for (const std::string& warning : out.Warnings()) std::printf("pinwheel-art: warning: %s\n", warning.c_str());
    std::printf("pinwheel-art: %zu movies (%d rewritten), %zu sounds (%d made, %d reused, %d skipped) in %.2f s\n",
                out.Movies().size(), out.MoviesRewritten(), out.Sounds().size(), sounds.made, sounds.reused,
                sounds.skipped, seconds);

    int status = out.Problems().empty() && sounds.failures.empty() ? 0 : 1;
    // Pictures are attempted even when the status is already 1. They come last because they are
    // taken from the finished output folder, and their success does not clear an earlier failure.
    if (!options.shots.empty() && !art::Shots::Take(options.out, options.shots)) status = 1;
    return status;
}
