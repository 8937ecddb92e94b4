/*
 * Turns both ways of writing a slot key into one list of accepted pieces per slot, where an empty
 * list marks a free slot.
 */
#include "Pinwheel/Games/DragAnswer.h"

#include <utility>

namespace Pinwheel::Games {

DragAnswer::DragAnswer(int piece) {
    if (piece >= 0) accepted.push_back(piece);
}

DragAnswer::DragAnswer(std::initializer_list<int> pieces) : accepted(pieces) {}

DragAnswer::DragAnswer(std::vector<int> pieces) : accepted(std::move(pieces)) {}

std::vector<DragAnswer> DragAnswer::FromIndexes(const std::vector<int>& key) {
    // Each int goes through DragAnswer(int), so {2, -1} becomes a slot that takes piece 2 and a
    // free one.
    return std::vector<DragAnswer>(key.begin(), key.end());
}

std::vector<DragAnswer> DragAnswer::FromLists(const std::vector<std::vector<int>>& keys) {
    std::vector<DragAnswer> answers;
    answers.reserve(keys.size());
    for (const auto& list : keys) answers.emplace_back(list);
    return answers;
}

}  // namespace Pinwheel::Games
