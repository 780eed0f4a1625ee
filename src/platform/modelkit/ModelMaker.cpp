/*
 * Gathers nodes and mesh builders step by step, then turns them into a finished model with shading
 * baked into its vertex colours. Nodes hold indices into the builder list, and finishing copies
 * the builders out in the same order, so those indices serve as mesh indices unchanged. The bake
 * first places every node in the root's axes and collects the placed triangles into boxed parts.
 * It then casts a fixed fan of rays from each vertex against the ground and those parts, and
 * darkens the colour by the share that is blocked.
 */
#include "platform/modelkit/ModelMaker.h"

#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace furrow {

ModelMaker::ModelMaker(std::string rootName) {
    ModelNode root;
    root.name = std::move(rootName);
    model_.nodes.push_back(root);
}

int ModelMaker::AddNode(std::string name, int parent, Vector3 translation, Quaternion rotation) {
    ModelNode node;
    node.name = std::move(name);
    node.parent = parent;
    node.translation = translation;
    node.rotation = rotation;
    const int index = int(model_.nodes.size());
    // `parent` must be the index of a node already added. That keeps parents ahead of their
    // children in the list, which the pose loop in the bake relies on.
    model_.nodes[std::size_t(parent)].children.push_back(index);
    model_.nodes.push_back(node);
    return index;
}

int ModelMaker::FindNode(const std::string& name) const { return model_.FindNode(name); }

MeshBuilder& ModelMaker::Mesh(int node) {
    ModelNode& n = model_.nodes[std::size_t(node)];
    // The first request makes the builder, later ones return the same one. Adding a builder can
    // move the others in memory, so a reference fetched earlier must not be used after another
    // node gets its first mesh.
    if (n.mesh < 0) {
        n.mesh = int(builders_.size());
        builders_.emplace_back();
    }
    return builders_[std::size_t(n.mesh)];
}

void ModelMaker::ShareMesh(int node, int other) {
    // Copies the index as it is now, so `other` needs its mesh first; otherwise -1 is copied and
    // nothing is shared.
    model_.nodes[std::size_t(node)].mesh = model_.nodes[std::size_t(other)].mesh;
}

Model ModelMaker::Finish(const Occlusion& occlusion) const {
    // Working on a copy leaves the maker untouched, so finishing again with other settings starts
    // from the unshaded colours.
    Model model = model_;
    for (const MeshBuilder& builder : builders_) {
        model.meshes.push_back(builder.mesh());
        model.meshes.back().UpdateBounds();
    }
    BakeAmbientOcclusion(model, occlusion);
    return model;
}

