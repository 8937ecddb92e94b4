// Short sound files made at test time: a tone written as WAV in code and
// encoded to MP3 with lame when it is installed. Each test gets its own
// scratch folder, removed afterwards.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace soundfiles {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("pinwheel-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    const std::filesystem::path path;
};

inline void PutLittle(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit tone of the given length.
inline void WriteToneWav(const std::filesystem::path& file, double ms, int rate = 22050, double hz = 440) {
    const auto samples = static_cast<std::uint32_t>(rate * ms / 1000);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    PutLittle(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, static_cast<std::uint32_t>(rate), 4);
    PutLittle(out, static_cast<std::uint32_t>(rate * 2), 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out.write("data", 4);
    PutLittle(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = std::sin(2 * M_PI * hz * i / rate) * 0.3;
        PutLittle(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v * 32767)) & 0xFFFF, 2);
    }
}

inline bool HaveLame() { return std::system("command -v lame >/dev/null 2>&1") == 0; }

// An MP3 of a tone; false when lame is missing or fails.
inline bool WriteToneMp3(const std::filesystem::path& file, double ms) {
    if (!HaveLame()) return false;
    const std::filesystem::path wav = file.string() + ".wav";
    WriteToneWav(wav, ms);
    const std::string command = "lame --quiet -b 64 '" + wav.string() + "' '" + file.string() + "'";
    const bool ok = std::system(command.c_str()) == 0 && std::filesystem::exists(file);
    std::filesystem::remove(wav);
    return ok;
}

}  // namespace soundfiles
