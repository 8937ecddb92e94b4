/*
 * Plays real MP3 tones through SdlAudio on SDL's dummy driver and checks when sounds end, what the
 * cache holds and when the device is open. A start that works gives a voice other than 0; once
 * that sound has played out, TakeFinished hands the voice back a single time. Some tests poll the
 * backend directly, others give it to a Stage whose ticks do the polling. The sound runs in real
 * time on another thread, so the tests wait with generous margins. The driver is chosen by an
 * environment variable shared by the whole process, so it is set before a device opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "SoundFiles.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "platform/desktop/SdlAudio.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// Base for the tests that need real MP3 files. Tests that do without them use plain TEST, so they
// also run where lame is missing, and set the driver themselves.
class SdlAudioTest : public ::testing::Test {
protected:
    // The dummy device mixes in real time without a sound card.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // A skip in SetUp keeps the test body from running at all, so the tests need no check of their
    // own.
    void SetUp() override {
        if (!soundfiles::HaveLame()) GTEST_SKIP() << "lame is not installed; no MP3 to play";
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void MakeTone(const std::string& name, double ms) {
        ASSERT_TRUE(soundfiles::WriteToneMp3(folder / name, ms)) << "lame did not encode " << name;
    }

    // Collects end reports until `count` have come or the time is up.
    static std::vector<AudioBackend::Voice> WaitForEnds(SdlAudio& audio, std::size_t count, int ms = 5000) {
        std::vector<AudioBackend::Voice> ended;
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        // Whatever has come by the deadline is returned, so callers must check the size. It can
        // also exceed the count, since each batch is taken whole.
        while (ended.size() < count && Clock::now() < until) {
            for (auto voice : audio.TakeFinished()) ended.push_back(voice);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return ended;
    }

    // The test framework builds a new fixture for each test, so each one starts with an empty
    // folder.
    soundfiles::ScratchFolder folder{"sdlaudio"};
};

}  // namespace

TEST_F(SdlAudioTest, AnMp3PlaysOnTheDummyDeviceAndItsEndReachesTheStageOnATick) {
    MakeTone("tone.mp3", 300);
    Stage stage;
    stage.SetAudioBackend(std::make_unique<SdlAudio>(folder.path.string()));
    // The stage owns the backend from here on; the reference is kept to look at what the stage
    // does with it.
    auto& backend = static_cast<SdlAudio&>(stage.GetAudio().Backend());
    EXPECT_FALSE(backend.IsOpen()) << "the device opens for the first sound, not before";

    bool ended = false;
    long endTick = 0;
    const auto started = Clock::now();
    auto channel = stage.GetAudio().Play("tone.mp3");
    ASSERT_TRUE(channel->IsPlaying());
    EXPECT_TRUE(backend.IsOpen());
    // Registering after the sound has started is early enough: the end is handed on by a tick, and
    // none runs before the loop below.
    channel->OnComplete([&] {
        ended = true;
        endTick = stage.TickCount();
    });
    // The time limit turns a lost end notice into a failure and not an endless loop.
    while (!ended && Clock::now() - started < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stage.Tick();
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    ASSERT_TRUE(ended) << "no end notice within 5 s";
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_GT(endTick, 0);
    // Played, not dropped: the tone lasts 300 ms.
    EXPECT_GE(took, 200);
    // The stage's tick already took the end from the backend, so asking again must give nothing.
    EXPECT_TRUE(backend.TakeFinished().empty()) << "one end, reported once";
}

TEST_F(SdlAudioTest, OverlappingSoundsEachEndOnTheirOwnChannelAndAStoppedOneReportsNoEnd) {
    MakeTone("short.mp3", 150);
    MakeTone("long.mp3", 3000);
    SdlAudio audio(folder.path.string());
    std::string error;
    const auto longVoice = audio.Start("long.mp3", &error);
    ASSERT_NE(longVoice, 0u) << error;
    std::vector<AudioBackend::Voice> shorts;
    // The twenty short tones start while the long one plays, so 21 sounds need a channel at once,
    // more than the 8 SDL_mixer sets up by default.
    for (int i = 0; i < 20; ++i) {
        shorts.push_back(audio.Start("short.mp3", &error));
        ASSERT_NE(shorts.back(), 0u) << error;
    }
    EXPECT_GE(audio.Channels(), 21) << "more channels when all are busy";
    EXPECT_EQ(audio.CachedChunks(), 2) << "one decoded chunk per file";
    // SDL_mixer's finished callback fires for a halted channel as well as for one that played out.
    // The stop must therefore not come back as an end.
    audio.Stop(longVoice);

    auto ended = WaitForEnds(audio, shorts.size());
    // Tones of equal length may end in any order. The started voices are compared unsorted, which
    // relies on voice numbers rising with each start.
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, shorts);
    // Leaves time for a late or doubled notice to show up before checking that there is none.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(audio.TakeFinished().empty());
    audio.Stop(longVoice);  // a second stop changes nothing
}

TEST(SdlAudio, MissingOrBrokenFilesPlayNothingAndSayWhy) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    soundfiles::ScratchFolder folder{"sdlaudio-broken"};
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything tries to load it.
    std::ofstream(folder / "broken.mp3") << "this is no sound";
    std::ofstream(folder / "empty.mp3");
    std::filesystem::create_directory(folder / "folder.mp3");
    SdlAudio audio(folder.path.string());
    // Opening the device first makes sure that the failures below come from the files and not from
    // the device.
    ASSERT_TRUE(audio.Open());
    struct Case {
        const char* path;
        const char* reason;
    };
    for (const Case& c : {Case{"missing.mp3", "no such file"}, Case{"broken.mp3", "cannot be decoded"},
                          Case{"empty.mp3", "cannot be decoded"}, Case{"", "no such file"},
                          Case{"folder.mp3", "not a file"}}) {
        std::string error;
        EXPECT_EQ(audio.Start(c.path, &error), 0u) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
    // A file that failed leaves nothing in the cache, not even an empty entry.
    EXPECT_EQ(audio.CachedChunks(), 0);

    // Through the stage's audio the child hears nothing; the developer reads why.
    Stage stage;
    stage.SetAudioBackend(std::make_unique<SdlAudio>(folder.path.string()));
    DebugCapture debug;
    // A channel comes back even when the sound cannot start; it just is not playing, so callers
    // need no null check.
    auto channel = stage.GetAudio().Play("missing.mp3");
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_TRUE(debug.Contains("sound missing.mp3: no such file"));
}

TEST_F(SdlAudioTest, TheCacheKeepsPlayingChunksAndDropsTheRestBeyondItsLimit) {
    MakeTone("a.mp3", 120);
    MakeTone("b.mp3", 120);
    // With a limit of one byte any decoded chunk is too much, so what stays in the cache stays
    // only because it is playing.
    SdlAudio audio(folder.path.string(), /*cacheBytes=*/1);
    std::string error;
    const auto a = audio.Start("a.mp3", &error);
    const auto b = audio.Start("b.mp3", &error);
    ASSERT_NE(a, 0u) << error;
    ASSERT_NE(b, 0u) << error;
    EXPECT_EQ(audio.CachedChunks(), 2) << "both are playing";
    EXPECT_EQ(WaitForEnds(audio, 2).size(), 2u);
    // No further start or rest was needed: the chunks are already gone once the ends have been
    // taken.
    EXPECT_EQ(audio.CachedChunks(), 0);
    EXPECT_EQ(audio.CachedBytes(), 0u);
    // Loaded again when asked again.
    EXPECT_NE(audio.Start("a.mp3", &error), 0u) << error;
}

