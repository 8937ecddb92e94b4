/*
 * Turns a text into one waveform with a speech program found on the machine. Found picks the
 * program, and the constructor works out from its file name which kind it is and so which
 * arguments it takes. Speak cuts the text into sentences, has each one written to a scratch WAV
 * file, reads it back and joins the parts with pauses. One failed sentence fails the whole text,
 * so a narration is never returned with a part left out.
 */
#include "art/Narrator.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art/Tool.h"

namespace art {

namespace fs = std::filesystem;

namespace {

// Where Debian's festvox-us-slt-hts puts the voice; festival without it
// would fall back to a voice of its own, so it counts as missing.
const char* const festivalVoiceFolder = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts";

// Two decimals, so 0.9 is written as "0.90". The same text goes into the voice's name and into the
// festival command, which keeps the two in step.
std::string Speed() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", Narrator::festivalSpeed);
    return text;
}

// Looks at the file name only, so a folder name cannot mislead it: /opt/festival/bin/flite counts
// as flite.
bool Contains(const std::string& program, const char* word) {
    return fs::path(program).filename().string().find(word) != std::string::npos;
}

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// Order of preference: festival with its voice folder, then flite, then espeak-ng. The error code
// overload makes an unreadable folder count as missing instead of throwing.
Narrator Narrator::Found() {
    std::string festival = Tool::Find("text2wave");
    std::error_code error;
    if (!festival.empty() && fs::is_directory(festivalVoiceFolder, error)) return Narrator(festival);
    std::string flite = Tool::Find("flite");
    return Narrator(!flite.empty() ? flite : Tool::Find("espeak-ng"));
}

Narrator::Narrator(std::string program) : program(std::move(program)) {
    // Without a program, kind and name keep their default values.
    if (this->program.empty()) return;
    if (Contains(this->program, "text2wave") || Contains(this->program, "festival")) {
        kind = Kind::Festival;
        name = "festival slt-hts r" + Speed();
    } else if (Contains(this->program, "flite")) {
        kind = Kind::Flite;
        name = "flite slt";
    } else {
        // Any other program name ends up here and is given espeak-ng's arguments.
        kind = Kind::Espeak;
        name = "espeak-ng en-us";
    }
}

std::vector<std::string> Narrator::Sentences(const std::string& text) {
    std::vector<std::string> sentences;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        const bool mark = text[i] == '.' || text[i] == '!' || text[i] == '?';
        // A mark ends a sentence only before white space or at the end of the text, so "3.5" stays
        // whole. The end is tested first so that i + 1 is never read past the text; the cast is
        // needed because isspace is undefined for negative char values.
        const bool ends = i + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[i + 1]));
        if (mark && ends) {
            // "Wow!!" and "Wait..." stay one sentence: take the marks that follow.
            std::string sentence = Trimmed(current);
            if (!sentence.empty()) sentences.push_back(sentence);
            current.clear();
        }
    }
    // Text after the last mark still becomes a sentence: "Well done! Bye" gives "Well done!" and
    // "Bye".
    if (std::string rest = Trimmed(current); !rest.empty()) sentences.push_back(rest);
    return sentences;
}

bool Narrator::SpeakSentence(const std::string& sentence, const std::string& wavPath,
                             const std::string& textPath) const {
    switch (kind) {
    case Kind::Festival: {
        // The text goes in a file, so festival reads it as text and never as a command.
        {
            // The inner block closes the stream before festival starts, so the buffered text has
            // been written out when the file is read.
            std::ofstream text(textPath, std::ios::binary);
            text << sentence << "\n";
            if (!text) return false;
        }
        // Appends to the engine's parameters instead of replacing them, so those already set
        // remain. It has to be evaluated after the voice has been chosen, hence the order of the
        // two -eval arguments.
        const std::string slower =
            "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" " + Speed() + "))))";
        return Tool::Run({program, "-F", std::to_string(rate), "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval",
                          slower, "-o", wavPath, textPath}) == 0;
    }
    case Kind::Flite:
        // A little slower than the voice's own pace: the listeners are four.
        return Tool::Run(
                   {program, "-voice", "slt", "--setf", "duration_stretch=1.15", "-t", sentence, "-o", wavPath}) == 0;
    case Kind::Espeak:
        return Tool::Run({program, "-v", "en-us", "-s", "135", "-p", "55", "-w", wavPath, sentence}) == 0;
    case Kind::None: break;
    }
    return false;
}

// On failure returns nothing and puts the reason in error. The scratch path is the stem of the
// temporary files (scratch.s0.wav, scratch.s0.txt, and so on), so calls running at the same time
// need different ones.
std::optional<Waveform> Narrator::Speak(const std::string& text, const std::string& scratch,
                                       std::string& error) const {
    if (!CanSpeak()) {
        error = "no voice";
        return std::nullopt;
    }
    const std::vector<std::string> sentences = Sentences(text);
    Waveform spoken({}, rate);
    std::error_code ignored;
    for (size_t i = 0; i < sentences.size(); ++i) {
        const std::string wav = scratch + ".s" + std::to_string(i) + ".wav";
        const std::string txt = scratch + ".s" + std::to_string(i) + ".txt";
        const bool ok = SpeakSentence(sentences[i], wav, txt);
        std::optional<Waveform> sentence;
        if (ok) sentence = Waveform::ReadWav(wav, error);
        // Both files are removed before any return, whether or not speaking worked. Only festival
        // writes the text file; removing one that does not exist is no error.
        fs::remove(wav, ignored);
        fs::remove(txt, ignored);
        // Names the sentence when the program failed. If it ran but its WAV could not be read, the
        // reason from ReadWav is kept.
        if (!ok) error = name + " could not speak \"" + sentences[i] + "\"";
        if (!sentence) return std::nullopt;
        // Pauses go between sentences only: three sentences get two, with none at the start or the
        // end.
        if (i > 0) spoken.AppendSilence(pauseSeconds);
        spoken.Append(*sentence);
    }
    // An empty or blank text has no sentences, skips the loop and ends here as an error.
    if (spoken.Samples().empty()) {
        error = name + " said nothing for \"" + text + "\"";
        return std::nullopt;
    }
    // Done once on the joined speech, not sentence by sentence.
    spoken.Level(rmsDb, peakDb);
    return spoken;
}

}  // namespace art
