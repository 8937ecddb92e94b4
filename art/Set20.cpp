// Content set 20 (lesson 20): its movies and narration. Not drawn yet: the
// recipe registers nothing, so the lesson's menu entries open nothing.
#include "art/ContentArt.h"
#include "art/RecipeBook.h"

namespace art::Set20 {

void Make(AssetOutput& out) {}

void AddTo(RecipeBook& book) {}

}  // namespace art::Set20
