// The registry of recipes: each recipe writes a part of the asset set (the
// volume index, the lesson menus, the feedback movies, the shared sounds, one
// content set). The generator runs all of them, or those a filter names.
// Registration is explicit (Catalogue.cpp), as a static library would drop
// self-registering objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/AssetOutput.h"

namespace art {

struct Recipe {
    std::string name;   // "index", "menus", "feedback", "set01" ...
    std::string group;  // "shell" or "content"
    std::string about;  // one line for --list
    std::function<void(AssetOutput&)> make;
};

class RecipeBook {
public:
    void Add(Recipe recipe);
    const std::vector<Recipe>& All() const { return recipes; }
    // The recipes whose name or group is one of the words (all when words is
    // empty), in registration order; unknown words are returned in unknown.
    std::vector<const Recipe*> Select(const std::vector<std::string>& words, std::vector<std::string>& unknown) const;

private:
    std::vector<Recipe> recipes;
};

// Every recipe of the generator, in the order they run.
void AddAllRecipes(RecipeBook& book);

}  // namespace art
