/*
 * Compiles a vertex and a fragment shader, links them and points the program's samplers at their
 * fixed texture units, so that a constructed object is ready to draw with. Compiling and linking
 * go through one check, which turns the driver's log into a GraphicsError.
 */
#include "Engine/Graphics/Gl/Program.h"

#include "Engine/Graphics/GraphicsError.h"

#include <algorithm>

namespace Engine::Gl {

namespace {

/// Shaders and programs report a failure alike, each through its own pair of functions.
void Check(GLuint name, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = 0;
    get(name, status, &succeeded);
    if (succeeded)
        return;
    char log[512] = "";
    getLog(name, sizeof log, nullptr, log);
    // The message of a GraphicsError is a single line, but driver logs often run over several.
    std::ranges::replace(log, '\n', ' ');
    throw GraphicsError(std::string("The graphics driver refuses an OpenGL ES 3.0 shader: ") + log);
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    Check(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // glUniform1i writes to the program in use, so this has to come first. A sampler that the
    // shaders lack has location -1, which OpenGL ignores.
    Use();
    glUniform1i(glGetUniformLocation(_name, "shadowMap"), ShadowMapUnit);
    glUniform1i(glGetUniformLocation(_name, "contactMap"), ContactMapUnit);
    glUniform1i(glGetUniformLocation(_name, "groundShade"), GroundShadeUnit);
}

void Program::Attach(GLenum kind, const std::string& source) const {
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace Engine::Gl
