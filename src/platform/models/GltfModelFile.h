#pragma once

#include "platform/models/Model.h"
#include "platform/text/ExpectedFwd.h"

#include <string>

namespace furrow {

// glTF 2.0 files to and from our models. glTF's axes are right-handed with a
// model facing +z; ours are left-handed with x to the right, so x is mirrored
// both ways. The mirror keeps a model looking as it did, so each triangle's
// corners are swapped too: glTF's front faces run counter-clockwise, ours
// clockwise. The reader takes a .glb or a .gltf (triangles only, the
// material's base colour multiplied into the vertex colours); the writer
// makes a .glb whose bytes depend on nothing but the model.
Expected<Model> ReadGltfModel(const std::string& path);
Expected<std::string> WriteGlbModel(const Model& model);

}  // namespace furrow
