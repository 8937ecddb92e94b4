/*
 * Keeps one choice per group by setting the frames of the whole group on each click. OnClick turns
 * the clip's name into a number, GroupOf finds the group that holds it, and ShowFrame is called
 * for each member. No selection is stored: the frames are the state, and Check compares them with
 * the key through FramesMatch.
 */
#include "Pinwheel/Games/Click_RadioBtn.h"

#include <algorithm>

#include "platform/Debug.h"

namespace Pinwheel::Games {

void Click_RadioBtn::Init(int btnCount, const std::string& name, int defaultFrame, int jumpFrame, std::vector<int> key,
                          std::vector<std::vector<int>> choiceGroups, platform::Clip& container) {
    Setup(btnCount, name, defaultFrame, jumpFrame, std::move(key), std::move(choiceGroups), container);
}

void Click_RadioBtn::Setup(int btnCount, const std::string& name, int defaultFrame, int jumpFrame,
                           std::vector<int> key, std::vector<std::vector<int>> choiceGroups,
                           platform::Clip& container) {
    btnName = name;
    btnDefaultFrame = defaultFrame;
    btnJumpFrame = jumpFrame;
    ans = std::move(key);
    groups = std::move(choiceGroups);
    // Numbering starts at 0, so the number in a button's name is also its index in btns, and the
    // groups and the key count the same way.
    btns = ClipList::Find(container, btnName, 0, btnCount, templateName);
    ClipList::OnClick(btns, life, [this](platform::Clip& clicked) { OnClick(clicked); });
    Restart();
}

void Click_RadioBtn::Restart() {
    gate.Restart();
    for (const auto& btn : btns) ClipList::ShowFrame(btn.Get(), btnDefaultFrame);
}

const std::vector<int>* Click_RadioBtn::GroupOf(int k) const {
    // The first group that holds k wins, so a button listed in two groups acts only on the earlier
    // one.
    for (const auto& group : groups)
        if (std::find(group.begin(), group.end(), k) != group.end()) return &group;
    return nullptr;
}

void Click_RadioBtn::OnClick(const platform::Clip& btn) {
    const std::optional<int> k = ClipList::IndexOf(btn, btnName.size(), templateName);
    if (!k) return;
    platform::Debug(std::to_string(*k));
    const std::vector<int>* group = GroupOf(*k);
    if (!group) return;  // a button in no group ignores clicks
    if (waitsForColor && !gate.LetsThrough()) return;
    for (int m : *group) {
        platform::Clip* member = ClipList::At(btns, m);
        if (!member) {
            platform::Debug(templateName + ": a group names button " + std::to_string(m) + ", which does not exist");
            continue;
        }
        // With the group {0, 1, 2}, a click on 1 sends 0 and 2 to the default frame and 1 to the
        // jump frame. A second click on 1 leaves it marked; only another member or Restart clears
        // it.
        ClipList::ShowFrame(member, m == *k ? btnJumpFrame : btnDefaultFrame);
    }
}

bool Click_RadioBtn::Check() const {
    if (!ClipList::FramesMatch(btns, ans, templateName)) return false;
    platform::Debug("cheer");
    return true;
}

}  // namespace Pinwheel::Games