TEST(SdlAudio, VolumeAndMuteScaleEverySoundAndMuteKeepsTheVolume) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    // A negative volume only asks SDL_mixer for the current value and changes nothing.
    auto master = [] { return Mix_MasterVolume(-1); };
    EXPECT_EQ(master(), MIX_MAX_VOLUME) << "as recorded by default";
    struct Case {
        double asked, kept;
        int mixer;
    };
    // Values outside 0 to 1 are pulled to the nearer end: -3 becomes 0 and 7 becomes 1. The last
    // case depends on the order, as an ignored value keeps the 1 left by the case before it.
    const Case cases[] = {
        {0.5, 0.5, MIX_MAX_VOLUME / 2}, {0, 0, 0}, {1, 1, MIX_MAX_VOLUME}, {-3, 0, 0}, {7, 1, MIX_MAX_VOLUME},
        {std::nan(""), 1, MIX_MAX_VOLUME},  // not a number: ignored
    };
    for (const Case& c : cases) {
        audio.SetVolume(c.asked);
        EXPECT_EQ(audio.Volume(), c.kept) << c.asked;
        // One unit of tolerance allows for rounding to the mixer's whole steps.
        EXPECT_NEAR(master(), c.mixer, 1) << c.asked;
    }
    audio.SetVolume(0.25);
    audio.SetMuted(true);
    EXPECT_EQ(master(), 0);
    EXPECT_TRUE(audio.IsMuted());
    audio.SetVolume(0.75);  // changed while muted: still silent
    EXPECT_EQ(master(), 0);
    // Must bring back the 0.75 set while muted, not the 0.25 from before the mute.
    audio.SetMuted(false);
    EXPECT_NEAR(master(), 0.75 * MIX_MAX_VOLUME, 1);

    // Set while the device was closed, kept through each opening.
    audio.SetQuietMs(0);
    // With a quiet time of 0 the device closes at the first Rest. The second round shows that the
    // volume is applied at each opening and not just at the first.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(audio.Open());
        EXPECT_NEAR(master(), 0.75 * MIX_MAX_VOLUME, 1) << opening;
        EXPECT_FALSE(audio.Rest());
        EXPECT_FALSE(audio.IsOpen());
    }
}

