#pragma once

#include <cstdint>

// How far a text colour stands out from the colour behind it, and a tint that stays readable on
// any palette. Colours are 0x00BBGGRR.

// The least contrast a cell's text keeps from its background: what normal-sized text needs to be
// read without effort by users with moderately low vision.
constexpr double kMinimumTextContrast = 4.5;

// The ratio of the lighter colour's relative luminance to the darker's (each plus 0.05): 1 for
// equal colours, 21 for black on white.
double ContrastRatio(uint32_t a, uint32_t b);

// A tint (the engine's olive of a value the user cannot change) as drawn on background: the tint
// itself where it stands out enough, else the tint blended towards text (the palette's text colour,
// which stands out from the background) by the least step that does; text itself when no blend is
// enough. On a light palette the tint darkens a little, on a dark one it lightens.
uint32_t ReadableTint(uint32_t tint, uint32_t background, uint32_t text,
                      double minimum = kMinimumTextContrast);
