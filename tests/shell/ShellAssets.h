// A small application folder for the shell tests, written once per test
// program into a temp folder: the main movie (the volume index), a lesson
// menu in every lesson folder, a few activity screens of test classes in
// lesson 5, the cheer and fail movies, and empty MP3 files for the sounds
// the shell plays (the recording audio backend only checks that they exist).
#pragma once

#include <string>

namespace shell {

// Where the folder lives; made on the first call.
const std::string& AssetFolder();

// Layout of the generated movies, in stage coordinates (everything that
// holds them lies at the origin).
namespace layout {
inline constexpr double buttonSize = 40;
}

// Frame counts of the feedback movies as generated.
inline constexpr int dui1Frames = 3, dui2Frames = 1, dui3Frames = 5, dui4Frames = 2;
inline constexpr int cuo1Frames = 3, cuo2Frames = 4;

}  // namespace shell
