// Content set 22 (lesson 22): its movies and narration. Not drawn yet: the
// recipe registers nothing, so the lesson's menu entries open nothing.
#include "art/ContentArt.h"
#include "art/RecipeBook.h"

namespace art::Set22 {

void Make(AssetOutput& out) {}

void AddTo(RecipeBook& book) {}

}  // namespace art::Set22
