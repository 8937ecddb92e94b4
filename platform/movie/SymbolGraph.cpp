/*
 * Builds the whole graph in the constructor: ids are mapped to indices, instance children become
 * uses, and Sort orders the symbols by counting unplaced uses. If some can't be placed, FindLoop
 * traces a loop from the counts Sort leaves behind. Results are indices into movie.symbols, so
 * they match only while that list keeps its order.
 */
#include "platform/movie/SymbolGraph.h"

namespace platform::movie {

SymbolGraph::SymbolGraph(const Movie& movie) {
    const int count = static_cast<int>(movie.symbols.size());
    indexById.reserve(movie.symbols.size());
    // Every id is entered before any use is resolved, so a symbol may use one that comes later in
    // the list.
    for (int i = 0; i < count; ++i) indexById.emplace(movie.symbols[static_cast<std::size_t>(i)].id, i);
    uses.resize(movie.symbols.size());
    for (int s = 0; s < count; ++s) {
        const Symbol& symbol = movie.symbols[static_cast<std::size_t>(s)];
        for (std::size_t l = 0; l < symbol.layers.size(); ++l) {
            const auto& children = symbol.layers[l].children;
            for (std::size_t c = 0; c < children.size(); ++c) {
                const auto* instance = std::get_if<InstanceItem>(&children[c].content);
                if (!instance) continue;
                uses[static_cast<std::size_t>(s)].push_back(
                    {s, static_cast<int>(l), static_cast<int>(c), IndexOf(instance->symbol)});
            }
        }
    }
    Sort();
}

int SymbolGraph::IndexOf(const std::string& id) const {
    auto it = indexById.find(id);
    return it == indexById.end() ? -1 : it->second;
}

// Leaves first: a symbol is ready once every symbol it uses is placed.
void SymbolGraph::Sort() {
    const std::size_t count = uses.size();
    // Counts uses, not distinct symbols. If symbol 0 holds symbol 1 twice, it waits on 2 and is
    // listed twice in usedBy[1], so placing 1 brings it to 0.
    std::vector<int> waitingOn(count, 0);
    std::vector<std::vector<int>> usedBy(count);
    for (std::size_t s = 0; s < count; ++s)
        for (const Use& use : uses[s]) {
            // An unknown symbol is never placed, so counting it would leave its user waiting
            // forever.
            if (use.target < 0) continue;
            ++waitingOn[s];
            usedBy[static_cast<std::size_t>(use.target)].push_back(static_cast<int>(s));
        }
    bottomUp.reserve(count);
    for (std::size_t s = 0; s < count; ++s)
        if (waitingOn[s] == 0) bottomUp.push_back(static_cast<int>(s));
    // bottomUp is both the result and the queue: it grows while it is walked.
    for (std::size_t next = 0; next < bottomUp.size(); ++next)
        for (int user : usedBy[static_cast<std::size_t>(bottomUp[next])])
            if (--waitingOn[static_cast<std::size_t>(user)] == 0) bottomUp.push_back(user);
    if (bottomUp.size() < count) FindLoop(waitingOn);
}

// Every symbol still waiting uses another that is still waiting, so walking
// from one along such uses must come back to a symbol already walked through.
void SymbolGraph::FindLoop(const std::vector<int>& waitingOn) {
    std::vector<int> stepOf(uses.size(), -1);
    std::vector<Use> walk;
    // Needs at least one symbol still waiting, or the search would run off the end.
    int at = 0;
    while (waitingOn[static_cast<std::size_t>(at)] == 0) ++at;
    while (stepOf[static_cast<std::size_t>(at)] < 0) {
        stepOf[static_cast<std::size_t>(at)] = static_cast<int>(walk.size());
        const Use* onward = nullptr;
        for (const Use& use : uses[static_cast<std::size_t>(at)])
            if (use.target >= 0 && waitingOn[static_cast<std::size_t>(use.target)] > 0) {
                onward = &use;
                break;
            }
        if (!onward) return;  // cannot happen while Sort is right; no loop is reported then
        walk.push_back(*onward);
        at = onward->target;
    }
    // Drops the steps that only led to the loop: for 0→1→2→1 the walk stops at 1, and the uses 1→2
    // and 2→1 remain.
    loop.assign(walk.begin() + stepOf[static_cast<std::size_t>(at)], walk.end());
}

}  // namespace platform::movie
