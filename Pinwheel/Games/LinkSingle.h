// The rules of the linking templates in which each button holds at most one
// link: button i's `link` is its partner's index (absent while unlinked) and
// its `line` the line shared with that partner. A new link replaces the old
// links of both its buttons; a former partner keeps its value until it is
// linked anew or InitState runs. Link_Single, Link_Single2 and Link_Single4
// differ only in their key and in Link_Single4's colour gate.
#pragma once

#include <optional>
#include <vector>

#include "Pinwheel/Games/LinkCore.h"

namespace Pinwheel::Games {

class LinkSingle : public LinkCore {
public:
    // The partner's index; none while the button is unlinked.
    static std::optional<int> LinkOf(const platform::Clip& btn);
    static LineLayer* LineOf(const platform::Clip& btn);

protected:
    // How a key reads a negative entry.
    enum class KeyRule {
        NegativeNotJudged,  // any negative entry: the button is not judged
        MinusTwoUnlinked,   // -1 not judged, -2 must stay unlinked, other negatives never met
    };
    LinkSingle(std::string templateName, KeyRule rule) : LinkCore(std::move(templateName)), rule(rule) {}

    // Writes "link " and each button's partner (or "null"), in index order,
    // up to the first button that fails.
    bool CheckKey(const std::vector<int>& key) const;
    // Link_Single4 answers only after its colour clip.
    virtual bool Answering() const { return true; }

    std::vector<int> ansArray;

private:
    void OnButton(int k) override;
    void ForgetLinks(platform::Clip& btn) const override { btn.Extra().Erase("link"); }
    void StartFrom(platform::Clip& btn, int k);
    void EndAt(platform::Clip& btn, int k);

    KeyRule rule;
};

}  // namespace Pinwheel::Games
