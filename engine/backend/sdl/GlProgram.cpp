/*
 * Builds a GL program from two shader sources and deletes it with the object. A compile or link
 * failure is logged under the given name and leaves no program behind, so the caller finds out by
 * checking the object and not through an exception.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <vector>

#include "engine/backend/sdl/ForeignAllocations.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Returns 0 on failure, a name that GL never gives to a shader.
GLuint Compile(GLenum kind, const char* source, const std::string& name) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // A longer message is cut to fit, and GL ends it with a null, so it can be appended as a C
    // string.
    std::vector<char> log(4096);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    Log::Error("[Renderer] Shader " + name + " does not compile: " + log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
  ForeignAllocations foreign;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
  // Compiled even when the vertex shader failed, so one run reports the errors of both.
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      std::vector<char> log(4096);
      glGetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
      Log::Error("[Renderer] Shader " + name + " does not link: " + log.data());
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A shader still attached to the program is only marked here and goes away with the program;
  // after a failure it is freed at once.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

}  // namespace engine
