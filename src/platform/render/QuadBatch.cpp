/*
 * Turns quads into GL triangles, gathers them in batches by texture and blend mode, and sends each
 * batch in one draw call. add moves a quad to GL's coordinates, lets batchFor choose its batch and
 * notes it in the open run; flush draws the batches in order and keeps their emptied vectors for
 * reuse. A batch reads its texture's state and the cut-out mode only when it is drawn, so
 * beforeChangeOf and setCutOut deal with what waits before either changes. beginFrame must set the
 * size before the first add, which divides by it.
 */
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
    // An alpha of 0.5 gives a fourth byte of 127.5 + 0.5 = 128, and the colours are scaled by the
    // same alpha. In Add mode that byte is 0, so the blend keeps all of what lies below.
    const double alpha = std::clamp(color.alpha * state.alpha, 0.0, 1.0);
    const auto byte = [alpha](double value) {
        return static_cast<std::uint8_t>(toInt(value * alpha * 255 + 0.5));
    };
    return {byte(color.red()), byte(color.green()), byte(color.blue()),
            byte(state.blend != BlendMode::Add)};
}

/// Corners in GL's coordinates, where the target runs from -1 to 1.
bool mayShow(const Corners& corners) {
    // A quad is dropped if all its corners lie beyond the same edge, so one that passes a corner
    // of the target diagonally may be kept though nothing of it shows. Coordinates that are huge
    // or not a number fail the first test.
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
    // The buffer stays bound from here on: draw fills GL_ARRAY_BUFFER without binding it again,
    // and the attribute layout set here serves every batch.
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
    // Pixels count down from the top left, GL's coordinates up from the centre: in a target of 800
    // by 600, (0, 0) becomes (-1, 1) and (400, 300) becomes (0, 0).
    const Matrix toGl = state.matrix.then({2 / size_.x, 0, 0, -2 / size_.y, -1, 1});
    Corners corners = quad.corners;
    for (Point& corner : corners) corner = toGl.apply(corner);
    if (!mayShow(corners)) return;

    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point corner : corners) box = box.united({corner.x, corner.y, corner.x, corner.y});
    // Add needs no batch of its own, because vertexColor puts it into the alpha byte.
    const BlendMode blend = state.blend == BlendMode::Add ? BlendMode::Normal : state.blend;
    const std::size_t index = batchFor(texture, blend, box);
    Batch& batch = batches_[index];

    // batchFor may have flushed, which empties the parts, so that starts a new run too.
    if (run_.texture != texture.get() || run_.blend != blend || run_.parts.empty()) {
        run_ = {texture.get(), blend, {}};
    }
    if (run_.parts.empty() || run_.parts.back().batch != index) {
        run_.parts.push_back({index, batch.quads.size()});
    }

    const auto color = vertexColor(quad.color, state);
    batch.translucent |= color[3] != 255;
    // Two triangles that share the diagonal between corners 1 and 2. beforeChangeOf counts on six
    // vertices for each quad.
    for (const int i : {0, 1, 2, 2, 1, 3}) {
        batch.vertices.push_back({static_cast<float>(corners[i].x),
                                  static_cast<float>(corners[i].y),
                                  static_cast<float>(quad.texCoords[i].x),
                                  static_cast<float>(quad.texCoords[i].y), color});
    }
    // A reused batch still has its old bounds, so its first quad replaces them.
    batch.bounds = batch.quads.empty() ? box : batch.bounds.united(box);
    batch.quads.push_back(box);
}

