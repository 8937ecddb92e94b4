// The narration between the voice and the encoder: sentences spoken one at
// a time and joined with a pause, every file brought to one loudness under
// a ceiling, WAV files read safely, and the chime-then-words feedback sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include <unistd.h>

#include "art/Narrator.h"
#include "art/SoundMaker.h"
#include "art/Tool.h"
#include "art/Waveform.h"
#include "platform/Mp3Duration.h"

namespace {

namespace fs = std::filesystem;
using art::Narrator;
using art::Waveform;

// Follows narration from raw samples to a finished MP3. The Waveform tests build their input with
// Sine, a 220 Hz tone of known level and length, so they need no voice. The Narrator tests cover
// splitting a text and naming a voice, and the tests on NarrationOnDisk run the real programs in a
// scratch folder. Those skip what they cannot do when the voice or lame is not found, so a run
// without these tools says little about speech.
Waveform Sine(double seconds, double amplitude, int rate = 22050) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 220 * i / rate));
    return Waveform(std::move(samples), rate);
}

TEST(WaveformTest, LevelReachesTheLoudnessAndKeepsEveryPeakUnderTheCeiling) {
    struct Case {
        const char* what;
        Waveform sound;
    };
    Waveform quietWithClick = Sine(2, 0.02);
    std::vector<float> clicked = quietWithClick.Samples();
    // The tone's loudness is near -37 dB, so reaching -21 takes a gain of about 6. The click would
    // then stand above 5, far over full scale, unless it is held down apart from the rest.
    clicked[20000] = 0.9f;  // a click far above the rest: the limiter's job
    Waveform speechLike = Sine(1, 0.3);
    speechLike.AppendSilence(1);  // pauses count in the loudness
    // Over the three seconds the mean square is (0.045 + 0 + 0.00125) / 3, about 0.0154 or -18 dB,
    // so this sound has to be turned down while the quiet tones are turned up.
    speechLike.Append(Sine(1, 0.05));
    const Case cases[] = {
        {"a quiet tone", Sine(1, 0.01)},
        {"a loud tone", Sine(1, 0.99)},
        {"a quiet tone with one click", Waveform(clicked, 22050)},
        {"loud, silent and soft parts", speechLike},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level changes the sound in place, so it works on a copy; the case keeps the original for
        // the length check below.
        Waveform sound = c.sound;
        sound.Level(Narrator::rmsDb, Narrator::peakDb);
        // The targets are written out as numbers, so a change to Narrator's loudness or ceiling
        // shows up here.
        EXPECT_NEAR(sound.RmsDb(), -21, 0.3);
        EXPECT_LE(sound.PeakDb(), -1 + 1e-6);
        EXPECT_EQ(sound.Samples().size(), c.sound.Samples().size());
    }
    Waveform silence({}, 22050);
    silence.AppendSilence(0.5);
    // Silence has no level to scale from, and no gain can bring it to -21 dB. A peak of minus
    // infinity afterwards means that every sample is still zero.
    silence.Level(-21, -1);
    EXPECT_EQ(silence.PeakDb(), -std::numeric_limits<double>::infinity()) << "silence stays silent";
}

TEST(WaveformTest, JoinsAtOneRateAndRoundTripsThroughWav) {
    Waveform joined = Sine(0.5, 0.5, 16000);  // flite's rate
    // The sound appended takes on the rate of the one it joins. Without conversion its 11025
    // samples would last 11025 / 16000 = 0.69 s and the whole 1.19 s instead of 1.
    joined.Append(Sine(0.5, 0.5, 22050));
    EXPECT_EQ(joined.Rate(), 16000);
    EXPECT_NEAR(joined.Seconds(), 1.0, 0.01);
    Waveform resampled = joined.Resampled(22050);
    EXPECT_NEAR(resampled.Seconds(), 1.0, 0.01);

    Waveform chime = Sine(0.5, 0.2);
    // The words start at 0.25 s and last 1 s, so they end at 1.25 s, well past the chime's own 0.5
    // s; mixing has to lengthen the sound and not cut the words off.
    chime.MixIn(Sine(1, 0.2), 0.25);
    EXPECT_NEAR(chime.Seconds(), 1.25, 0.001) << "the words go on after the chime";

    std::string error;
    auto back = Waveform::FromWav(resampled.Wav(), "joined.wav", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Rate(), 22050);
    ASSERT_EQ(back->Samples().size(), resampled.Samples().size());
    // A WAV sample is stored in 16 bits, in steps of about 1/32768, so the tolerance allows for
    // roughly two steps of rounding.
    EXPECT_NEAR(back->Samples()[1000], resampled.Samples()[1000], 1.0 / 16000);
}

