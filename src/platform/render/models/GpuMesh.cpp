/*
 * Puts a mesh's vertices and indices into OpenGL buffers and binds them for drawing. With vertex
 * arrays, Upload records the attribute layout once and Bind only selects it; without them, Bind
 * sets the layout each time. Upload and Bind must therefore get the same vertexArrays value for a
 * mesh.
 */
#include "platform/render/models/GpuMesh.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace furrow {

namespace {

// Each pointer refers to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
// vertex buffer must be bound first.
void SetAttributePointers() {
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<const void*>(offsetof(ModelVertex, position)));
    glEnableVertexAttribArray(kNormalAttribute);
    glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<const void*>(offsetof(ModelVertex, normal)));
    glEnableVertexAttribArray(kVertexColorAttribute);
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kVertexColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ModelVertex),
                          reinterpret_cast<const void*>(offsetof(ModelVertex, color)));
}

}  // namespace

GpuMesh GpuMesh::Upload(const std::vector<ModelVertex>& vertices, const std::vector<std::uint32_t>& indices,
                        bool vertexArrays) {
    GpuMesh mesh;
    if (vertexArrays) {
        // Bound before the index buffer, because a vertex array remembers the index buffer bound
        // while it is current.
        glGenVertexArrays(1, &mesh.vertexArray);
        glBindVertexArray(mesh.vertexArray);
    }
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ModelVertex)), vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    mesh.indexCount = int(indices.size());
    if (vertexArrays) {
        SetAttributePointers();
        glBindVertexArray(0);
    }
    return mesh;
}

// Needs a current context. Copies share the same buffer names, so release only one of them; the
// reset makes a second call on it harmless.
void GpuMesh::Release() {
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    *this = GpuMesh{};
}

void GpuMesh::Bind(bool vertexArrays) const {
    if (vertexArrays) {
        glBindVertexArray(vertexArray);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttributePointers();
}

}  // namespace furrow
