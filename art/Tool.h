// Runs the command-line tools the generator leans on (the offline voice and
// the MP3 encoder) without a shell: arguments go straight to the program, so
// narration text with quotes or dashes is never interpreted.
#pragma once

#include <string>
#include <vector>

namespace art {

class Tool {
public:
    // The full path of a program found on PATH, or "" when there is none.
    static std::string Find(const std::string& program);
    // Runs argv[0] (searched on PATH) with its output discarded; the exit
    // code, or -1 when the program could not be started or was killed.
    static int Run(const std::vector<std::string>& argv);
    // As Run, but returns what the program printed on stdout.
    static std::string Output(const std::vector<std::string>& argv);
};

}  // namespace art
