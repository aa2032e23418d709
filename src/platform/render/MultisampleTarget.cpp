/*
 * Draws into a multisampled renderbuffer and copies the result to framebuffer 0, with both steps
 * doing nothing once the trial in the constructor has failed.
 */
#include "platform/render/MultisampleTarget.h"

#include <GLES3/gl3.h>

namespace voidhop {

MultisampleTarget::MultisampleTarget(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples) {
    // Resolving demands the very format of the window.
    GLint alphaBits = 0;
    // This asks about the framebuffer bound at the moment, so the window's must be bound here.
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    glGenRenderbuffers(1, &colors_);
    glBindRenderbuffer(GL_RENDERBUFFER, colors_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, alphaBits > 0 ? GL_RGBA8 : GL_RGB8,
                                     width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors_);

    // Only a trial tells whether the driver takes the pair.
    usable_ = true;
    // Needs `usable_` set already, or it would return at once. GL keeps errors until they are
    // read, so the loop also sees those of the setup above.
    resolve();
    while (glGetError() != GL_NO_ERROR) usable_ = false;
}

MultisampleTarget::~MultisampleTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colors_);
}

void MultisampleTarget::bind() const {
    if (usable_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void MultisampleTarget::resolve() const {
    if (!usable_) return;
    // Only the drawing side changes; the copy reads from the framebuffer that `bind` left in
    // place, so that must come first.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace voidhop
