/*
 * Uploads a mesh the first time it is asked for and then answers from a map keyed by mesh id.
 * Entries hold the mesh weakly, so the cache does not keep it alive, and Collect frees the GL
 * objects of those that have expired. Get, Collect and the destructor all make GL calls and need
 * the context current.
 */
#include "engine/backend/sdl/GlMeshCache.h"

#include <cstddef>

namespace engine {

static_assert(sizeof(Vertex) == 12 * sizeof(float), "vertices are uploaded as they lie in memory");
// Attribute 3 reads two floats starting at slot, which works only while emission follows it
// directly.
static_assert(offsetof(Vertex, emission) == offsetof(Vertex, slot) + sizeof(float), "slot and emission are one vec2");

GlMeshCache::~GlMeshCache() {
  for (auto& [id, entry] : entries_) Free(entry);
}

const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, inserted] = entries_.try_emplace(mesh->id());
  Entry& e = it->second;
  // A known id returns at once and its vertex data is not looked at again.
  if (!inserted) return e;
  e.mesh = mesh;
  e.indexCount = static_cast<GLsizei>(mesh->indices().size());
  glGenVertexArrays(1, &e.vao);
  glBindVertexArray(e.vao);
  glGenBuffers(1, &e.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, e.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Vertex)),
               mesh->vertices().data(), GL_STATIC_DRAW);
  glGenBuffers(1, &e.indices);
  // The vertex array remembers the index buffer bound while it is bound itself, so this must come
  // before it is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
               mesh->indices().data(), GL_STATIC_DRAW);
  auto attribute = [](GLuint index, GLint count, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 3, offsetof(Vertex, normal));
  attribute(2, 4, offsetof(Vertex, color));
  attribute(3, 2, offsetof(Vertex, slot));  // slot and emission side by side
  glBindVertexArray(0);
  return e;
}

// Erasing ends the life of the Entry, so a reference from Get to an expired mesh's copy must not
// be kept across this call.
void GlMeshCache::Collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::Free(Entry& e) {
  glDeleteBuffers(1, &e.vertices);
  glDeleteBuffers(1, &e.indices);
  glDeleteVertexArrays(1, &e.vao);
}

}  // namespace engine