TEST(WaveformTest, ABrokenWavIsAnErrorNamingTheFileAndThePlace) {
    const std::vector<std::uint8_t> good = Sine(0.1, 0.5).Wav();
    // The good file has a header of 44 bytes and 2205 samples of two bytes. Cutting at 12 leaves
    // only the RIFF header, cutting at 24 leaves 4 bytes of the format chunk's body, and cutting 7
    // off the end leaves 4403 data bytes, which is 2201 whole samples and an odd byte.
    auto cut = [&](size_t length) { return std::vector<std::uint8_t>(good.begin(), good.begin() + length); };
    std::vector<std::uint8_t> notPcm = good;
    // Byte 20 is the low byte of the format code: 12 bytes of RIFF header and 8 of chunk header
    // come before it.
    notPcm[20] = 3;  // IEEE float
    std::vector<std::uint8_t> hugeData = good;
    // Bytes 40 to 43 hold the data chunk's length. All ones claim about 4 GB, so the reader has to
    // stop at the bytes it really has.
    hugeData[40] = hugeData[41] = hugeData[42] = hugeData[43] = 0xFF;  // a streaming writer's open size
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;  // "" when it reads
    };
    const Case cases[] = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"a header only", cut(12), "no format chunk"},
        {"a short format chunk", cut(24), "format chunk is too short"},
        {"not PCM", notPcm, "not PCM"},
        {"an open data size", hugeData, ""},
        {"cut in the data", cut(good.size() - 7), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto sound = Waveform::FromWav(c.bytes, "voice.wav", error);
        if (*c.says) {
            EXPECT_FALSE(sound);
            EXPECT_NE(error.find("voice.wav: "), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            EXPECT_NE(error.find("at byte"), std::string::npos) << error;
        } else {
            ASSERT_TRUE(sound) << error;
            // An upper bound is enough for both readable cases: whatever length the header claims,
            // there can be no more samples than the good file had bytes for.
            EXPECT_LE(sound->Samples().size(), (good.size() - 44) / 2);
        }
    }
}

