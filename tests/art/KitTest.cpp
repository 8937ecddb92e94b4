// The authoring kit: keyframes made by Placed, the checks of MovieDraft,
// and the WAV files of ToneSynth.
#include <gtest/gtest.h>

#include <cstring>

#include "art/Draw.h"
#include "art/MovieDraft.h"
#include "art/ToneSynth.h"

namespace {

using platform::movie::Child;

// Builds small clips, movies and tones in memory and checks the finished data. The clip tests
// chain calls on a placed child, call Finish and look at the sorted keys, fetched as the last
// child of the last layer; that reference is valid only while the finished symbol lives. The movie
// tests cover problem reports and symbol order, and the sound tests decode the WAV bytes by hand.
const Child& OnlyChild(const platform::movie::Symbol& symbol) { return symbol.layers.back().children.back(); }

TEST(PlacedTest, TweensCopyThePoseBeforeThemAndMarkOnlyTheKeyBeforeAsTweened) {
    art::ClipDraft clip("c");
    // At and Scale pose the key on frame 1. Tween(10) and Hold(20) each open a new key that starts
    // as a copy of the pose before it, and later calls change that new key.
    clip.Draw(art::Draw::Circle(0, 0, 10)).At(10, 20).Scale(2).Tween(10).At(100, 20).Hold(20).Alpha(0);
    auto symbol = clip.Finish();
    const Child& child = OnlyChild(symbol);
    ASSERT_EQ(child.keys.size(), 3u);
    EXPECT_EQ(child.keys[0].frame, 1);
    EXPECT_TRUE(child.keys[0].tween);
    EXPECT_EQ(child.keys[1].frame, 10);
    EXPECT_DOUBLE_EQ(child.keys[1].scaleX, 2);  // copied from the key before
    EXPECT_DOUBLE_EQ(child.keys[1].x, 100);
    EXPECT_FALSE(child.keys[1].tween);  // Hold(20) jumps
    EXPECT_DOUBLE_EQ(child.keys[2].x, 100);
    EXPECT_DOUBLE_EQ(child.keys[2].alpha, 0);
    EXPECT_FALSE(child.keys[2].tween);  // the last key has nothing to go to
    // No length was set, so the last key on frame 20 decides it.
    EXPECT_EQ(symbol.frames, 20);
}

TEST(PlacedTest, KeysAddedOutOfOrderAreSortedAndSpanMovesTheFirstKey) {
    art::ClipDraft clip("c");
    // The key for frame 12 is added after the one for frame 25. Once sorted, x = 50 belongs to the
    // third key; left in call order, that key would hold 20.
    clip.Put("other").Span(5, 30).Tween(25).At(50, 0).Tween(12).At(20, 0);
    auto symbol = clip.Finish();
    const Child& child = OnlyChild(symbol);
    ASSERT_EQ(child.keys.size(), 3u);
    EXPECT_EQ(child.keys[0].frame, 5);
    EXPECT_EQ(child.keys[1].frame, 12);
    EXPECT_EQ(child.keys[2].frame, 25);
    EXPECT_DOUBLE_EQ(child.keys[2].x, 50);
    EXPECT_TRUE(child.keys[0].tween);
    EXPECT_TRUE(child.keys[1].tween);  // put inside the tween from 5 to 25
}

TEST(PlacedTest, HandlesStayValidWhileMoreChildrenAreAdded) {
    art::ClipDraft clip("c");
    art::Placed first = clip.Draw(art::Draw::Circle(0, 0, 1), "first");
    // A hundred more children make growing storage move its elements, so a handle that kept a
    // plain pointer to its child would be left dangling.
    for (int i = 0; i < 100; ++i) clip.Draw(art::Draw::Circle(0, 0, 1));
    first.At(7, 8).Hint({{"number", 7}});
    const Child* child = clip.FindChild("first");
    ASSERT_NE(child, nullptr);
    EXPECT_DOUBLE_EQ(child->keys[0].x, 7);
    EXPECT_EQ(child->data["hint"]["number"], 7);
}

TEST(MovieDraftTest, ProblemsNameWhatWouldBreakTheFile) {
    struct Case {
        const char* what;
        void (*build)(art::MovieDraft&);
        const char* expected;  // a fragment of the problem, or "" for none
    };
    const Case cases[] = {
        {"a valid movie", [](art::MovieDraft& m) { m.Root().Put(m.Symbol("a"), "x"); }, ""},
        {"unknown symbol", [](art::MovieDraft& m) { m.Root().Put("nothing", "x"); }, "\"nothing\" is not defined"},
        {"self nesting", [](art::MovieDraft& m) {
             // "b" is placed before it exists, which works because ids are looked up when the
             // problems are collected.
             m.Symbol("a").Put("b");
             m.Symbol("b").Put("a");
             m.Root().Put("a");
         }, "contains itself"},
        {"names on the same frames", [](art::MovieDraft& m) {
             // The first btn0 has no span and lasts all ten frames, so it overlaps the second on
             // frames 5 and 6.
             m.Root().Frames(10);
             m.Root().Put(m.Symbol("a"), "btn0");
             m.Root().Put(m.Symbol("a"), "btn0").Span(5, 6);
         }, "used twice"},
        {"names on other frames", [](art::MovieDraft& m) {
             m.Root().Frames(10);
             m.Root().Put(m.Symbol("a"), "btn0").Span(1, 4);
             m.Root().Put(m.Symbol("a"), "btn0").Span(5, 6);
         }, ""},
    };
    for (const Case& c : cases) {
        art::MovieDraft movie;
        c.build(movie);
        auto problems = movie.Problems();
        // Needs its own branch: an empty fragment is found in any string, so the search below
        // would accept every problem.
        if (std::strlen(c.expected) == 0) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
    }
}

TEST(MovieDraftTest, SymbolIsFoundByIdAndTheRootComesFirst) {
    art::MovieDraft movie("Codes::Index");
    art::ClipDraft& a = movie.Symbol("a");
    EXPECT_EQ(&movie.Symbol("a"), &a);
    movie.Symbol("b");
    auto finished = movie.Finish();
    EXPECT_EQ(finished.root, "root");
    // The root counts as a symbol too: root, a and b, in the order they were made.
    ASSERT_EQ(finished.symbols.size(), 3u);
    EXPECT_EQ(finished.symbols[0].className, "Codes::Index");
    EXPECT_EQ(finished.symbols[1].id, "a");
}

// Reads four bytes, lowest first: 44 AC 00 00 in hex gives 44100. The top byte is widened to
// unsigned before the shift, because a value of 128 or more shifted by 24 does not fit a signed
// int.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(ToneSynthTest, WritesAPlainMonoWavOfTheSoundsLengthThatNeverClips) {
    art::ToneSynth loud;
    // Three loud notes at once would pass full scale without the limiter.
    for (double hz : {440.0, 550.0, 660.0}) loud.Add({0, 500, hz, 0, 0.9, art::Timbre::Sine});
    auto wav = loud.Wav();
    // A plain PCM header takes 44 bytes, with the sample rate at offset 24 and the size of the
    // data at offset 40.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(Le32(wav, 24), static_cast<std::uint32_t>(art::ToneSynth::sampleRate));
    std::uint32_t dataBytes = Le32(wav, 40);
    EXPECT_EQ(dataBytes + 44, wav.size());
    // Mono samples of 16 bits take two bytes each, hence the division by 2.
    double seconds = dataBytes / 2.0 / art::ToneSynth::sampleRate;
    EXPECT_NEAR(seconds, 0.55, 0.01);  // 500 ms and a short tail
    int peak = 0;
    // The cast to int16_t restores the sign, so FF FF reads as -1 and not 65535.
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8))));
    // The lower bound keeps silence from passing; the upper one comes to about 29818.
    EXPECT_GT(peak, 20000);
    EXPECT_LE(peak, 0.91 * 32767);
}

TEST(ToneSynthTest, DescriptionChangesWithEveryTone) {
    art::ToneSynth a, b;
    a.Add({0, 100, 440});
    b.Add({0, 100, 441});
    EXPECT_NE(a.Describe(), b.Describe());
    // A copy must describe itself like the original, so the description may depend only on the
    // tones and not on the object.
    EXPECT_EQ(a.Describe(), art::ToneSynth(a).Describe());
}

}  // namespace
