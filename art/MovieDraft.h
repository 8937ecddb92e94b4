// A movie under construction: a root clip and a library of symbols that the
// recipes and the shared look add to. Symbols are found or made by id, so
// shared pieces (the standard buttons, the caption strip) are added once per
// movie however many screens ask for them. Finish() gives the movie data that
// the movie writer stores; Problems() lists what would make the file broken.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "art/ClipDraft.h"
#include "platform/movie/MovieData.h"

namespace art {

class MovieDraft {
public:
    // The root clip is the symbol "root", bound to rootClass (empty: plain clip).
    explicit MovieDraft(std::string rootClass = "");

    ClipDraft& Root() { return symbols.front(); }
    // The symbol with this id, made (one frame, empty) when it is new.
    ClipDraft& Symbol(const std::string& id);
    bool Has(const std::string& id) const { return Find(id) != nullptr; }
    const ClipDraft* Find(const std::string& id) const;

    MovieDraft& FrameRate(double fps);
    MovieDraft& Size(double width, double height);

    // Instances of unknown symbols, symbols that contain themselves, two
    // children of one clip with the same instance name, and keyframes outside
    // their child's frames. Empty for a sound movie.
    std::vector<std::string> Problems() const;
    platform::movie::Movie Finish() const;

private:
    bool Reaches(const std::string& from, const std::string& target, std::set<std::string>& seen) const;
    std::deque<ClipDraft> symbols;  // a deque keeps references stable
    double frameRate = 24, width = 1280, height = 720;
};

}  // namespace art
