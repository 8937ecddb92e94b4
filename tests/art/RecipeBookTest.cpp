// Choosing recipes by name or group, as `pinwheel-art --only` does.
#include <gtest/gtest.h>

#include "art/RecipeBook.h"

namespace {

// Checks which recipes a RecipeBook selects and in what order. Names turns the selected pointers
// into plain names, so whole lists can be compared with their order. No recipe is run here, so no
// assets are made.
std::vector<std::string> Names(const std::vector<const art::Recipe*>& recipes) {
    std::vector<std::string> names;
    for (const art::Recipe* recipe : recipes) names.push_back(recipe->name);
    return names;
}

TEST(RecipeBookTest, SelectsByNameOrGroupInRegistrationOrderAndNamesUnknownWords) {
    art::RecipeBook book;
    for (auto [name, group] : {std::pair{"index", "shell"}, {"set01", "content"}, {"menus", "shell"}})
        book.Add({name, group, "", [](art::AssetOutput&) {}});
    struct Case {
        std::vector<std::string> words, chosen, unknown;
    };
    // No words select everything. The order of adding wins over the order of the words, so
    // "menus", "set01" gives set01 first, and an unknown word is reported without holding back the
    // rest.
    const Case cases[] = {
        {{}, {"index", "set01", "menus"}, {}},
        {{"shell"}, {"index", "menus"}, {}},
        {{"menus", "set01"}, {"set01", "menus"}, {}},
        {{"shell", "index"}, {"index", "menus"}, {}},  // named twice, run once
        {{"set99", "menus"}, {"menus"}, {"set99"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> unknown;
        EXPECT_EQ(Names(book.Select(c.words, unknown)), c.chosen);
        EXPECT_EQ(unknown, c.unknown);
    }
}

TEST(RecipeBookTest, TheShellGroupWritesTheWholeShellAssetSet) {
    art::RecipeBook book;
    art::AddAllRecipes(book);
    std::vector<std::string> unknown;
    EXPECT_EQ(Names(book.Select({"shell"}, unknown)), (std::vector<std::string>{"index", "menus", "feedback", "sounds"}));
}

}  // namespace
