// What the recipes write into: movies (stored at once through the movie
// writer, rewritten only when their text changes) and sound requests
// (narration texts and tone sounds, made together at the end by SoundMaker,
// so a recipe never waits on a voice). Paths are relative to the output
// folder, the application folder of the course.
#pragma once

#include <string>
#include <vector>

#include "art/MovieDraft.h"
#include "art/SoundMaker.h"

namespace art {

class AssetOutput {
public:
    explicit AssetOutput(std::string folder);

    const std::string& Folder() const { return folder; }

    // Checks the draft, writes it, and remembers it; a draft with problems is
    // still written (so it can be looked at) but counts as a failure.
    void WriteMovie(const std::string& path, const MovieDraft& movie);
    // Narration: an MP3 of text in the offline voice.
    void Speak(const std::string& path, std::string text);
    // A little sound made from tones.
    void Chime(const std::string& path, ToneSynth tones);
    // A little sound, then `text` in the narration voice as it ends (the
    // chime alone where there is no voice).
    void ChimeThenSay(const std::string& path, ToneSynth tones, std::string text);

    const std::vector<std::string>& Movies() const { return movies; }
    const std::vector<SoundRequest>& Sounds() const { return sounds; }
    // Recipe mistakes and write failures, one line each.
    const std::vector<std::string>& Problems() const { return problems; }
    // What a child may find confusing on a screen (two mats of nearly one
    // colour, a tray piece too small for a finger): printed, never a failure.
    void Warn(const std::string& path, const std::string& text) { warnings.push_back(path + ": " + text); }
    const std::vector<std::string>& Warnings() const { return warnings; }
    int MoviesRewritten() const { return rewritten; }

private:
    void Remember(SoundRequest request);
    std::string folder;
    std::vector<std::string> movies;
    std::vector<SoundRequest> sounds;
    std::vector<std::string> problems;
    std::vector<std::string> warnings;
    int rewritten = 0;
};

}  // namespace art
