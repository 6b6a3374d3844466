#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace Engine::Gl {

/// The texture units that the samplers shadowMap, contactMap and groundShade read. Any other reads unit 0.
inline constexpr int ShadowMapUnit = 1;
inline constexpr int ContactMapUnit = 2;
inline constexpr int GroundShadeUnit = 3;

/// A vertex and a fragment shader. Their uniform block reads binding 0.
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
