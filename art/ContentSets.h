// The recipes of the 24 content sets (art/SetNN.cpp), for the generator's
// catalogue: AddTo registers the set's recipe, Make draws its movies and
// asks for its narration.
#pragma once

#include "art/AssetOutput.h"

namespace art {

class RecipeBook;

namespace Set01 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set01
namespace Set02 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set02
namespace Set03 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set03
namespace Set04 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set04
namespace Set05 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set05
namespace Set06 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set06
namespace Set07 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set07
namespace Set08 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set08
namespace Set09 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set09
namespace Set10 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set10
namespace Set11 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set11
namespace Set12 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set12
namespace Set13 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set13
namespace Set14 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set14
namespace Set15 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set15
namespace Set16 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set16
namespace Set17 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set17
namespace Set18 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set18
namespace Set19 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set19
namespace Set20 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set20
namespace Set21 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set21
namespace Set22 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set22
namespace Set23 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set23
namespace Set24 {
void AddTo(RecipeBook& book);
void Make(AssetOutput& out);
}  // namespace Set24

}  // namespace art
