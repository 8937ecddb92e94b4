/*
 * Produces six feedback movies, each with a chime and a spoken sentence. Make goes through the
 * names; for each one Draft picks the animation, SoundOf the notes and WordsOf the sentence. The
 * name is the only link between them, so a new one has to be added in all four places. Each
 * animation function defines its symbols and puts them on the root with a chain of key frames, and
 * what is put later lies on top.
 */
#include "art/FeedbackMovies.h"

#include <cmath>
#include <numbers>

#include "art/AssetPaths.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/WrongClip.h"

namespace art {

namespace {

constexpr double cx = 640, cy = 360;

// Notes of the scale the sounds are made of.
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, D6 = 1174.66,
                 E6 = 1318.51, G6 = 1567.98, E4 = 329.63, G4 = 392.0, A4 = 440.0;

// A small repeatable scatter, so the confetti looks random but never changes.
double Scatter(int i, int salt) {
    // Mixes index and salt into a value from 0 to 0.9999 in steps of 0.0001. Unsigned arithmetic
    // wraps around, so overflow is harmless here and equal inputs give equal results. Different
    // salts give one index several unrelated values.
    unsigned v = static_cast<unsigned>(i * 2654435761u + salt * 40503u);
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return (v % 10000) / 10000.0;
}

void Stars(MovieDraft& movie, ClipDraft& root, int last) {
    ClipDraft& big = movie.Symbol("BigStar");
    Pictures::Star(big, 0, 0, 280, Colours::sun, true);
    const std::uint32_t hues[] = {Colours::coral, Colours::sky, Colours::leaf, Colours::lilac, Colours::rose};
    for (int i = 0; i < 10; ++i) {
        ClipDraft& small = movie.Symbol("SmallStar" + std::to_string(i % 5));
        // Ten stars share five symbols, so each id comes up twice. The check for children keeps
        // the second round from drawing the star again on top of the first.
        if (small.Peek().layers.front().children.empty()) Pictures::Star(small, 0, 0, 70, hues[i % 5]);
        // The stars fly out 36 degrees apart to an ellipse of 330 x 250. Star 0 ends at (640,
        // 110), and star 5, in the same colour, opposite it at (640, 610).
        double angle = i * 36.0 * std::numbers::pi / 180;
        root.Put(small)
            .At(cx, cy).Scale(0.3).Alpha(0)
            .Tween(6).Alpha(1)
            .Tween(30).At(cx + 330 * std::sin(angle), cy - 250 * std::cos(angle)).Scale(1).Rotate(170)
            .Tween(44).Alpha(0);
    }
    // Put after the small stars, so they seem to burst out from behind it. It grows to 1.15 before
    // settling at 1, which gives a bounce.
    root.Put(big)
        .At(cx, cy).Scale(0.1).Alpha(0)
        .Tween(9).Scale(1.15).Alpha(1)
        .Tween(13).Scale(1)
        .Tween(20).Rotate(-6)
        .Tween(28).Rotate(6)
        .Tween(36).Rotate(0)
        .Tween(last).Scale(0.6).Alpha(0);
}

void Balloons(MovieDraft& movie, ClipDraft& root, int last) {
    const std::uint32_t hues[] = {Colours::coral, Colours::sun, Colours::sky, Colours::leaf, Colours::lilac, Colours::rose};
    const int starts[] = {1, 5, 2, 8, 4, 10};
    for (int i = 0; i < 6; ++i) {
        ClipDraft& balloon = movie.Symbol("Balloon" + std::to_string(i));
        Pictures::Balloon(balloon, 0, 0, 190, hues[i]);
        double x = 200 + i * 176;
        // The keys lie at a third and two thirds of the frames left after the start. A balloon
        // that starts later therefore rises faster, and all six are above the stage at `last`.
        int start = starts[i];
        // Up from below the stage to above it, swaying a little on the way.
        root.Put(balloon)
            .Span(start)
            .At(x, 840)
            .Tween(start + (last - start) / 3).At(x + 30, 520).Rotate(5)
            .Tween(start + 2 * (last - start) / 3).At(x - 25, 200).Rotate(-5)
            .Tween(last).At(x + 10, -160).Rotate(0);
    }
    ClipDraft& face = movie.Symbol("HappyFace");
    Pictures::Face(face, 0, 0, 200, Mood::Happy, Colours::butter);
    // The bare Tween(40) changes nothing and holds the face; without it the fade would stretch all
    // the way from frame 12 to the end.
    root.Put(face).At(cx, cy).Scale(0.2).Alpha(0).Tween(8).Scale(1.1).Alpha(1).Tween(12).Scale(1).Tween(40).Tween(last).Alpha(0);
}

void SmilingSun(MovieDraft& movie, ClipDraft& root, int last) {
    ClipDraft& rays = movie.Symbol("SunRays");
    // Sixteen rays, each 10 degrees wide and 22.5 apart, leave gaps of 12.5. An even number lets
    // the two colours alternate all the way round.
    for (int i = 0; i < 16; ++i)
        rays.Draw(Draw::Wedge(0, 0, 210, i * 22.5 - 5, i * 22.5 + 5).Fill(i % 2 ? Colours::orange : Colours::sun, 0.9));
    ClipDraft& face = movie.Symbol("SunFace");
    face.Draw(Draw::Circle(0, 0, 120).Fill(Colours::sun).Stroke(6, Colours::orange));
    Pictures::Face(face, 0, 0, 210, Mood::Happy, Colours::sun);
    // The rays go on the root before the face, which hides the point where they meet.
    root.Put(rays).At(cx, cy).Scale(0.3).Alpha(0).Tween(10).Scale(1).Alpha(1).Rotate(20).Tween(40).Rotate(80).Tween(last).Rotate(95).Alpha(0);
    root.Put(face).At(cx, cy).Scale(0.2).Tween(8).Scale(1.12).Tween(12).Scale(1).Tween(24).Scale(1.06).Tween(34).Scale(1).Tween(last).Scale(0.8).Alpha(0);
    ClipDraft& sparkle = movie.Symbol("Sparkle");
    sparkle.Draw(Draw::Star(0, 0, 26, 7, 4).Fill(Colours::white).Stroke(2, Colours::sun));
    const double places[][2] = {{-270, -150}, {280, -120}, {-240, 170}, {260, 160}};
    for (int i = 0; i < 4; ++i) {
        // The sparkles start at frames 6, 12, 18 and 24, so they twinkle in turn. Each is gone 14
        // frames later, and the minimum keeps that key inside the movie.
        int from = 6 + i * 6;
        root.Put(sparkle).Span(from).At(cx + places[i][0], cy + places[i][1]).Scale(0.2).Tween(from + 6).Scale(1.2).Rotate(45).Tween(std::min(from + 14, last)).Scale(0.3).Alpha(0);
    }
}

void Confetti(MovieDraft& movie, ClipDraft& root, int last) {
    ClipDraft& heart = movie.Symbol("CheerHeart");
    Pictures::Heart(heart, 0, 0, 240, Colours::berry);
    root.Put(heart).At(cx, cy).Scale(0.2).Alpha(0).Tween(7).Scale(1.1).Alpha(1).Tween(12).Scale(1).Tween(20).Scale(1.12).Tween(28).Scale(1).Tween(36).Scale(1.12).Tween(last).Scale(0.9).Alpha(0);
    const std::uint32_t hues[] = {Colours::coral, Colours::sun, Colours::leaf, Colours::sky, Colours::lilac, Colours::rose};
    for (int k = 0; k < 6; ++k) {
        ClipDraft& bit = movie.Symbol("Confetti" + std::to_string(k));
        if (k % 2)
            bit.Draw(Draw::Box(0, 0, 22, 12, 3).Fill(hues[k]));
        else
            bit.Draw(Draw::Circle(0, 0, 8).Fill(hues[k]));
    }
    for (int i = 0; i < 40; ++i) {
        // Start x runs from 60 to just under 1220, and the drift is at most 80 to either side.
        // Each use has its own salt; sharing one would tie, say, the drift to the position.
        double x = 60 + Scatter(i, 1) * 1160, drift = (Scatter(i, 2) - 0.5) * 160;
        // Pieces start between 30 and about 310 above the stage and all fall 820, so they keep
        // their spacing and end between y 510 and 790.
        double startY = -30 - Scatter(i, 3) * 280;
        root.Put("Confetti" + std::to_string(i % 6))
            .At(x, startY).Rotate(Scatter(i, 4) * 180 - 90)
            .Tween(last).At(x + drift, startY + 820).Rotate(Scatter(i, 5) * 360 - 180);
    }
}

void KindFace(MovieDraft& movie, ClipDraft& root, int last) {
    ClipDraft& face = movie.Symbol("KindFace");
    Pictures::Face(face, 0, 0, 250, Mood::Kind, Colours::butter);
    ClipDraft& bubble = movie.Symbol("ThinkBubble");
    Pictures::Cloud(bubble, 0, 0, 130, Colours::white);
    // The two shrinking circles lead down to the left, towards the face, because the bubble is
    // placed to its upper right.
    bubble.Draw(Draw::Circle(-60, 58, 12).Fill(Colours::white).Stroke(3, Colours::sky, 0.8));
    bubble.Draw(Draw::Circle(-80, 80, 7).Fill(Colours::white).Stroke(3, Colours::sky, 0.8));
    bubble.WriteCentred("?", Lettering::Coloured(Lettering::Numeral(56), Colours::lilac), 0, 4, 80);
    root.Put(face)
        .At(cx, cy).Scale(0.5).Alpha(0)
        .Tween(8).Scale(1).Alpha(1)
        .Tween(16).Rotate(-8)
        .Tween(26).Rotate(8)
        .Tween(34).Rotate(-4)
        .Tween(40).Rotate(0)
        .Tween(last).Scale(0.9).Alpha(0);
    // The bubble starts at frame 10, once the face has reached full size at frame 8, and holds
    // from 16 to 40 before it fades.
    root.Put(bubble).Span(10).At(cx + 190, cy - 150).Scale(0.3).Alpha(0).Tween(16).Scale(1).Alpha(1).Tween(40).Tween(last).Alpha(0);
}

void SoftWobble(MovieDraft& movie, ClipDraft& root, int last) {
    ClipDraft& ring = movie.Symbol("SoftRing");
    ring.Draw(Draw::Circle(0, 0, 200).Stroke(12, Colours::lilac, 0.7));
    for (int i = 0; i < 2; ++i) {
        // Two copies of one ring start at frames 1 and 11 and spread for 30 frames, or until
        // `last` if that comes sooner.
        int from = 1 + i * 10;
        root.Put(ring).Span(from).At(cx, cy + 10).Scale(0.6).Alpha(0.9).Tween(std::min(from + 30, last)).Scale(1.3).Alpha(0);
    }
    // The "not quite" clip is a direct child of the root, as its class needs.
    root.Put(WrongClip::Symbol(movie), "wrongClip").At(cx, cy);
}

}  // namespace

MovieDraft FeedbackMovies::Draft(const std::string& name) {
    MovieDraft movie;
    ClipDraft& root = movie.Root();
    // The fixed keys above go up to frame 44, so `frames` must be at least that.
    constexpr int last = frames;
    root.Frames(last);
    // The names exclude each other, so at most one animation is drawn. An unknown name leaves the
    // root without pictures but still with its sound and stop.
    if (name == "dui1") Stars(movie, root, last);
    if (name == "dui2") Balloons(movie, root, last);
    if (name == "dui3") SmilingSun(movie, root, last);
    if (name == "dui4") Confetti(movie, root, last);
    if (name == "cuo1") KindFace(movie, root, last);
    if (name == "cuo2") SoftWobble(movie, root, last);
    // Must match the file name under which Make has the chime and words written.
    root.Sound(1, name + ".mp3");
    // Played through to here; the stop keeps it from looping if nobody removes it.
    root.StopAtEnd();
    return movie;
}

// Each chime is short, so that the words after it end well inside the movie.
ToneSynth FeedbackMovies::SoundOf(const std::string& name) {
    // An unknown name returns the synth without notes.
    ToneSynth sound;
    if (name == "dui1") {
        // Chimes going up, the last one ringing.
        sound.Arpeggio({C5, E5, G5, C6}, 0, 90, 300, 0.45).Add({270, 400, E6, 0, 0.25, Timbre::Bell});
    } else if (name == "dui2") {
        // Three bubbly rising bloops.
        for (int i = 0; i < 3; ++i)
            sound.Add({i * 160.0, 150, 300.0 + i * 90, 700.0 + i * 160, 0.45, Timbre::Sine});
        // The bloops start at 0, 160 and 320 and last 150, so the bell at 480 comes just after the
        // third ends at 470.
        sound.Add({480, 250, G5, 0, 0.3, Timbre::Bell});
    } else if (name == "dui3") {
        // A warm chord that swells, with a little sparkle on top.
        for (double hz : {C5, E5, G5}) sound.Add({0, 600, hz, 0, 0.25, Timbre::Sine});
        // The sparkle enters at 250, while the chord of length 600 still sounds, and at about half
        // its loudness, 0.12 against 0.25.
        sound.Arpeggio({G6, E6, G6}, 250, 100, 200, 0.12);
    } else if (name == "dui4") {
        // A quick sparkling run.
        sound.Arpeggio({C6, D6, E6, G6, E6, G6, C6 * 2}, 0, 60, 180, 0.3);
        // The seventh note of the run starts at 6 * 60 = 360 and lasts 180, so the bell at 420
        // joins while it is still ringing.
        sound.Add({420, 300, C6, 0, 0.25, Timbre::Bell});
    } else if (name == "cuo1") {
        // A soft "oh-oh": two round notes going down.
        sound.Add({0, 280, G4, 0, 0.4, Timbre::Sine}).Add({320, 300, E4, 0, 0.4, Timbre::Sine});
    } else if (name == "cuo2") {
        // A gentle wobbling slide down.
        sound.Add({0, 450, A4, G4 * 0.85, 0.4, Timbre::Sine, 6, 0.03});
        // The slide falls from 440 to about 333 and ends at 450; this quiet bell of about 494
        // follows at 470.
        sound.Add({470, 200, E5 * 0.75, 0, 0.2, Timbre::Bell});
    }
    return sound;
}

std::string FeedbackMovies::WordsOf(const std::string& name) {
    if (name == "dui1") return "You did it!";
    if (name == "dui2") return "Well done!";
    if (name == "dui3") return "Great job!";
    if (name == "dui4") return "You got it!";
    if (name == "cuo1") return "Let's try again.";
    if (name == "cuo2") return "Let's try once more.";
    // Mirrors SoundOf: a name without a sentence gives empty words.
    return "";
}

void FeedbackMovies::Make(AssetOutput& out) {
    for (const char* name : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"}) {
        out.WriteMovie(AssetPaths::Feedback(name), Draft(name));
        // The sentence goes into the same sound file after the chime, so the movie needs just the
        // one sound on its first frame.
        out.ChimeThenSay(AssetPaths::SharedMovies() + name + ".mp3", SoundOf(name), WordsOf(name));
    }
}

}  // namespace art
