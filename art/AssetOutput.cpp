/*
 * Puts finished movies on disk and queues sounds, turning mistakes into problem lines instead of
 * stopping the run. WriteMovie gathers problems from the draft and the validator, then writes the
 * text whether or not there were any. The three sound methods check their input and hand a request
 * to Remember, which makes no sound itself. All of them add to one problems list, so its lines
 * stand in the order of the calls.
 */
#include "art/AssetOutput.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/movie/MovieValidator.h"
#include "platform/movie/MovieWriter.h"

namespace art {

namespace fs = std::filesystem;

AssetOutput::AssetOutput(std::string folder) : folder(std::move(folder)) {}

namespace {

// A file that cannot be opened reads as empty text, so a missing target differs from a movie's
// text and gets written.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void AssetOutput::WriteMovie(const std::string& path, const MovieDraft& draft) {
    movies.push_back(path);
    for (const std::string& problem : draft.Problems()) problems.push_back(path + ": " + problem);
    platform::movie::Movie movie = draft.Finish();
    if (auto error = platform::movie::MovieValidator::Check(movie, path)) problems.push_back(error->Describe());

    std::string text = platform::movie::MovieWriter::Write(movie);
    fs::path target = fs::path(folder) / path;
    // An unchanged movie keeps its file (and its time), so nothing downstream rebuilds.
    if (ReadWhole(target) == text) return;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // The text goes to a neighbouring .part file first and is renamed over the target, so a failed
    // write leaves the old movie whole. The inner block closes the stream before the rename.
    fs::path part = target;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary);
        out << text;
        if (!out) {
            problems.push_back(path + ": cannot write " + part.string());
            return;
        }
    }
    fs::rename(part, target, error);
    if (error)
        problems.push_back(path + ": cannot write " + target.string() + ": " + error.message());
    else
        ++rewritten;
}

void AssetOutput::Speak(const std::string& path, std::string text) {
    if (text.empty()) problems.push_back(path + ": the narration text is empty");
    Remember({path, std::move(text), std::nullopt});
}

void AssetOutput::Chime(const std::string& path, ToneSynth tones) {
    if (tones.Tones().empty()) problems.push_back(path + ": the sound has no tones");
    Remember({path, "", std::move(tones)});
}

void AssetOutput::ChimeThenSay(const std::string& path, ToneSynth tones, std::string text) {
    if (tones.Tones().empty()) problems.push_back(path + ": the sound has no tones");
    if (text.empty()) problems.push_back(path + ": the spoken words are empty");
    Remember({path, std::move(text), std::move(tones)});
}

// A repeated path is reported but still queued. A third request for one path adds two lines, one
// for each earlier match.
void AssetOutput::Remember(SoundRequest request) {
    for (const SoundRequest& known : sounds)
        if (known.path == request.path) problems.push_back(request.path + ": two recipes make this sound");
    sounds.push_back(std::move(request));
}

}  // namespace art
