// The warm, calm colours of the whole course. Every recipe takes its colours
// from here so that the screens look like one book. Saturation is kept soft:
// strong primaries appear only where a screen's answer is a colour.
#pragma once

#include <cstdint>

namespace art::Colours {

using Rgb = std::uint32_t;

// Paper and ink.
inline constexpr Rgb cream = 0xFFF6E6;     // page background
inline constexpr Rgb paper = 0xFFFCF5;     // cards and strips
inline constexpr Rgb sand = 0xF3E3C8;      // soft shadows, empty slots
inline constexpr Rgb ink = 0x5A4032;       // outlines and text: warm brown, never black
inline constexpr Rgb inkSoft = 0x8C6E5D;   // secondary text
inline constexpr Rgb white = 0xFFFFFF;

// The friendly hues.
inline constexpr Rgb coral = 0xF2876B;
inline constexpr Rgb peach = 0xF8B88B;
inline constexpr Rgb sun = 0xFFCB5C;
inline constexpr Rgb butter = 0xFFE59A;
inline constexpr Rgb leaf = 0x86C17A;
inline constexpr Rgb mint = 0xBFE3B4;
inline constexpr Rgb sky = 0x7CC3E6;
inline constexpr Rgb mist = 0xCBE8F5;
inline constexpr Rgb lilac = 0xB9A2DA;
inline constexpr Rgb rose = 0xF3A6B8;
inline constexpr Rgb berry = 0xD9667F;
inline constexpr Rgb cocoa = 0xB07A56;
inline constexpr Rgb plum = 0xA07CC8;

// The answer colours (a screen that asks for "yellow" asks for this yellow).
inline constexpr Rgb red = 0xE84A3C;
inline constexpr Rgb yellow = 0xFFD23F;
inline constexpr Rgb blue = 0x3D7FD9;
inline constexpr Rgb green = 0x4DAF5A;
inline constexpr Rgb orange = 0xF59A32;
inline constexpr Rgb purple = 0x8E5CC4;
inline constexpr Rgb pink = 0xF07AAE;

// Button faces: each standard button keeps its colour on every screen.
inline constexpr Rgb buttonIntro = sky;
inline constexpr Rgb buttonReturn = coral;
inline constexpr Rgb buttonRestart = sun;
inline constexpr Rgb buttonCheck = leaf;
inline constexpr Rgb buttonStep = lilac;  // Prev and Next

// Cycled through by lists of things that only need to look different.
inline constexpr Rgb cardHues[] = {coral, sun, leaf, sky, lilac, rose, peach, mint};
// Mats that sit side by side on one screen: any two of these tell apart at
// a glance, even as the faint tint of a mat (ColourDifference::Clear).
inline constexpr Rgb matHues[] = {berry, sun, leaf, sky, plum, cocoa};

}  // namespace art::Colours
