// Content set 1, played through from the volume index on the generated
// assets: every screen solved from its hints (cheer), spoiled by one plain
// mistake (fail), and the free screens exercised by pointer input.
#include "playthrough/PlayThrough.h"

namespace playthrough {
namespace {

class Set01 : public PlayThrough {};

TEST_F(Set01, TheAssetSetIsWrittenWithoutProblems) {
    for (const std::string& problem : AssetProblems()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace playthrough
