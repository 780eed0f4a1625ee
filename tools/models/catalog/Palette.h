/*
 * Holds the paint as named constants, each with its red, green and blue parts from 0 to 1. The
 * model functions pass them straight to the mesh calls, so a new value reaches a model when it is
 * next built. Many are shared by unlike things, so look for other uses before changing one to suit
 * a single model.
 */
#pragma once

#include "platform/engine/math/Color.h"

// The farm's one palette: every model takes its paint from here, so the
// machines, buildings and plants sit together in one warm look.
namespace furrow::palette {

inline constexpr Color kTractorGreen{0.22f, 0.52f, 0.17f};
inline constexpr Color kHarvesterYellow{0.92f, 0.72f, 0.14f};
// Nearly neutral with a trace of blue, and shared by chassis, exhausts, hubs and the silo's ladder
// strip.
inline constexpr Color kMachineDark{0.19f, 0.19f, 0.21f};
inline constexpr Color kTyre{0.08f, 0.08f, 0.08f};
inline constexpr Color kRimYellow{0.95f, 0.78f, 0.14f};
inline constexpr Color kRimGrey{0.72f, 0.73f, 0.75f};
// Used for bare metal on machines, and also for the silo's bands and the signpost's post.
inline constexpr Color kSteel{0.62f, 0.63f, 0.66f};
inline constexpr Color kGlass{0.36f, 0.52f, 0.62f};
inline constexpr Color kRoofWhite{0.92f, 0.92f, 0.88f};
// Also the bulb of the street lamp, not just vehicle lamps.
inline constexpr Color kHeadlight{1.0f, 0.95f, 0.72f};
inline constexpr Color kTailLight{0.85f, 0.1f, 0.08f};
inline constexpr Color kTrailerRed{0.68f, 0.2f, 0.13f};
inline constexpr Color kPloughBlue{0.3f, 0.38f, 0.56f};
inline constexpr Color kSprayerBlue{0.2f, 0.4f, 0.78f};
inline constexpr Color kBoomYellow{0.92f, 0.78f, 0.2f};
inline constexpr Color kMowerRed{0.74f, 0.2f, 0.16f};
inline constexpr Color kCollectorGreen{0.3f, 0.52f, 0.3f};
inline constexpr Color kBalerOrange{0.88f, 0.5f, 0.15f};
inline constexpr Color kReelRed{0.82f, 0.18f, 0.1f};
inline constexpr Color kStraw{0.88f, 0.76f, 0.42f};
// About 0.14 darker than kStraw, enough for the net bands and end layers to stand out on a bale.
inline constexpr Color kStrawDark{0.74f, 0.6f, 0.3f};
inline constexpr Color kWheat{0.93f, 0.76f, 0.3f};
inline constexpr Color kWheatStem{0.78f, 0.68f, 0.3f};
inline constexpr Color kLeafGreen{0.24f, 0.5f, 0.16f};
inline constexpr Color kGrassGreen{0.26f, 0.58f, 0.17f};
inline constexpr Color kMeadowGreen{0.48f, 0.58f, 0.22f};
inline constexpr Color kPetalYellow{0.98f, 0.8f, 0.1f};
inline constexpr Color kSeedBrown{0.36f, 0.22f, 0.1f};
inline constexpr Color kBark{0.42f, 0.29f, 0.17f};
inline constexpr Color kCrownGreen{0.25f, 0.48f, 0.18f};
inline constexpr Color kCrownLight{0.36f, 0.58f, 0.2f};
inline constexpr Color kPalmGreen{0.3f, 0.55f, 0.2f};
inline constexpr Color kBarnRed{0.64f, 0.16f, 0.11f};
// A warm white, with less blue than red; it also paints the fuel station's canopy, the gate's
// leaves and the trailer's rails.
inline constexpr Color kTrimWhite{0.93f, 0.91f, 0.85f};
inline constexpr Color kRoofGrey{0.36f, 0.36f, 0.4f};
inline constexpr Color kRoofTile{0.6f, 0.28f, 0.18f};
inline constexpr Color kWallCream{0.92f, 0.86f, 0.7f};
// Shared by fences, gate posts, doors and the windmill's sail arms.
inline constexpr Color kWood{0.58f, 0.42f, 0.25f};
inline constexpr Color kSiloSilver{0.76f, 0.78f, 0.8f};
inline constexpr Color kConcrete{0.66f, 0.65f, 0.62f};
inline constexpr Color kFuelRed{0.82f, 0.16f, 0.12f};
// Stone and walls the scene tints (rocks of each setting, a town's blocks).
inline constexpr Color kPaleStone{0.95f, 0.93f, 0.9f};
inline constexpr Color kStone{0.5f, 0.46f, 0.41f};
inline constexpr Color kStoneDark{0.4f, 0.37f, 0.33f};
inline constexpr Color kWindowDark{0.22f, 0.27f, 0.32f};
// Equal parts make this a neutral white, unlike kTrimWhite; the clock's dial and the road sign's
// markings use it.
inline constexpr Color kFinishWhite{0.95f, 0.95f, 0.95f};
inline constexpr Color kFinishBlack{0.12f, 0.12f, 0.12f};
inline constexpr Color kShowroomDark{0.16f, 0.16f, 0.18f};
inline constexpr Color kCactusGreen{0.3f, 0.52f, 0.25f};
inline constexpr Color kCactusLight{0.4f, 0.62f, 0.32f};
// The road's landmarks and the people along it.
inline constexpr Color kLampGrey{0.32f, 0.33f, 0.35f};
inline constexpr Color kDenim{0.2f, 0.28f, 0.55f};
inline constexpr Color kShirtRed{0.75f, 0.2f, 0.15f};
inline constexpr Color kSkin{0.9f, 0.72f, 0.55f};
inline constexpr Color kBootBrown{0.3f, 0.2f, 0.12f};
inline constexpr Color kClockStone{0.78f, 0.74f, 0.62f};
inline constexpr Color kSignGreen{0.15f, 0.45f, 0.2f};
inline constexpr Color kMillWhite{0.9f, 0.9f, 0.88f};
// A mesa's rock strata, pale so that its scene paints them.
inline constexpr Color kStrataPale{0.97f, 0.95f, 0.92f};
// Darker than kStrataPale by 0.13 to 0.16 in each part, so the bands still differ after the scene
// has tinted both.
inline constexpr Color kStrataDark{0.84f, 0.8f, 0.76f};

}  // namespace furrow::palette
