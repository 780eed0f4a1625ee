/*
 * Converts between glTF files and the engine's models by way of tinygltf's in-memory form. Reading
 * loads the file, turns each mesh into one vertex and index list through bounds-checked accessor
 * readers, then walks the node tree from its roots so that parents land before their children.
 * Writing goes the other way, packing every array into a single buffer and copying node and mesh
 * indices unchanged. Both directions apply the same mirror in x and the same corner swap, so one
 * undoes the other. Problems found along the way come back as a failure with a message rather than
 * a partial model.
 */
#include "platform/models/GltfModelFile.h"

#include "platform/text/Expected.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <tiny_gltf.h>

namespace furrow {

namespace {

// Reads three elements without checking, so callers test the size first.
Vector3 Mirrored(const std::vector<double>& v) { return Vector3{-float(v[0]), float(v[1]), float(v[2])}; }
// A mirror in x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). Applying it twice gives the original back, so
// reader and writer share it.
Quaternion Mirrored(const Quaternion& q) { return Quaternion{q.x, -q.y, -q.z, q.w}; }

// Element `index` of an accessor as up to four floats, normalised integers
// turned into 0..1 as glTF defines them.
class AccessorReader {
public:
    // `base_` is set only after every check has passed, so any early return leaves ok() false and
    // count() 0. The reader points into the file's own buffer and must not outlive it.
    AccessorReader(const tinygltf::Model& file, int accessor) {
        if (accessor < 0 || std::size_t(accessor) >= file.accessors.size()) return;
        const tinygltf::Accessor& a = file.accessors[std::size_t(accessor)];
        if (a.bufferView < 0 || std::size_t(a.bufferView) >= file.bufferViews.size()) return;
        const tinygltf::BufferView& view = file.bufferViews[std::size_t(a.bufferView)];
        if (view.buffer < 0 || std::size_t(view.buffer) >= file.buffers.size()) return;
        const std::vector<unsigned char>& data = file.buffers[std::size_t(view.buffer)].data;
        components_ = tinygltf::GetNumComponentsInType(std::uint32_t(a.type));
        size_ = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
        const int stride = a.ByteStride(view);
        if (components_ <= 0 || size_ <= 0 || stride <= 0) return;
        const std::size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a whole stride. Ten three-float positions
        // spaced 16 bytes apart end 9 * 16 + 12 = 156 bytes after the start.
        const std::size_t last =
            a.count == 0 ? start : start + (a.count - 1) * std::size_t(stride) + std::size_t(components_ * size_);
        // The data has to end inside both the buffer and its view, or Get could read past them.
        if (last > data.size() || last > view.byteOffset + view.byteLength) return;
        base_ = data.data() + start;
        stride_ = std::size_t(stride);
        count_ = a.count;
        type_ = a.componentType;
        normalized_ = a.normalized;
    }
    bool ok() const { return base_ != nullptr; }
    std::size_t count() const { return count_; }
    int components() const { return components_; }
    // No range check here: callers must have seen ok() and keep `index` below count() and
    // `component` below components(). Integers not marked normalised come out at their own value,
    // which is how vertex indices are read.
    float Get(std::size_t index, int component) const {
        const unsigned char* p = base_ + index * stride_ + std::size_t(component * size_);
        switch (type_) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(p, 1);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(p, 255);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(p, 65535);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(p, 1);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<std::int8_t>(p, 127);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<std::int16_t>(p, 32767);
        default: return 0;
        }
    }

private:
    template <class T>
    float Load(const unsigned char* p, float normalizedBy) const {
        T value;
        // Copied byte by byte because the file's data need not be aligned for T.
        std::memcpy(&value, p, sizeof value);
        // Signed types have one value below the range: the byte -128 gives -1.008, which is held
        // at -1.
        return normalized_ ? std::max(float(value) / normalizedBy, -1.0f) : float(value);
    }

