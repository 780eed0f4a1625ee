#pragma once

#include <string_view>

namespace furrow {

// What each of the window's three quality tiers draws. The game keeps six
// quality levels (its loading screen picks one by the device's memory); the
// lowest two draw as Low, the middle one as Medium, the rest as High.
struct RenderQuality {
    enum Tier { Low, Medium, High };

    Tier tier = Medium;
    // Of the camera's far plane.
    float drawDistanceShare = 0.7f;
    // Metres along the view that shapes throw shadows to; 0 is none.
    float shadowDistance = 40;
    // Live particles of each kind at most.
    int particlesPerKind = 160;
    // Multisampling wanted, where the context offers it; else an edge-smoothing pass.
    int antiAliasingSamples = 2;
    bool smoothEdges = true;
    // Lamps lighting the scene at once (the nearest ones).
    int lamps = 6;
    // Noise on the ground: 0 none, 1 broad patches, 2 fine grain over them.
    int groundDetail = 1;
    // The sky's gradient, sun and clouds; without it the horizon's colour.
    bool sky = true;
    bool clouds = true;
    bool hills = true;

    static RenderQuality ForLevel(int qualityLevel);
    // The game level each tier stands for on the settings screen.
    static int LevelOf(Tier tier);
    static std::string_view NameOf(Tier tier);
};

}  // namespace furrow
