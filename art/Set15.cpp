// Content set 15 (lesson 15): its movies and narration. Not drawn yet: the
// recipe registers nothing, so the lesson's menu entries open nothing.
#include "art/ContentArt.h"
#include "art/RecipeBook.h"

namespace art::Set15 {

void Make(AssetOutput& out) {}

void AddTo(RecipeBook& book) {}

}  // namespace art::Set15
