/*
 * Stores the key and sets up one button per entry for pairwise linking.
 */
#include "Pinwheel/Games/Link_Single.h"

namespace Pinwheel::Games {

void Link_Single::Init(const std::string& btnName, std::vector<int> key, platform::Clip& container) {
    ansArray = std::move(key);
    Setup(btnName, static_cast<int>(ansArray.size()), container);
}

}  // namespace Pinwheel::Games
