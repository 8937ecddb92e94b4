// What the kit tests read of a screen that kit parts were placed on.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <variant>

#include "art/ContentArt.h"

namespace kittest {

// The symbol that the root's child `name` shows (a failure if none).
inline art::ClipDraft& Shown(art::ContentScreen& screen, const std::string& name) {
    const platform::movie::Child* child = screen.Root().FindChild(name);
    EXPECT_NE(child, nullptr) << name;
    const std::string id = child ? std::get<platform::movie::InstanceItem>(child->content).symbol : name;
    EXPECT_TRUE(screen.Movie().Has(id)) << id;
    return screen.Movie().Symbol(id);
}

// How many children a clip has, on all its layers.
inline std::size_t Parts(const art::ClipDraft& clip) {
    std::size_t count = 0;
    for (const auto& layer : clip.Peek().layers) count += layer.children.size();
    return count;
}

}  // namespace kittest
