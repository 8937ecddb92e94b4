// The course without a window for the benchmarks: a player session on the
// generated asset set beside the benchmark program, and the scripts that
// walk lessons 1 and 2 screen by screen as a child would.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Codes/Registry.h"
#include "platform/ClassRegistry.h"
#include "platform/PlayerSession.h"

namespace bench {

// The asset set is written next to the programs of the build (build/bin).
inline std::string AppFolder() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
}

// Resident memory of this process, in MB.
inline double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One step of a tour: the script that gets there and the screen it shows.
struct TourStep {
    std::string script;
    std::string screen;  // empty for a step that only navigates
};

// Every real screen of the lesson on card `card` (0 for lesson 1), from the
// index and back to it. Waits cover the loads and the quiet time after each
// appearance.
inline std::vector<TourStep> LessonTour(int card, int games) {
    const std::string lesson = "lesson " + std::to_string(card + 1) + " ";
    std::vector<TourStep> steps;
    steps.push_back({"click btn" + std::to_string(card) + "\nwait 500\n", ""});
    steps.push_back({"click a1\nwait 500\n", lesson + "qingjing"});
    steps.push_back({"click btnReturn\nwait 400\nclick a2\nwait 500\n", lesson + "tanmi1"});
    steps.push_back({"click btnNext\nwait 500\n", lesson + "tanmi2"});
    steps.push_back({"click btnReturn\nwait 400\nclick a3\nwait 500\n", lesson + "game1"});
    for (int g = 2; g <= games; ++g) steps.push_back({"click btnNext\nwait 500\n", lesson + "game" + std::to_string(g)});
    steps.push_back({"click btnReturn\nwait 400\nclick a4\nwait 500\n", lesson + "baobao"});
    steps.push_back({"click btnReturn\nwait 400\nclick btnBack\nwait 500\n", ""});
    return steps;
}

// The course's classes, registered once for every bench that opens its movies.
inline void RegisterCourseClasses() {
    static const bool registered = [] {
        Codes::RegisterClasses(platform::ClassRegistry::Instance());
        return true;
    }();
    (void)registered;
}

class CourseSession {
public:
    CourseSession() {
        RegisterCourseClasses();
        session = std::make_unique<platform::PlayerSession>(AppFolder(), [this](const std::string& line) {
            if (line.rfind("debug ", 0) != 0) return;
            lastDebug = line;
        });
        std::string error;
        started = session->Start("index.movie.json", &error);
        if (!started) failure = error;
        // The index opens behind its intro panel.
        if (started) Run("click mcIntro.btn\nwait 400\n");
    }
    bool Started() const { return started; }
    const std::string& Failure() const { return failure; }
    platform::Stage& GetStage() { return session->GetStage(); }
    // Runs a script; false (with the failure kept) when a line fails.
    bool Run(const std::string& script) {
        const auto outcome = session->Player().RunText(script);
        if (!outcome.ok) failure = "line " + std::to_string(outcome.line) + ": " + outcome.message;
        return outcome.ok;
    }

private:
    std::unique_ptr<platform::PlayerSession> session;
    bool started = false;
    std::string failure;
    std::string lastDebug;
};

}  // namespace bench