// An open device keeps SDL's audio thread mixing silence, so it is open
// only around sounds. Closing must lose no sound and no end notice.
TEST_F(SdlAudioTest, TheDeviceOpensForASoundAndClosesOnceQuietWithoutLosingAnEnd) {
    MakeTone("tone.mp3", 150);
    SdlAudio audio(folder.path.string());
    audio.SetQuietMs(200);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_FALSE(audio.Rest()) << "nothing to wait for before the first sound";

    std::string error;
    // The second round proves that a closed device opens again and that the dropped chunk is
    // decoded anew.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto voice = audio.Start("tone.mp3", &error);
        ASSERT_NE(voice, 0u) << error;
        EXPECT_TRUE(audio.IsOpen());
        // Played out, but its end not yet taken: the device stays, the end too.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        // The 600 ms slept are more than the tone's 150 and the quiet time's 200 together, so only
        // the end not yet taken can be holding the device open.
        EXPECT_TRUE(audio.Rest());
        EXPECT_TRUE(audio.IsOpen());
        EXPECT_EQ(audio.TakeFinished(), std::vector<AudioBackend::Voice>{voice});

        // Quiet from now on: it asks to be called back within the quiet time
        // and then closes, dropping the decoded chunk with it.
        const auto due = audio.Rest();
        // A value means "call again in so many milliseconds"; an empty result means there is
        // nothing left to wait for.
        ASSERT_TRUE(due);
        EXPECT_GT(*due, 0);
        EXPECT_LE(*due, 200);
        EXPECT_EQ(audio.CachedChunks(), 1);
        // The extra 20 ms put the next call clearly past the due time.
        std::this_thread::sleep_for(std::chrono::milliseconds(*due + 20));
        EXPECT_FALSE(audio.Rest());
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_EQ(audio.CachedChunks(), 0);
        EXPECT_EQ(audio.CachedBytes(), 0u);
    }
}

TEST_F(SdlAudioTest, WhileFramesRunTheDeviceClosesWhenQuietAndTheNextSoundStillEndsOnATick) {
    MakeTone("tone.mp3", 100);
    MakeTone("long.mp3", 2000);
    Stage stage;
    stage.SetAudioBackend(std::make_unique<SdlAudio>(folder.path.string()));
    auto& backend = static_cast<SdlAudio&>(stage.GetAudio().Backend());
    backend.SetQuietMs(50);
    // Ticks the stage in real time and never calls Rest itself, so any closing seen here was
    // brought about by the ticks.
    auto runTicksFor = [&](int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            stage.Tick();
        }
    };
    // A stopped sound leaves nothing playing: quiet from the stop on.
    auto stopped = stage.GetAudio().Play("long.mp3");
    ASSERT_TRUE(stopped->IsPlaying());
    stopped->Stop();
    // 200 ms is well past the quiet time of 50 but far short of the tone's 2000, so the device can
    // close only if the stop counted as the start of the quiet.
    runTicksFor(200);
    EXPECT_FALSE(backend.IsOpen()) << "closed on a tick once quiet";

    int ends = 0;
    auto channel = stage.GetAudio().Play("tone.mp3");
    ASSERT_TRUE(channel->IsPlaying()) << "a sound starts at once on a closed device";
    channel->OnComplete([&] { ++ends; });
    // Long enough for the tone of 100 ms, its end notice on a tick and the quiet time after it.
    runTicksFor(800);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(backend.IsOpen());
}

TEST(SdlAudio, ADeviceThatDoesNotOpenFailsEachSoundWithTheReasonAndSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before the variable is changed, because setenv may make the pointer from getenv
    // invalid.
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        DebugCapture debug;
        SdlAudio audio;
        // Each start must give its caller the reason, while the debug output gets one line for all
        // three. The file was never made, yet the error is about audio: the device is tried before
        // the file.
        for (int i = 0; i < 3; ++i) {
            std::string error;
            EXPECT_EQ(audio.Start("any.mp3", &error), 0u);
            EXPECT_NE(error.find("no audio"), std::string::npos) << error;
        }
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_FALSE(audio.Rest());
        EXPECT_EQ(std::count_if(debug.Lines().begin(), debug.Lines().end(),
                                [](const std::string& line) { return line.find("sounds stay silent") != std::string::npos; }),
                  1);
    }
    // Runs after the block has destroyed the audio object. Later tests in this process need a
    // driver that works, so a variable that was unset or empty becomes "dummy".
    setenv("SDL_AUDIODRIVER", kept.empty() ? "dummy" : kept.c_str(), 1);
}
