#include "platform/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Numbers.h"
#include "platform/render/GlTexture.h"

namespace voidhop {
namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 placeAndTexCoord;
layout(location = 1) in vec4 vertexColor;
out vec2 texCoord;
flat out vec4 tint;
void main() {
    gl_Position = vec4(placeAndTexCoord.xy, 0.0, 1.0);
    texCoord = placeAndTexCoord.zw;
    tint = vertexColor;
})";

// The bias keeps a mipmap level in use down to half size, where bilinear filtering is still exact.
constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 texCoord;
flat in vec4 tint;
out vec4 color;
vec4 texel() { return texture(image, texCoord, -0.5).bgra; }
)";

GLuint buildProgram(const char* fragmentMain) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, std::string(FRAGMENT_HEAD) + "void main() {" + fragmentMain + "}");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot compile the shaders");
    return program;
}

/// With premultiplied colours, adding is just blending with an alpha of 0.
std::array<std::uint8_t, 4> vertexColor(Color color, const PaintState& state) {
    const double alpha = std::clamp(color.alpha * state.alpha, 0.0, 1.0);
    const auto byte = [alpha](double value) {
        return static_cast<std::uint8_t>(toInt(value * alpha * 255 + 0.5));
    };
    return {byte(color.red()), byte(color.green()), byte(color.blue()),
            byte(state.blend != BlendMode::Add)};
}

/// Corners in GL's coordinates, where the target runs from -1 to 1.
bool mayShow(const Corners& corners) {
    const auto all = [&](auto test) { return std::ranges::all_of(corners, test); };
    constexpr double FAR_OFF = 1e9;
    return all([](Point p) { return std::abs(p.x) < FAR_OFF && std::abs(p.y) < FAR_OFF; }) &&
           !all([](Point p) { return p.x <= -1; }) && !all([](Point p) { return p.x >= 1; }) &&
           !all([](Point p) { return p.y <= -1; }) && !all([](Point p) { return p.y >= 1; });
}

}  // namespace

QuadBatch::QuadBatch()
    : plainProgram_(buildProgram("color = tint;")),
      texturedProgram_(buildProgram("color = texel() * tint;")) {
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    for (const GLuint program : {plainProgram_, texturedProgram_, cutOutProgram_}) {
        glDeleteProgram(program);
    }
}

void QuadBatch::beginFrame(Point size) {
    size_ = size;
    drawCalls_ = 0;
}

void QuadBatch::add(const std::shared_ptr<GlTexture>& texture, const PaintedQuad& quad,
                    const PaintState& state) {
    const Matrix toGl = state.matrix.then({2 / size_.x, 0, 0, -2 / size_.y, -1, 1});
    Corners corners = quad.corners;
    for (Point& corner : corners) corner = toGl.apply(corner);
    if (!mayShow(corners)) return;

    const BlendMode blend = state.blend == BlendMode::Add ? BlendMode::Normal : state.blend;
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;

    const auto color = vertexColor(quad.color, state);
    translucent_ |= color[3] != 255;
    for (const int i : {0, 1, 2, 2, 1, 3}) {
        vertices_.push_back({static_cast<float>(corners[i].x), static_cast<float>(corners[i].y),
                             static_cast<float>(quad.texCoords[i].x),
                             static_cast<float>(quad.texCoords[i].y), color});
    }
}

void QuadBatch::flush() {
    if (!vertices_.empty() && (!texture_ || texture_->upload())) {
        if (texture_) texture_->bind();
        glUseProgram(program());
        applyBlend();
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    texture_.reset();
    translucent_ = false;
}

unsigned QuadBatch::program() {
    if (!texture_) return plainProgram_;
    if (!cutOut_) return texturedProgram_;
    // Hardly any mask is a picture, so this one is not worth holding up the start for.
    if (!cutOutProgram_)
        cutOutProgram_ = buildProgram("color = texel(); if (color.a < 0.1) discard;");
    return cutOutProgram_;
}

void QuadBatch::applyBlend() const {
    if (blend_ == BlendMode::Normal && !translucent_ && (!texture_ || texture_->opaque())) {
        return glDisable(GL_BLEND);
    }
    glEnable(GL_BLEND);
    glBlendFunc(blend_ == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE,
                blend_ == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::setCutOut(bool on) {
    flush();
    cutOut_ = on;
}

}  // namespace voidhop