TEST(NarratorTest, SplitsATextIntoSentencesWithTheirMarks) {
    struct Case {
        const char* text;
        std::vector<std::string> sentences;
    };
    // A mark ends a sentence when a space or the end follows, so "1.50" stays whole. A run such as
    // "!!" or "..." stays with its sentence, a colon does not split, and a text of spaces alone
    // gives an empty list.
    const Case cases[] = {
        {"Put each picture on its shadow. Then tap the green tick.",
         {"Put each picture on its shadow.", "Then tap the green tick."}},
        {"Hello! Lesson 1: Sort into Groups. Let's play?", {"Hello!", "Lesson 1: Sort into Groups.", "Let's play?"}},
        {"Wow!! Look...  there", {"Wow!!", "Look...", "there"}},
        {"One sentence without a mark", {"One sentence without a mark"}},
        {"It costs 1.50 today.", {"It costs 1.50 today."}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Narrator::Sentences(c.text), c.sentences) << c.text;
}

TEST(NarratorTest, VoicesAreKnownByTheirProgramAndFestivalNamesItsPace) {
    // The voice is told by the program's own name, whether it comes with a folder or, as flite
    // does here, without one.
    EXPECT_EQ(Narrator("/usr/bin/text2wave").Name(), "festival slt-hts r0.85");
    EXPECT_EQ(Narrator("flite").Name(), "flite slt");
    EXPECT_EQ(Narrator("/usr/bin/espeak-ng").Name(), "espeak-ng en-us");
    EXPECT_FALSE(Narrator("").CanSpeak());
    std::string error;
    EXPECT_FALSE(Narrator("").Speak("Hello.", "/tmp/x", error));
}

class NarrationOnDisk : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("pinwheel-narration-test-" + std::to_string(getpid()));
        // Clears what an earlier run that ended early may have left under the same process id.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// Two sentences with the real voice: a clear pause between them, one
// loudness, and the voice's scratch files gone afterwards.
TEST_F(NarrationOnDisk, TheVoiceSpeaksEachSentenceAndPausesBetween) {
    Narrator narrator = Narrator::Found();
    if (!narrator.CanSpeak()) GTEST_SKIP() << "no voice installed";
    std::string error;
    auto one = narrator.Speak("Tap the bear.", (root / "one").string(), error);
    ASSERT_TRUE(one) << error;
    auto two = narrator.Speak("Tap the bear. Tap the bear.", (root / "two").string(), error);
    ASSERT_TRUE(two) << error;
    // The second text is the first one said twice, so its length is twice the single one plus
    // exactly one pause. A pause after the last sentence as well would fail here.
    EXPECT_NEAR(two->Seconds(), 2 * one->Seconds() + Narrator::pauseSeconds, 0.05);
    for (const Waveform& sound : {*one, *two}) {
        EXPECT_NEAR(sound.RmsDb(), Narrator::rmsDb, 0.3);
        EXPECT_LE(sound.PeakDb(), Narrator::peakDb + 1e-6);
    }
    // The pause: the middle 0.3 s of the two-sentence sound is silent.
    const auto& samples = two->Samples();
    // Both halves are the same sentence, so the pause lies at the centre. Looking 0.14 s to each
    // side stays just inside it.
    const auto middle = samples.size() / 2, half = static_cast<size_t>(0.14 * two->Rate());
    float loudest = 0;
    for (size_t i = middle - half; i < middle + half; ++i) loudest = std::max(loudest, std::fabs(samples[i]));
    EXPECT_LT(loudest, 0.02);
    EXPECT_TRUE(fs::is_empty(root)) << "the voice's own files are removed";
}

TEST_F(NarrationOnDisk, AFeedbackSoundIsTheChimeThenTheWordsAndStaysAChimeWithoutAVoice) {
    std::string lame = art::Tool::Find("lame");
    if (lame.empty()) GTEST_SKIP() << "needs lame";
    art::ToneSynth chime;
    chime.Add({0, 500, 660, 0, 0.4});
    const art::SoundRequest cheer{"cheer.mp3", "Well done!", chime};
    const art::SoundRequest chimeOnly{"cheer.mp3", "", chime};

    // This maker has the encoder but no voice, so the first half of the test needs only lame and
    // still runs where no voice is installed.
    art::SoundMaker silent((root / "silent").string(), "", lame);
    EXPECT_NE(silent.KeyOf(cheer), silent.KeyOf(chimeOnly)) << "the words are part of the key";
    auto report = silent.Make({cheer}, (root / "silent-out").string(), 1);
    EXPECT_EQ(report.made, 1) << "without a voice the chime is still made";
    auto chimeMs = platform::Mp3FileDurationMs((root / "silent-out" / "cheer.mp3").string());
    ASSERT_TRUE(chimeMs);

    art::SoundMaker maker((root / "voiced").string());
    if (maker.VoiceName().empty()) GTEST_SKIP() << "no voice installed";
    EXPECT_NE(maker.KeyOf(cheer), silent.KeyOf(cheer)) << "the voice is part of the key";
    report = maker.Make({cheer}, (root / "voiced-out").string(), 1);
    ASSERT_TRUE(report.failures.empty()) << report.failures.front();
    auto spokenMs = platform::Mp3FileDurationMs((root / "voiced-out" / "cheer.mp3").string());
    ASSERT_TRUE(spokenMs);
    // The margin of half a second shows that the words make the sound longer and are not just laid
    // over the chime.
    EXPECT_GT(*spokenMs, *chimeMs + 500) << "the words follow the chime";
}

}  // namespace