    const unsigned char* base_ = nullptr;
    std::size_t stride_ = 0;
    std::size_t count_ = 0;
    int components_ = 0;
    int size_ = 0;
    int type_ = 0;
    bool normalized_ = false;
};

// Clamping comes first, since converting a float outside the byte's range is undefined. Adding a
// half rounds to nearest, so 0.5 gives 128.
std::uint8_t ToByte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Joins all primitives of a glTF mesh into one vertex and index list, with each one's material
// colour multiplied into its vertices. The first unusable primitive fails the whole mesh.
Expected<ModelMesh> ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh) {
    ModelMesh out;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // A mode of -1 means the file gave none, and glTF's default is triangles.
        if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
            return Fail("mesh " + mesh.name + " has a primitive that is not triangles");
        const auto attribute = [&](const char* name) {
            const auto it = primitive.attributes.find(name);
            // An absent attribute becomes accessor -1, which the reader turns into ok() being
            // false.
            return AccessorReader(file, it == primitive.attributes.end() ? -1 : it->second);
        };
        const AccessorReader positions = attribute("POSITION"), normals = attribute("NORMAL"),
                             colors = attribute("COLOR_0");
        if (!positions.ok() || positions.components() != 3)
            return Fail("mesh " + mesh.name + " has no readable positions");
        if (!normals.ok() || normals.count() != positions.count())
            return Fail("mesh " + mesh.name + " has no normals for its positions");
        // Colours are optional: a set that is unreadable, has the wrong count or has too few
        // channels is ignored and the vertices count as white. Three-channel colours get an alpha
        // of 1.
        const bool colored = colors.ok() && colors.count() == positions.count() && colors.components() >= 3;
        // White leaves the vertex colours as they are when the primitive has no material.
        float paint[4] = {1, 1, 1, 1};
        if (primitive.material >= 0 && std::size_t(primitive.material) < file.materials.size()) {
            const auto& factor = file.materials[std::size_t(primitive.material)].pbrMetallicRoughness.baseColorFactor;
            for (std::size_t i = 0; i < 4 && i < factor.size(); ++i) paint[i] = float(factor[i]);
        }
        // Indices in a primitive count from its own first vertex. After a primitive of 24
        // vertices, index 0 of the next one must become 24.
        const std::size_t first = out.vertices.size();
        if (first + positions.count() > 0xFFFFFFFFu) return Fail("mesh " + mesh.name + " is too large");
        for (std::size_t i = 0; i < positions.count(); ++i) {
            ModelVertex v{};
            v.position[0] = -positions.Get(i, 0);
            v.position[1] = positions.Get(i, 1);
            v.position[2] = positions.Get(i, 2);
            v.normal[0] = -normals.Get(i, 0);
            v.normal[1] = normals.Get(i, 1);
            v.normal[2] = normals.Get(i, 2);
            for (int c = 0; c < 4; ++c) {
                const float painted = colored && c < colors.components() ? colors.Get(i, c) : 1.0f;
                // A vertex colour of 0.5 under a base colour of 0.5 gives 0.25, stored as 64.
                v.color[c] = ToByte(painted * paint[c]);
            }
            out.vertices.push_back(v);
        }
        const AccessorReader indices(file, primitive.indices);
        // Without an index list the vertices themselves, in order, are the triangle corners.
        const std::size_t corners = primitive.indices >= 0 ? indices.count() : positions.count();
        if (primitive.indices >= 0 && (!indices.ok() || indices.components() != 1))
            return Fail("mesh " + mesh.name + " has unreadable indices");
        // The swap below looks one corner ahead, so a list of 5 corners would make i = 4 read
        // corner 5, past the end.
        if (corners % 3 != 0) return Fail("mesh " + mesh.name + " has a broken triangle list");
        for (std::size_t i = 0; i < corners; ++i) {
            // Each triangle's last two corners swap: the winding our front faces have.
            const std::size_t corner = i % 3 == 0 ? i : i % 3 == 1 ? i + 1 : i - 1;
            const std::size_t index = primitive.indices >= 0 ? std::size_t(indices.Get(corner, 0)) : corner;
            // Checked against this primitive's own count before the offset is added, so no
            // triangle can reach past its vertices or into a later primitive.
            if (index >= positions.count()) return Fail("mesh " + mesh.name + " has an index past its vertices");
            out.indices.push_back(std::uint32_t(first + index));
        }
    }
    out.UpdateBounds();
    return out;
}

}  // namespace

