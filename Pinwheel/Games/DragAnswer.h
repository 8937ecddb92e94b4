// One entry of a slot answer key: the pieces a slot accepts. Written as a
// piece index (a negative index leaves the slot free) or as a list of piece
// indexes (an empty list leaves it free), so a screen can pass either
// {0, 1, 2, 3} or {{0}, {1}, {2}, {}, {}} where a slot key is asked for.
#pragma once

#include <initializer_list>
#include <vector>

namespace Pinwheel::Games {

class DragAnswer {
public:
    DragAnswer() = default;                            // an empty list: the slot is free
    DragAnswer(int piece);                             // NOLINT: implicit so that {0, 1} reads as a key
    DragAnswer(std::initializer_list<int> pieces);     // {0, 1}: either piece
    explicit DragAnswer(std::vector<int> pieces);

    // A free slot is not examined.
    bool IsFree() const { return accepted.empty(); }
    // The indexes of the pieces that may lie on the slot.
    const std::vector<int>& Pieces() const { return accepted; }

    // A key of piece indexes, one per slot, as answers.
    static std::vector<DragAnswer> FromIndexes(const std::vector<int>& key);
    static std::vector<DragAnswer> FromLists(const std::vector<std::vector<int>>& keys);

private:
    std::vector<int> accepted;
};

}  // namespace Pinwheel::Games
