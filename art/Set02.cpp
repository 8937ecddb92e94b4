// Content set 2 (lesson folder 2, "Find the One").
#include "art/ContentArt.h"
#include "art/RecipeBook.h"

namespace art::Set02 {

void Make(AssetOutput& out) {}

void AddTo(RecipeBook& book) { book.Add({"set02", "content", "content set 2: find the one (lesson 2)", Make}); }

}  // namespace art::Set02