Expected<Model> ReadGltfModel(const std::string& path) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model file;
    std::string error, warning;
    // The ending alone decides the format, and only in lower case; every other name is read as the
    // JSON form.
    const bool binary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    const bool read = binary ? loader.LoadBinaryFromFile(&file, &error, &warning, path)
                             : loader.LoadASCIIFromFile(&file, &error, &warning, path);
    if (!read) {
        // Line breaks are dropped so that the message stays on one line.
        error.erase(std::remove(error.begin(), error.end(), '\n'), error.end());
        return Fail(error.empty() ? "not a readable glTF file" : error);
    }

    Model model;
    std::vector<int> meshOf(file.meshes.size(), -1);
    for (std::size_t i = 0; i < file.meshes.size(); ++i) {
        Expected<ModelMesh> mesh = ReadMesh(file, file.meshes[i]);
        if (!mesh) return mesh.failure();
        meshOf[i] = int(model.meshes.size());
        model.meshes.push_back(std::move(*mesh));
    }

    std::vector<int> roots;
    // A negative default scene means the file names none, and the first is used.
    const int scene = file.defaultScene >= 0 ? file.defaultScene : 0;
    if (std::size_t(scene) < file.scenes.size()) roots = file.scenes[std::size_t(scene)].nodes;
    if (roots.empty())
        for (std::size_t i = 0; i < file.nodes.size(); ++i) roots.push_back(int(i));
    // More than one root node hangs below an unnamed one.
    std::vector<std::pair<int, int>> pending;  // (file node, parent in the model)
    if (roots.size() != 1) model.nodes.push_back(ModelNode{});
    // The list is used as a stack, so roots go on in reverse to come off in file order. A lone
    // root gets parent -1; several get the unnamed node at index 0.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) pending.emplace_back(*it, model.nodes.empty() ? -1 : 0);
    std::vector<bool> seen(file.nodes.size(), false);
    while (!pending.empty()) {
        const auto [index, parent] = pending.back();
        pending.pop_back();
        // Refusing a node met before keeps the result a tree, and stops a loop in the file from
        // running forever.
        if (index < 0 || std::size_t(index) >= file.nodes.size() || seen[std::size_t(index)])
            return Fail("the node tree refers to a missing or repeated node");
        seen[std::size_t(index)] = true;
        const tinygltf::Node& n = file.nodes[std::size_t(index)];
        if (!n.matrix.empty())
            return Fail("node " + n.name + " is placed by a matrix; give it translation, rotation and scale");
        ModelNode node;
        node.name = n.name;
        node.parent = parent;
        // Any part of the placement the file leaves out keeps the node's default.
        if (n.translation.size() == 3) node.translation = Mirrored(n.translation);
        if (n.rotation.size() == 4)
            node.rotation = Mirrored(
                Quaternion{float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]), float(n.rotation[3])});
        // Scale is not mirrored: flipping an axis does not change how far things stretch along it.
        if (n.scale.size() == 3) node.scale = Vector3{float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
        if (n.mesh >= 0) {
            if (std::size_t(n.mesh) >= meshOf.size()) return Fail("node " + n.name + " refers to a missing mesh");
            node.mesh = meshOf[std::size_t(n.mesh)];
        }
        const int at = int(model.nodes.size());
        // The parent is already in the list, because children are queued only once their parent's
        // index is known.
        if (parent >= 0) model.nodes[std::size_t(parent)].children.push_back(at);
        model.nodes.push_back(std::move(node));
        // Pushed in reverse so that children are added in file order, each followed by its whole
        // subtree.
        for (auto child = n.children.rbegin(); child != n.children.rend(); ++child) pending.emplace_back(*child, at);
    }
    if (model.nodes.empty()) return Fail("the file has no nodes");
    return model;
}

namespace {

// Appends `bytes` to the buffer, 4-byte aligned, as a view of its own.
int AddView(tinygltf::Model& file, const void* bytes, std::size_t length, int target) {
    // Buffer 0 must exist already. With 10 bytes in it, two zeros are added and the view starts at
    // 12, since glTF wants data aligned to its component size.
    std::vector<unsigned char>& data = file.buffers[0].data;
    while (data.size() % 4) data.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = length;
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(bytes);
    data.insert(data.end(), p, p + length);
    file.bufferViews.push_back(view);
    return int(file.bufferViews.size() - 1);
}

// Describes a view from its first byte and returns the new accessor's index. Adding one may move
// the others in memory, so references to them do not last across calls.
int AddAccessor(tinygltf::Model& file, int view, int componentType, int type, std::size_t count, bool normalized) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = componentType;
    a.type = type;
    a.count = count;
    a.normalized = normalized;
    file.accessors.push_back(a);
    return int(file.accessors.size() - 1);
}

}  // namespace

