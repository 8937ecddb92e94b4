// Which symbols of a movie contain which: every instance child is a use of
// one symbol by another. Gives the symbols bottom up (each after every
// symbol it contains), which is the order the builder makes them in, or the
// loop of uses that makes a symbol contain itself.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/movie/MovieData.h"

namespace platform::movie {

class SymbolGraph {
public:
    struct Use {
        int symbol = 0;   // index of the symbol that holds the child
        int layer = 0;
        int child = 0;
        int target = -1;  // index of the symbol used; -1 when no symbol has that id
    };

    explicit SymbolGraph(const Movie& movie);

    // -1 when no symbol has the id; the first of two symbols with one id wins.
    int IndexOf(const std::string& id) const;
    // The uses made by one symbol, in layer and child order.
    const std::vector<Use>& UsesOf(int symbol) const { return uses.at(static_cast<std::size_t>(symbol)); }
    int Size() const { return static_cast<int>(uses.size()); }
    // Every symbol after the ones it uses; holds all symbols only when there is no loop.
    const std::vector<int>& BottomUp() const { return bottomUp; }
    // The uses around one loop (the last leads back to the first); empty when there is none.
    const std::vector<Use>& Loop() const { return loop; }

private:
    void Sort();
    void FindLoop(const std::vector<int>& remainingUses);
    std::unordered_map<std::string, int> indexById;
    std::vector<std::vector<Use>> uses;
    std::vector<int> bottomUp;
    std::vector<Use> loop;
};

}  // namespace platform::movie
