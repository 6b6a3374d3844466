#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace Engine::Gl {

/// A vertex and a fragment shader. A uniform block named Frame reads binding 0, and a sampler named
/// shadowMap reads texture unit 1.
class Program {
public:
    /// The sources come without a version line. Throws GraphicsError when they do not compile.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }

private:
    void Attach(GLenum kind, const std::string& source) const;

    GLuint _name = glCreateProgram();
};

} // namespace Engine::Gl