// Meshes and nodes are written in the model's order, so the indices in `mesh` and `children` hold
// in the file as they are. All meshes share the one material, and their colours travel in the
// vertices.
Expected<std::string> WriteGlbModel(const Model& model) {
    tinygltf::Model file;
    file.asset.version = "2.0";
    file.asset.generator = "furrow-models";
    file.buffers.emplace_back();
    tinygltf::Material paint;
    paint.name = "Paint";
    // Set outright because glTF takes a missing metallic factor as 1, fully metal.
    paint.pbrMetallicRoughness.metallicFactor = 0;
    paint.pbrMetallicRoughness.roughnessFactor = 0.9;
    file.materials.push_back(paint);

    for (const ModelMesh& mesh : model.meshes) {
        // With at most 65,535 vertices the highest index is 65,534, so valid indices survive the
        // narrowing to 16 bits and stay clear of 65,535, which glTF does not allow as an index.
        if (mesh.vertices.size() > 0xFFFF) return Fail("a mesh has more vertices than 16-bit indices reach");
        std::vector<float> positions, normals;
        std::vector<std::uint8_t> colors;
        for (const ModelVertex& v : mesh.vertices) {
            positions.insert(positions.end(), {-v.position[0], v.position[1], v.position[2]});
            normals.insert(normals.end(), {-v.normal[0], v.normal[1], v.normal[2]});
            colors.insert(colors.end(), v.color, v.color + 4);
        }
        std::vector<std::uint16_t> indices(mesh.indices.begin(), mesh.indices.end());
        // The mirrored x turns every triangle inside out, and swapping two corners restores its
        // front.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = 0;
        const std::size_t n = mesh.vertices.size();
        const int position = AddAccessor(
            file, AddView(file, positions.data(), positions.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER),
            TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, n, false);
        // glTF asks for the bounds of the positions.
        tinygltf::Accessor& bounds = file.accessors[std::size_t(position)];
        // Mirroring trades the ends of x: a mesh from -1 to 3 runs from -3 to 1 in the file. The
        // stored bounds must be current, as they are not worked out again here.
        bounds.minValues = {-mesh.boundsMax.x, mesh.boundsMin.y, mesh.boundsMin.z};
        bounds.maxValues = {-mesh.boundsMin.x, mesh.boundsMax.y, mesh.boundsMax.z};
        primitive.attributes["POSITION"] = position;
        primitive.attributes["NORMAL"] = AddAccessor(
            file, AddView(file, normals.data(), normals.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER),
            TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, n, false);
        // Marked normalised so that 0..255 reads as 0..1; the reader divides by 255 and gets the
        // same bytes back.
        primitive.attributes["COLOR_0"] =
            AddAccessor(file, AddView(file, colors.data(), colors.size(), TINYGLTF_TARGET_ARRAY_BUFFER),
                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, n, true);
        primitive.indices = AddAccessor(
            file,
            AddView(file, indices.data(), indices.size() * sizeof(std::uint16_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
            TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, indices.size(), false);
        tinygltf::Mesh out;
        out.primitives.push_back(primitive);
        file.meshes.push_back(out);
    }
    for (const ModelNode& node : model.nodes) {
        tinygltf::Node out;
        out.name = node.name;
        out.mesh = node.mesh;
        out.children = node.children;
        const Vector3& t = node.translation;
        // Placements that equal glTF's defaults are left out, and the reader fills in the same
        // values.
        if (t != Vector3{}) out.translation = {-double(t.x), double(t.y), double(t.z)};
        const Quaternion q = Mirrored(node.rotation);
        if (!(q == Quaternion::identity())) out.rotation = {q.x, q.y, q.z, q.w};
        if (node.scale != Vector3{1, 1, 1}) out.scale = {node.scale.x, node.scale.y, node.scale.z};
        file.nodes.push_back(out);
    }
    tinygltf::Scene scene;
    // Nodes without a parent are the scene's roots. A model with one root reads back without an
    // extra node above it.
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent < 0) scene.nodes.push_back(int(i));
    file.scenes.push_back(scene);
    file.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    // The last two arguments choose compact output and the binary form.
    if (!writer.WriteGltfSceneToStream(&file, out, false, true)) return Fail("the model could not be written");
    return out.str();
}

}  // namespace furrow
