#pragma once

#include <cstddef>
#include <cstdint>

namespace furrow {

class Engine;

// One number for what the 3D view of a frame shows: the camera, the time of
// day, the shape, colour and place of every mesh drawn, and the colour, place
// and turned nodes of every model, and the game time while a model sways in
// the wind. Two frames with the same number draw
// the same picture, so an unchanged one need not be drawn again.
std::uint64_t ViewSignature(Engine& engine, int width, int height);

// Folds `size` bytes into a running signature.
std::uint64_t Fold(std::uint64_t signature, const void* bytes, std::size_t size);

}  // namespace furrow
