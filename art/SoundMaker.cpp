/*
 * Fills a cache folder with MP3s named by a hash of their recipe, then copies them to the paths
 * the requests ask for. Make works out a key per request, lets several threads make each distinct
 * key once, and does the copying after they have joined. One entry goes from tones and speech to a
 * temporary WAV, through the encoder to a part file, and by a rename into the cache. The threads
 * share an atomic counter that hands out work, and one mutex guards the outcomes and the report.
 * Prune works from the same keys, so what it keeps depends on the voice and settings in force when
 * it runs.
 */
#include "art/SoundMaker.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <mutex>
#include <thread>

#include "art/Tool.h"

namespace art {

namespace fs = std::filesystem;

namespace {

// Raise when the way sounds are made changes, so old cache entries are not reused.
constexpr const char* pipelineVersion = "sounds-2";
// These go on lame's command line and also into each key, so editing one gives every sound a new
// cache entry even if pipelineVersion stays as it is. They ask for mono at 22.05 kHz and 56
// kbit/s.
const std::vector<std::string> encoderSettings = {"--quiet", "-m", "m", "--resample", "22.05", "-b", "56"};

bool SameFileContent(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // A missing b counts as different, and unequal sizes settle the question without reading
    // either file.
    if (!fs::exists(b, error) || fs::file_size(a, error) != fs::file_size(b, error)) return false;
    std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
    std::istreambuf_iterator<char> end;
    return std::equal(std::istreambuf_iterator<char>(left), end, std::istreambuf_iterator<char>(right), end);
}

// Copies the cached MP3 to its place, leaving an identical file untouched.
bool PlaceCopy(const fs::path& cached, const fs::path& target) {
    std::error_code error;
    // A failure here is not tested on its own: the copy below then fails too and gives the false
    // result.
    fs::create_directories(target.parent_path(), error);
    if (SameFileContent(cached, target)) return true;
    // The part file lies in the target's own folder, so the rename stays on one file system and
    // swaps the file in as one step. A program reading the target meets the old MP3 or the new
    // one, not half of it.
    fs::path part = target;
    part += ".part";
    fs::copy_file(cached, part, fs::copy_options::overwrite_existing, error);
    if (error) return false;
    fs::rename(part, target, error);
    return !error;
}

bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

// The encoder is looked up once, here. If it is not found the path stays empty, which is what
// CanEncode tests.
SoundMaker::SoundMaker(std::string cacheFolder)
    : cacheFolder(std::move(cacheFolder)), narrator(Narrator::Found()), encoder(Tool::Find("lame")) {}

SoundMaker::SoundMaker(std::string cacheFolder, std::string voiceProgram, std::string encoderProgram)
    : cacheFolder(std::move(cacheFolder)), narrator(std::move(voiceProgram)), encoder(std::move(encoderProgram)) {}

std::string SoundMaker::Hash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    // The bytes must be taken as unsigned: a signed char above 127 would set the upper bits in the
    // xor and give other keys on other platforms. Empty text gives the starting value unchanged.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the closing zero. The padding to full width matters because Prune knows
    // cache files by the length of their names.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The path is left out on purpose of sharing: two requests with equal text and tones get one key
// and one MP3. The voice counts only where there is text, so a new voice leaves pure tone sounds
// cached. A chime made without its words for want of a voice is keyed under an empty voice name,
// so it is not taken for the full one later.
std::string SoundMaker::KeyOf(const SoundRequest& request) const {
    std::string recipe = std::string(pipelineVersion) + "|";
    for (const std::string& setting : encoderSettings) recipe += setting + " ";
    if (request.tones) recipe += "|" + request.tones->Describe();
    if (!request.text.empty()) recipe += "|voice " + VoiceName() + "|" + request.text;
    return Hash(recipe);
}

// Gives nothing only when speaking fails, and then failure is set. Text alone keeps the voice's
// own sample rate, while words after a chime are brought to the chime's rate by MixIn.
std::optional<Waveform> SoundMaker::Compose(const SoundRequest& request, const std::string& scratch,
                                            std::string& failure) const {
    Waveform sound({}, Narrator::rate);
    if (request.tones) sound = request.tones->Sound();
    // Without a voice a chime with words is still a chime.
    if (request.text.empty() || !narrator.CanSpeak()) return sound;
    std::string error;
    std::optional<Waveform> spoken = narrator.Speak(request.text, scratch, error);
    if (!spoken) {
        failure = request.path + ": " + error;
        return std::nullopt;
    }
    if (!request.tones) return spoken;
    // The words start where the last tone ends, not where the samples end, so they overlap the
    // short tail Sound adds. Tones ending at 600 ms put the speech at 0.6 s, although the chime's
    // samples run to about 0.65 s.
    sound.MixIn(*spoken, request.tones->LengthMs() / 1000.0);
    return sound;
}

bool SoundMaker::Encode(const std::string& wavPath, const std::string& mp3Path) const {
    std::vector<std::string> argv = {encoder};
    argv.insert(argv.end(), encoderSettings.begin(), encoderSettings.end());
    argv.push_back(wavPath);
    argv.push_back(mp3Path);
    return Tool::Run(argv) == 0;
}

// Runs on several threads at once. All its file names come from the key, so calls with different
// keys do not touch each other's files. The failure text must come in empty, as it also serves as
// the success flag.
SoundMaker::Outcome SoundMaker::EnsureCached(const SoundRequest& request, const std::string& key,
                                             std::string& failure) const {
    fs::path cached = fs::path(cacheFolder) / (key + ".mp3");
    std::error_code error;
    // Tested before the tools, so a filled cache still serves a machine that has neither lame nor
    // a voice.
    if (fs::exists(cached, error)) return Outcome::Reused;
    const bool speechOnly = !request.tones;
    // Only speech without tones is skipped for want of a voice; a chime with words goes on, and
    // Compose returns its tones.
    if (!CanEncode() || (speechOnly && !narrator.CanSpeak())) return Outcome::Skipped;

    // Part files first, renamed into place: a stopped build never leaves a half MP3 in the cache.
    fs::path wav = fs::path(cacheFolder) / (key + ".part.wav");
    fs::path part = fs::path(cacheFolder) / (key + ".part.mp3");
    std::optional<Waveform> sound = Compose(request, (fs::path(cacheFolder) / (key + ".part")).string(), failure);
    if (sound && !WriteBytes(wav, sound->Wav()))
        failure = request.path + ": cannot write " + wav.string();
    else if (sound && !Encode(wav.string(), part.string()))
        failure = request.path + ": lame could not encode the sound";
    fs::remove(wav, error);
    if (failure.empty()) {
        fs::rename(part, cached, error);
        if (error) failure = request.path + ": cannot store the sound in " + cacheFolder;
    }
    // After a success the rename has already taken this file away and nothing is removed. After a
    // failure it clears whatever the encoder left behind.
    fs::remove(part, error);
    return failure.empty() ? Outcome::Made : Outcome::Failed;
}

SoundReport SoundMaker::Make(const std::vector<SoundRequest>& requests, const std::string& outFolder,
                             int threads) const {
    SoundReport report;
    std::error_code error;
    fs::create_directories(cacheFolder, error);
    if (!CanEncode())
        report.notes.push_back("sounds: lame was not found, so no MP3 is made and the course runs silent "
                               "(apt-get install lame festival festvox-us-slt-hts)");
    else if (!narrator.CanSpeak())
        report.notes.push_back("sounds: no offline voice (festival with festvox-us-slt-hts, flite or espeak-ng) was "
                               "found, so narration is left out (apt-get install festival festvox-us-slt-hts)");

    // Each distinct sound is made once, however many paths share it.
    std::vector<std::string> keys;
    // The emplace below keeps the first index of a key. Requests 0, 1, 2 with keys a, b, a give a
    // to 0 and b to 1, so two sounds are made and request 2 is later copied from the MP3 of
    // request 0.
    std::map<std::string, size_t> firstOfKey;
    for (size_t i = 0; i < requests.size(); ++i) {
        keys.push_back(KeyOf(requests[i]));
        firstOfKey.emplace(keys.back(), i);
    }
    std::vector<size_t> distinct;
    for (const auto& entry : firstOfKey) distinct.push_back(entry.second);
    // Sized by request, but the threads write only the entries of first requests. Any other
    // request has to look up its outcome through firstOfKey.
    std::vector<Outcome> outcomes(requests.size(), Outcome::Reused);

    std::atomic<size_t> next{0};
    std::mutex guard;
    auto work = [&] {
        // The atomic step gives each index to exactly one thread, and a thread ends when its
        // number is past the list.
        for (size_t n; (n = next++) < distinct.size();) {
            size_t i = distinct[n];
            std::string failure;
            Outcome outcome = EnsureCached(requests[i], keys[i], failure);
            // Taken only after the slow work, so threads wait for each other just for the
            // bookkeeping.
            std::lock_guard lock(guard);
            outcomes[i] = outcome;
            if (outcome == Outcome::Made) ++report.made;
            if (outcome == Outcome::Failed) report.failures.push_back(failure);
        }
    };
    // The calling thread works too, so one fewer is started: 8 threads asked for and 3 distinct
    // sounds give a count of 3 and two new threads. The lower bound of 1 covers an empty list and
    // a thread number of zero or less.
    int count = std::max(1, std::min<int>(threads, static_cast<int>(distinct.size())));
    std::vector<std::thread> workers;
    for (int i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    // The workers have joined, so no lock is needed from here on. A new sound was counted as made
    // by its thread; further paths that share it count as reused.
    for (size_t i = 0; i < requests.size(); ++i) {
        Outcome outcome = outcomes[firstOfKey[keys[i]]];
        if (outcome == Outcome::Skipped) ++report.skipped;
        if (outcome == Outcome::Skipped || outcome == Outcome::Failed) continue;
        fs::path cached = fs::path(cacheFolder) / (keys[i] + ".mp3");
        if (!PlaceCopy(cached, fs::path(outFolder) / requests[i].path))
            report.failures.push_back(requests[i].path + ": cannot write the file");
        else if (outcome == Outcome::Reused || i != firstOfKey[keys[i]])
            ++report.reused;
    }
    return report;
}

int SoundMaker::Prune(const std::vector<SoundRequest>& requests) const {
    std::set<std::string> wanted;
    for (const SoundRequest& request : requests) wanted.insert(KeyOf(request) + ".mp3");
    std::error_code error;
    if (!fs::is_directory(cacheFolder, error)) return 0;
    // Collected first and removed afterwards, because deleting files while the folder is being
    // listed leaves it open which entries the listing still shows.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(cacheFolder, error)) {
        // Part files are longer than 20 characters, such as 25 for a key with ".part.mp3", so they
        // are not matched.
        std::string name = entry.path().filename().string();
        // Only the cache's own files: 16 hex digits and ".mp3".
        bool ours = name.size() == 20 && name.ends_with(".mp3") &&
                    name.find_first_not_of("0123456789abcdef") == 16;
        if (ours && !wanted.count(name)) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove(path, error);
    return static_cast<int>(stale.size());
}

}  // namespace art
