#pragma once

#include <string>

namespace furrow {

// The GLSL of the 3D view, for the shared dialect of ShaderProgram. Shapes
// and sky end in the same tone mapping (FrameLighting::ToDisplay on the
// CPU side), so the fog and the horizon meet.
namespace SceneShaders {

// Lamps lit per pixel at most.
constexpr int kMaxLamps = 4;

// Noise, and the tone mapping every pixel leaves by (uniform uExposure).
std::string Common();
// With the lamps' light or without, for the ground (its noise, lamps per
// pixel; `fine`: with the fine grain over its patches) or for other shapes
// (lamps per vertex).
std::string ShapeVertex(bool lamps, bool ground);
std::string ShapeFragment(bool lamps, bool ground, bool fine);
// The flattened shadows'.
std::string ShadowVertex();
std::string ShadowFragment();
std::string SkyVertex();
std::string SkyFragment();

}  // namespace SceneShaders

}  // namespace furrow