namespace {

// One corner and the two edges leaving it, worked out once because every ray test needs them in
// this form.
struct Triangle {
    Vector3 a, edge1, edge2;
};

// The triangles of one placed mesh and the box around them, so that a ray
// that misses the box skips them all.
struct Part {
    std::vector<Triangle> triangles;
    Vector3 min, max;
};

// Möller–Trumbore, both faces: closed shapes occlude from either side.
bool Hits(const Triangle& t, const Vector3& origin, const Vector3& direction, float reach) {
    const Vector3 p = Vector3::Cross(direction, t.edge2);
    const float det = Vector3::Dot(t.edge1, p);
    // A determinant near zero means the ray runs along the triangle's plane or the triangle has no
    // area, and the division below would blow up.
    if (std::abs(det) < 1e-9f) return false;
    const float inv = 1 / det;
    const Vector3 s = origin - t.a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    const Vector3 q = Vector3::Cross(s, t.edge1);
    const float v = Vector3::Dot(direction, q) * inv;
    // u and v are the shares of the two edges. With u = 0.7 and v = 0.5 the sum is 1.2, which lies
    // beyond the edge opposite `a`.
    if (v < 0 || u + v > 1) return false;
    const float distance = Vector3::Dot(t.edge2, q) * inv;
    return distance > 0 && distance < reach;
}

bool HitsBox(const Part& part, const Vector3& origin, const Vector3& direction, float reach) {
    // Narrows the stretch of ray inside the box one axis at a time, starting from 0 to `reach`.
    // For a box from x = 1 to 2, an origin at 0 and a direction x of 0.5, the ray enters at 2 and
    // leaves at 4; with a reach of 1.2 that is a miss.
    float near = 0, far = reach;
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z},
                lo[3] = {part.min.x, part.min.y, part.min.z}, hi[3] = {part.max.x, part.max.y, part.max.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so the origin alone decides,
        // without dividing by nearly zero.
        if (std::abs(d[i]) < 1e-9f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    return true;
}

// Directions spread evenly over the hemisphere about +y, denser towards the
// top as daylight is (a golden-angle spiral, cosine weighted).
std::vector<Vector3> HemisphereRays(int count) {
    std::vector<Vector3> rays;
    const float golden = Mathf::PI * (3 - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        // The square root gives every ray an equal share of the disc below the hemisphere, and
        // lifting the points onto it yields the cosine weighting. With 24 rays, the first has r =
        // 0.144 and y = 0.99, the last the reverse.
        const float r = std::sqrt((float(i) + 0.5f) / float(count));
        const float angle = golden * float(i);
        const float y = std::sqrt(std::max(0.0f, 1 - r * r));
        rays.push_back({r * std::cos(angle), y, r * std::sin(angle)});
    }
    return rays;
}

constexpr int kRays = 24;

}  // namespace

void BakeAmbientOcclusion(Model& model, const ModelMaker::Occlusion& occlusion) {
    // Every node's pose at rest, in the root's axes.
    std::vector<Matrix4x4> pose(model.nodes.size(), Matrix4x4::identity());
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        const Matrix4x4 local = Matrix4x4::TRS(n.translation, n.rotation, n.scale);
        pose[i] = n.parent >= 0 ? pose[std::size_t(n.parent)] * local : local;
    }
    std::vector<Part> parts;
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        if (model.nodes[i].mesh < 0) continue;
        const ModelMesh& mesh = model.meshes[std::size_t(model.nodes[i].mesh)];
        Part part;
        for (std::size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
            Vector3 corner[3];
            for (int c = 0; c < 3; ++c) {
                const float* p = mesh.vertices[mesh.indices[k + std::size_t(c)]].position;
                corner[c] = pose[i].MultiplyPoint3x4({p[0], p[1], p[2]});
            }
            part.triangles.push_back({corner[0], corner[1] - corner[0], corner[2] - corner[0]});
        }
        // A part without triangles has no first corner to start its box from.
        if (part.triangles.empty()) continue;
        part.min = part.max = part.triangles.front().a;
        for (const Triangle& t : part.triangles)
            for (const Vector3& p : {t.a, t.a + t.edge1, t.a + t.edge2}) {
                part.min = Vector3{std::min(part.min.x, p.x), std::min(part.min.y, p.y), std::min(part.min.z, p.z)};
                part.max = Vector3{std::max(part.max.x, p.x), std::max(part.max.y, p.y), std::max(part.max.z, p.z)};
            }
        parts.push_back(std::move(part));
    }
    const std::vector<Vector3> rays = HemisphereRays(kRays);

    // Each mesh is baked once, where its first node places it.
    std::vector<bool> baked(model.meshes.size(), false);
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const int m = model.nodes[i].mesh;
        if (m < 0 || baked[std::size_t(m)]) continue;
        // The colours are multiplied in place, so a second pass over a shared mesh would darken it
        // twice.
        baked[std::size_t(m)] = true;
        for (ModelVertex& v : model.meshes[std::size_t(m)].vertices) {
            const Vector3 normal = pose[i].MultiplyVector({v.normal[0], v.normal[1], v.normal[2]}).normalized();
            // Starting slightly off the surface keeps a ray from hitting the triangles its own
            // vertex belongs to.
            const Vector3 origin =
                pose[i].MultiplyPoint3x4({v.position[0], v.position[1], v.position[2]}) + normal * 0.01f;
            // Axes about the normal for turning the rays.
            const Vector3 side = std::abs(normal.y) < 0.9f ? Vector3::Cross(normal, Vector3::up()).normalized()
                                                           : Vector3::Cross(normal, Vector3{1, 0, 0}).normalized();
            const Vector3 other = Vector3::Cross(side, normal);
            int blocked = 0;
            for (const Vector3& r : rays) {
                const Vector3 direction = side * r.x + normal * r.y + other * r.z;
                // The ground is a plane met at -above / direction.y: from 0.5 up with direction.y
                // = -0.5 that is 1, within a reach of 1.2. Vertices below the ground are not
                // shaded by it.
                const float above = origin.y - occlusion.groundHeight;
                bool hit =
                    occlusion.ground && direction.y < -1e-4f && above >= 0 && -above / direction.y < occlusion.reach;
                for (std::size_t p = 0; p < parts.size() && !hit; ++p) {
                    if (!HitsBox(parts[p], origin, direction, occlusion.reach)) continue;
                    for (const Triangle& t : parts[p].triangles)
                        if (Hits(t, origin, direction, occlusion.reach)) {
                            hit = true;
                            break;
                        }
                }
                blocked += hit ? 1 : 0;
            }
            // With 12 of 24 rays blocked at strength 0.6, light is 0.7 and a channel of 200
            // becomes 140. A strength within 0..1 keeps the result inside a byte; alpha is left
            // alone.
            const float light = 1 - occlusion.strength * float(blocked) / float(rays.size());
            for (int c = 0; c < 3; ++c) v.color[c] = std::uint8_t(float(v.color[c]) * light + 0.5f);
        }
    }
}

}  // namespace furrow
