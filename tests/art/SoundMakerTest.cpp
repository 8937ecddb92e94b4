// Making sounds: the cache makes each MP3 once, missing tools leave the
// course silent with one note, and cache keys follow the text and the voice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "art/SoundMaker.h"
#include "art/Tool.h"

namespace {

namespace fs = std::filesystem;

// Runs SoundMaker on a small set of requests, with its cache and its output in separate folders
// under one root that is emptied before and after each test. Make reports what it made, reused,
// skipped or failed, and the tests hold these counts against the files on disk. KeyOf ties the
// parts together: it names a sound's file in the cache, lets equal requests share it, and tells
// Prune what to keep.
class SoundMakerTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("pinwheel-sounds-test-" + std::to_string(getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Three files but only two different sounds: the spoken requests differ in nothing but their
    // path, and the click has tones and no words. The counts in the tests below rest on this mix.
    static std::vector<art::SoundRequest> SomeSounds() {
        art::ToneSynth click;
        click.Add({0, 60, 1320, 0, 0.4, art::Timbre::Pluck});
        return {{"Volume3/lession1/Sounds/Caidan_Intro.mp3", "Hello, little one.", std::nullopt},
                {"Volume3/lession2/Sounds/Caidan_Intro.mp3", "Hello, little one.", std::nullopt},  // same text
                {"Volume3/Shared/Sounds/Sd_DJ.mp3", "", click}};
    }
    int CacheEntries() const {
        int count = 0;
        // directory_iterator throws on a folder that is not there, and the cache may not have been
        // made yet.
        if (fs::exists(root / "cache"))
            for (const auto& entry : fs::directory_iterator(root / "cache")) count += entry.path().extension() == ".mp3";
        return count;
    }

    fs::path root;
};

TEST_F(SoundMakerTest, ASecondRunMakesNoNewMp3AndLeavesTheFilesAsTheyWere) {
    art::SoundMaker maker((root / "cache").string());
    if (!maker.CanEncode() || maker.VoiceName().empty()) GTEST_SKIP() << "needs lame and flite or espeak-ng";
    auto first = maker.Make(SomeSounds(), (root / "out").string(), 4);
    ASSERT_TRUE(first.failures.empty()) << first.failures.front();
    EXPECT_EQ(first.made, 2);  // the two identical texts are spoken once
    EXPECT_EQ(first.reused, 1);
    EXPECT_EQ(CacheEntries(), 2);
    // A size above 200 bytes rules out files that were created but left empty.
    for (const auto& request : SomeSounds()) EXPECT_GT(fs::file_size(root / "out" / request.path), 200u) << request.path;
    auto written = fs::last_write_time(root / "out" / SomeSounds()[0].path);

    auto second = maker.Make(SomeSounds(), (root / "out").string(), 4);
    EXPECT_EQ(second.made, 0);
    EXPECT_EQ(second.reused, 3);
    EXPECT_EQ(CacheEntries(), 2);
    // An unchanged time shows that the second run did not even write the same bytes again.
    EXPECT_EQ(fs::last_write_time(root / "out" / SomeSounds()[0].path), written);
}

TEST_F(SoundMakerTest, MissingToolsSkipWhatTheyWouldMakeAndSaySoOnce) {
    struct Case {
        const char* what;
        bool voice, encoder;
        int made, skipped;
    };
    std::string lame = art::Tool::Find("lame");
    // Without an encoder all three requests are skipped. With one but no voice the click can still
    // be made, which leaves the two spoken requests.
    const Case cases[] = {
        {"nothing at all", false, false, 0, 3},
        {"an encoder but no voice", false, true, 1, 2},
    };
    for (const Case& c : cases) {
        if (c.encoder && lame.empty()) continue;
        // Starts each case without the cache and output of the one before, which could otherwise
        // count as reused.
        fs::remove_all(root);
        art::SoundMaker maker((root / "cache").string(), "", c.encoder ? lame : "");
        auto report = maker.Make(SomeSounds(), (root / "out").string(), 2);
        EXPECT_EQ(report.made, c.made) << c.what;
        EXPECT_EQ(report.skipped, c.skipped) << c.what;
        EXPECT_TRUE(report.failures.empty()) << c.what;
        // One note covers the whole run, however many sounds were skipped.
        EXPECT_EQ(report.notes.size(), 1u) << c.what;
        EXPECT_FALSE(fs::exists(root / "out" / SomeSounds()[0].path)) << c.what;
    }
}

TEST_F(SoundMakerTest, PruneRemovesOnlyCachedSoundsNoRequestNeeds) {
    art::SoundMaker maker((root / "cache").string(), "", "");
    fs::create_directories(root / "cache");
    auto sounds = SomeSounds();
    std::string wanted = maker.KeyOf(sounds[2]) + ".mp3";
    // One file a request needs, one with a cache-like name that no request needs, and one that is
    // no MP3. They hold a single letter, since the name alone decides what is removed.
    for (const std::string& name : {wanted, std::string("0123456789abcdef.mp3"), std::string("notes.txt")})
        std::ofstream(root / "cache" / name) << "x";
    EXPECT_EQ(maker.Prune(sounds), 1);
    EXPECT_TRUE(fs::exists(root / "cache" / wanted));
    EXPECT_FALSE(fs::exists(root / "cache" / "0123456789abcdef.mp3"));
    EXPECT_TRUE(fs::exists(root / "cache" / "notes.txt"));  // not a file of the cache
}

TEST_F(SoundMakerTest, KeysFollowTheTextTheVoiceAndTheTones) {
    art::SoundMaker flite("c", "/usr/bin/flite", "/usr/bin/lame");
    art::SoundMaker espeak("c", "/usr/bin/espeak-ng", "/usr/bin/lame");
    art::SoundMaker festival("c", "/usr/bin/text2wave", "/usr/bin/lame");
    art::SoundRequest hello{"a.mp3", "Hello", std::nullopt};
    art::SoundRequest helloElsewhere{"b.mp3", "Hello", std::nullopt};
    art::SoundRequest bye{"a.mp3", "Bye", std::nullopt};
    // Leaving the path out of the key is what lets one text spoken in two lessons be made once.
    EXPECT_EQ(flite.KeyOf(hello), flite.KeyOf(helloElsewhere));  // the path does not matter
    EXPECT_NE(flite.KeyOf(hello), flite.KeyOf(bye));
    EXPECT_NE(flite.KeyOf(hello), espeak.KeyOf(hello));
    EXPECT_NE(festival.KeyOf(hello), flite.KeyOf(hello));
    art::ToneSynth tones;
    tones.Add({0, 100, 440});
    art::SoundRequest chime{"a.mp3", "", tones};
    // A change of voice therefore leaves the cached chimes in use and remakes only what is spoken.
    EXPECT_EQ(flite.KeyOf(chime), espeak.KeyOf(chime));  // tones need no voice
    // A written-out value pins the hash, so a change to how it is worked out cannot go unnoticed.
    EXPECT_EQ(art::SoundMaker::Hash("abc"), "e71fa2190541574b");
}

}  // namespace
