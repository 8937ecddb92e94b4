#include "art/WrongClip.h"

#include "art/Draw.h"
#include "art/Pictures.h"

namespace art {

ClipDraft& WrongClip::Symbol(MovieDraft& movie) {
    if (movie.Has("Wrong")) return movie.Symbol("Wrong");
    ClipDraft& face = movie.Symbol("WrongFace");
    Pictures::Cloud(face, 0, 10, 300, Colours::white);
    Pictures::Face(face, 0, 20, 120, Mood::Wondering, Colours::mist);

    ClipDraft& clip = movie.Symbol("Wrong");
    clip.Class("wrong").Frames(frames);
    // In, a slow shake of the head (twice), a rest, then away, all within
    // the frames a feedback movie shows.
    clip.Put(face, "mc")
        .Span(1, shownFrames)
        .Scale(0.4).Alpha(0)
        .Tween(8).Scale(1).Alpha(1)
        .Tween(14).Rotate(-9)
        .Tween(22).Rotate(9)
        .Tween(30).Rotate(-7)
        .Tween(38).Rotate(5)
        .Tween(44).Rotate(0)
        .Tween(52)
        .Tween(shownFrames).Scale(0.85).Alpha(0);
    // The class stops it here too; the stop keeps a clip without the class from looping.
    clip.Stop(frames);
    return clip;
}

}  // namespace art
