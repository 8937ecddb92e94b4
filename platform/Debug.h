// The one sink for developer debug lines. Writes to stderr unless a test or a
// front end installs its own receiver (the headless player echoes to stdout).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void Debug(std::string_view line);

// Replaces the receiver of debug lines; an empty function restores stderr.
void SetDebugReceiver(std::function<void(std::string_view)> receiver);
// The receiver now installed (empty when lines go to stderr), so that a
// temporary receiver can hand back to it.
std::function<void(std::string_view)> GetDebugReceiver();

// Collects debug lines for the lifetime of the object (tests read them).
// Nested captures stack: the newest one receives, then hands back on destruction.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
    std::function<void(std::string_view)> previous;
};

}  // namespace platform
