#pragma once

#include <string>

namespace furrow {

// The GLSL of the 3D view, for the shared dialect of ShaderProgram. Shapes
// and sky end in the same tone mapping, so the fog and the horizon meet.
namespace SceneShaders {

// Lamps lit per pixel at most.
constexpr int kMaxLamps = 8;

// Noise, and the tone mapping every pixel leaves by (uniform uExposure).
std::string Common();
std::string ShapeVertex();
// With the lamps' light or without.
std::string ShapeFragment(bool lamps);
std::string SkyVertex();
std::string SkyFragment();

}  // namespace SceneShaders

}  // namespace furrow
