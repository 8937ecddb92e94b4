// How long an MP3 file plays, from its MPEG audio frame headers. The headless
// player uses it to end sounds on its virtual clock as the real device would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// None when the bytes hold no run of MPEG audio frames (not an MP3 file).
std::optional<double> Mp3DurationMs(const std::vector<std::uint8_t>& bytes);
// None also when the file cannot be read.
std::optional<double> Mp3FileDurationMs(const std::string& path);

}  // namespace platform
