/*
 * Checks how long an MP3 is taken to last and how PlayerAudio uses that length to end sounds on a
 * clock it is given. Two of the tests write real tones into scratch folders with lame and are
 * skipped where it is missing; the refusal test needs no encoder. The stage's clock moves when the
 * test advances it, so the end of a sound falls at a known place among the recorded lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SoundFiles.h"
#include "platform/Mp3Duration.h"
#include "platform/PlayerAudio.h"
#include "platform/Stage.h"

using namespace platform;

namespace {
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(Mp3Duration, ComesFromTheFramesAndIgnoresTagsAndNoise) {
    if (!soundfiles::HaveLame()) GTEST_SKIP() << "lame is not installed";
    soundfiles::ScratchFolder folder{"mp3duration"};
    for (double ms : {400.0, 1500.0}) {
        const auto file = folder / ("tone" + std::to_string(int(ms)) + ".mp3");
        ASSERT_TRUE(soundfiles::WriteToneMp3(file, ms));
        const auto duration = Mp3FileDurationMs(file.string());
        ASSERT_TRUE(duration) << ms;
        // The encoder adds a frame or two of delay and padding.
        EXPECT_NEAR(*duration, ms, 100) << ms;

        // An ID3v2 tag full of sync-like bytes in front changes nothing.
        std::vector<std::uint8_t> tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 64};
        // The tag's header ends in the length 64, so 64 bytes must follow it for the sound to
        // start where the tag says. Taken for frames, the FF FB pairs could change the duration.
        for (int i = 0; i < 64; ++i) tagged.push_back(i % 2 ? 0xFB : 0xFF);
        const auto audio = ReadAll(file);
        tagged.insert(tagged.end(), audio.begin(), audio.end());
        EXPECT_EQ(Mp3DurationMs(tagged), duration) << ms;
    }
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each must give no duration at all, not zero: the cut tag, for one, announces a long body and
    // then ends.
    const Case notMp3[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"a lone header-like word", {0xFF, 0xFB, 0x90, 0x00, 1, 2, 3}},
        {"a cut tag", {'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F}},
    };
    for (const Case& c : notMp3) EXPECT_FALSE(Mp3DurationMs(c.bytes)) << c.what;
    EXPECT_FALSE(Mp3FileDurationMs((folder / "missing.mp3").string()));
}

TEST(PlayerAudio, ASoundEndsByItselfWhenTheVirtualClockPassesItsLength) {
    if (!soundfiles::HaveLame()) GTEST_SKIP() << "lame is not installed";
    soundfiles::ScratchFolder folder{"playeraudio"};
    std::filesystem::create_directories(folder / "Sounds");
    ASSERT_TRUE(soundfiles::WriteToneMp3(folder / "Sounds/tone.mp3", 500));
    Stage stage;
    stage.SetAudioBackend(std::make_unique<PlayerAudio>(folder.path.string(), [&] { return stage.Now(); }));
    std::vector<std::string> heard;
    stage.GetAudio().SetObserver([&](const std::string& line) { heard.push_back(line); });

    int completions = 0;
    auto first = stage.GetAudio().Play("Sounds/tone.mp3");
    first->OnComplete([&] { ++completions; });
    stage.Advance(300);
    auto second = stage.GetAudio().Play("Sounds/tone.mp3");
    // The second sound starts at 300 and is stopped at once, so its stop is heard before the first
    // one's end. The first is checked at 300 + 200 = 500, where padding still keeps it going, and
    // again at 700.
    second->Stop();
    stage.Advance(200);
    EXPECT_TRUE(first->IsPlaying()) << "still within the sound and its encoder padding";
    stage.Advance(200);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"play Sounds/tone.mp3", "play Sounds/tone.mp3", "stop Sounds/tone.mp3",
                                               "end Sounds/tone.mp3"}));
}

TEST(PlayerAudio, RefusesWhatTheDeviceCouldNotPlay) {
    soundfiles::ScratchFolder folder{"playeraudio-refuse"};
    std::ofstream(folder / "text.mp3") << "not a sound";
    PlayerAudio audio(folder.path.string(), [] { return 0.0; });
    std::string error;
    // An id of 0 means the sound was refused, with the reason in error; no refusal may leave a
    // sound counted as running.
    EXPECT_EQ(audio.Start("missing.mp3", &error), 0u);
    EXPECT_EQ(error, "no such file");
    std::filesystem::create_directory(folder / "folder.mp3");
    EXPECT_EQ(audio.Start("folder.mp3", &error), 0u);
    EXPECT_EQ(error, "not a file");
    EXPECT_EQ(audio.Start("text.mp3", &error), 0u);
    EXPECT_NE(error.find("cannot be decoded"), std::string::npos) << error;
    EXPECT_EQ(audio.RunningCount(), 0);
}
