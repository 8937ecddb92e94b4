// Runs a program of the build or of an installed tree as a grown-up would
// from a terminal, with the environment the test chooses, and keeps what it
// printed and how it ended.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace packaging {

struct Ran {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out, err;
};

inline std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scratch folder, removed with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& what)
        : path(std::filesystem::temp_directory_path() / ("pinwheel-" + what + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path path;
};

// `environment` holds NAME=VALUE to set and NAME alone to unset; the
// program's output goes through files in `scratch`.
inline Ran RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::filesystem::path& scratch,
                      const std::string& wrapper = "") {
    // env takes its -u options before the first NAME=VALUE.
    std::string command = "env", assignments;
    for (const std::string& setting : environment)
        if (setting.find('=') == std::string::npos) command += " -u " + Quote(setting);
        else assignments += " " + Quote(setting);
    command += assignments;
    command += " " + wrapper + (wrapper.empty() ? "" : " ") + Quote(program.string());
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    const std::filesystem::path out = scratch / "run.out", err = scratch / "run.err";
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    const int wait = std::system(command.c_str());
    Ran ran;
    ran.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    ran.out = ReadWhole(out);
    ran.err = ReadWhole(err);
    return ran;
}

}  // namespace packaging
