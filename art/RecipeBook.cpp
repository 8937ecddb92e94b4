/*
 * Keeps recipes in the order added and picks them by name or group.
 */
#include "art/RecipeBook.h"

#include <algorithm>

namespace art {

void RecipeBook::Add(Recipe recipe) { recipes.push_back(std::move(recipe)); }

// The pointers lead into the book's own vector, so a later Add may leave them dangling. Unknown
// words are appended; unknown is not cleared first.
std::vector<const Recipe*> RecipeBook::Select(const std::vector<std::string>& words,
                                              std::vector<std::string>& unknown) const {
    std::vector<const Recipe*> chosen;
    for (const std::string& word : words) {
        bool known = std::any_of(recipes.begin(), recipes.end(),
                                 [&](const Recipe& r) { return r.name == word || r.group == word; });
        if (!known) unknown.push_back(word);
    }
    // Looping over recipes, not words, yields each once, even if both its name and group are
    // given.
    for (const Recipe& recipe : recipes) {
        bool wanted = words.empty() || std::find(words.begin(), words.end(), recipe.name) != words.end() ||
                      std::find(words.begin(), words.end(), recipe.group) != words.end();
        if (wanted) chosen.push_back(&recipe);
    }
    return chosen;
}

}  // namespace art
