/*
 * Finds programs on PATH and runs them through posix_spawn, waiting for each to end. Run and
 * Output share Spawn and differ in where stdout goes: to /dev/null, or to a temporary file that
 * Output reads back and deletes. Stdin is /dev/null in both, so a tool that reads it meets the end
 * of input at once instead of waiting for someone to type.
 */
#include "art/Tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace art {

std::string Tool::Find(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty()) continue;
        std::string candidate = folder + "/" + program;
        struct stat info {};
        // The test for a regular file is needed because a folder usually has the execute bit as
        // well and would pass access.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

namespace {

// Starts argv with stdin from /dev/null, stdout to outFd (or /dev/null) and
// stderr to /dev/null; the exit code or -1.
int Spawn(const std::vector<std::string>& argv, int outFd) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    // The pointers reach into argv's own strings, so argv must stay unchanged until the program
    // has started. The cast only fits the C signature; the spawn call does not write to them.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    // A signal can interrupt the wait before the child has ended. Trying again on EINTR keeps its
    // exit code from being lost and the child from staying behind as a zombie.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int Tool::Run(const std::vector<std::string>& argv) { return Spawn(argv, -1); }

std::string Tool::Output(const std::vector<std::string>& argv) {
    // Into a file, not a pipe: a long output cannot fill a pipe and stall the tool.
    char name[] = "/tmp/pinwheel-art-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return "";
    Spawn(argv, fd);
    std::string text;
    // The child wrote through a copy of this descriptor, which shares its file position. Without
    // going back to the start, the reads would begin at the end and find nothing.
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    unlink(name);
    return text;
}

}  // namespace art