QuadBatch::Box QuadBatch::Box::united(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool QuadBatch::Batch::mayOverlap(const Box& quad, int& budget) const {
    // The whole search shares one budget: a batch of ten quads takes one from it if its bounds are
    // clear of the quad, and up to eleven if not.
    if (--budget < 0) return true;
    if (!bounds.overlaps(quad)) return false;
    for (const Box& other : quads) {
        if (--budget < 0 || other.overlaps(quad)) return true;
    }
    return false;
}

std::size_t QuadBatch::batchFor(const std::shared_ptr<GlTexture>& texture, BlendMode blend,
                                const Box& quad) {
    const auto joins = [&](const Batch& batch) {
        return batch.texture == texture && batch.blend == blend;
    };
    if (!merging_) {
        if (!batches_.empty() && joins(batches_.back())) return batches_.size() - 1;
        flush();
    } else {
        // The quad must stay above everything that it covers, so it can go back only as far as
        // the first batch in its way. The search tests a fixed number of boxes at most, so that a
        // frame of many small batches costs little more than unmerged; a quad that finds no batch
        // within them takes one of its own, which is never wrong, only less merged.
        int budget = LOOK_BACK_BOXES;
        for (std::size_t index = batches_.size(); index-- > 0;) {
            // Tested before any overlap, since a quad added at the end of a batch is drawn over
            // the quads already there.
            if (joins(batches_[index])) return index;
            if (batches_[index].mayOverlap(quad, budget)) break;
        }
    }
    if (spare_.empty()) {
        batches_.emplace_back();
    } else {
        batches_.push_back(std::move(spare_.back()));
        spare_.pop_back();
    }
    Batch& batch = batches_.back();
    batch.texture = texture;
    batch.blend = blend;
    return batches_.size() - 1;
}

// Say two quads of the texture wait, then one of another, then a third that joined the first two.
// Three wait but only one is in the run, so the first two and the other quad are drawn before the
// change, and the third is left to be drawn after it.
void QuadBatch::beforeChangeOf(const GlTexture& texture) {
    // Unmerged, whatever of the texture waits is the open run.
    if (!merging_) return;
    const bool runOfIt = run_.texture == &texture && !run_.parts.empty();
    std::size_t waiting = 0, inRun = 0;
    for (const Batch& batch : batches_) {
        if (batch.texture.get() == &texture) waiting += batch.quads.size();
    }
    if (runOfIt) {
        for (const RunPart& part : run_.parts)
            inRun += batches_[part.batch].quads.size() - part.first;
    }
    if (waiting == inRun) return;

    // Drawn without merging, the run would have waited for the change and the quads before it
    // would not. So the run steps aside while everything else is drawn, and then waits alone. It
    // covers nothing drawn after it, being the latest of all.
    Batch run;
    if (runOfIt) {
        run.texture = batches_[run_.parts.front().batch].texture;
        run.blend = run_.blend;
        for (const RunPart& part : run_.parts) {
            Batch& batch = batches_[part.batch];
            const auto firstVertex =
                batch.vertices.begin() + static_cast<std::ptrdiff_t>(6 * part.first);
            run.vertices.insert(run.vertices.end(), firstVertex, batch.vertices.end());
            batch.vertices.erase(firstVertex, batch.vertices.end());
            const auto firstQuad = batch.quads.begin() + static_cast<std::ptrdiff_t>(part.first);
            run.quads.insert(run.quads.end(), firstQuad, batch.quads.end());
            batch.quads.erase(firstQuad, batch.quads.end());
            // The translucent quads may have been among those just taken out.
            batch.translucent = translucentIn(batch.vertices);
        }
    }
    flush();
    if (!runOfIt) return;
    run.translucent = translucentIn(run.vertices);
    run.bounds = run.quads.front();
    for (const Box& quad : run.quads) run.bounds = run.bounds.united(quad);
    batches_.push_back(std::move(run));
    // flush emptied both lists, so the run is now the whole of batch 0. Its texture and blend
    // still stand in run_.
    run_.parts = {{0, 0}};
}

bool QuadBatch::translucentIn(const std::vector<Vertex>& vertices) {
    return std::ranges::any_of(vertices,
                               [](const Vertex& vertex) { return vertex.color[3] != 255; });
}

void QuadBatch::flush() {
    for (Batch& batch : batches_) {
        draw(batch);
        // Lets go of the texture, so that a spare batch does not keep it alive.
        batch.texture.reset();
        batch.translucent = false;
        batch.vertices.clear();
        batch.quads.clear();
        spare_.push_back(std::move(batch));
    }
    batches_.clear();
    run_.parts.clear();
}

void QuadBatch::draw(Batch& batch) {
    if (batch.vertices.empty() || (batch.texture && !batch.texture->upload())) return;
    if (batch.texture) batch.texture->bind();
    glUseProgram(program(batch));
    applyBlend(batch);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(batch.vertices) * sizeof(Vertex),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    ++drawCalls_;
}

unsigned QuadBatch::program(const Batch& batch) {
    if (!batch.texture) return plainProgram_;
    if (!cutOut_) return texturedProgram_;
    // Hardly any mask is a picture, so this one is not worth holding up the start for.
    if (!cutOutProgram_)
        cutOutProgram_ = buildProgram("color = texel(); if (color.a < 0.1) discard;");
    return cutOutProgram_;
}

// Blending is off only if the mode is Normal and neither the vertices nor the texture are
// translucent. Colours are premultiplied, so Screen of 0.5 over 0.5 gives 0.5 + 0.5 * (1 - 0.5) =
// 0.75, and an opaque Multiply of 0.5 over 0.8 gives 0.4.
void QuadBatch::applyBlend(const Batch& batch) const {
    if (batch.blend == BlendMode::Normal && !batch.translucent &&
        (!batch.texture || batch.texture->opaque())) {
        return glDisable(GL_BLEND);
    }
    glEnable(GL_BLEND);
    glBlendFunc(batch.blend == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE,
                batch.blend == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::setCutOut(bool on) {
    // The program is chosen when a batch is drawn, so what waits must go out under the old mode.
    flush();
    cutOut_ = on;
}

}  // namespace voidhop
