// The least that any game could cost: a bare window with the game's GL settings that clears, draws
// one full-screen texture and swaps. Usage: voidhop-bench-floor SAMPLES FRAMES
//
// With SAMPLES above 0 it multisamples with the game's own target: the window itself is plain, and
// each frame is drawn into one multisampled colour buffer of the window's format and resolved into
// it.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <optional>

#include "Figures.h"
#include "platform/render/MultisampleTarget.h"

namespace {

constexpr int WIDTH = 1024, HEIGHT = 768;

SDL_Window* openWindow() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_Init(SDL_INIT_VIDEO);
    const std::pair<SDL_GLattr, int> settings[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_STENCIL_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0}};
    for (const auto& [setting, value] : settings) SDL_GL_SetAttribute(setting, value);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void prepareTexturedScreen() {
    const std::pair<GLenum, const char*> shaders[] = {
        {GL_VERTEX_SHADER,
         "#version 300 es\nout vec2 at; void main() { at = vec2(gl_VertexID & 1, gl_VertexID >> 1);"
         "gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0); }"},
        {GL_FRAGMENT_SHADER,
         "#version 300 es\nprecision highp float; uniform sampler2D image; in vec2 at;"
         "out vec4 color; void main() { color = texture(image, at); }"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    const std::vector<Uint32> pixels(WIDTH * HEIGHT, 0xFF30120A);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, WIDTH, HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace voidhop;
    SDL_Window* window = argc == 3 ? openWindow() : nullptr;
    if (!window) return std::fprintf(stderr, "the floor cannot start: %s\n", SDL_GetError()), 1;
    SDL_GL_SetSwapInterval(0);
    prepareTexturedScreen();
    std::optional<MultisampleTarget> multisampled;
    if (const int samples = std::stoi(argv[1]); samples > 0) {
        multisampled.emplace(WIDTH, HEIGHT, samples);
        // The game would then draw without, and a floor that did so too would measure nothing.
        if (!multisampled->usable()) return std::fputs("the floor cannot multisample\n", stderr), 1;
    }

    std::vector<double> frames;
    while (std::ssize(frames) < std::stoi(argv[2])) {
        frames.push_back(millisecondsFor([&] {
            if (multisampled) multisampled->bind();
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            if (multisampled) multisampled->resolve();
            SDL_GL_SwapWindow(window);
            glFinish();
        }));
        if (frames.size() == 1) printFigure("firstFrameAt", wallClockMs());
    }
    printFigure("median", percentile(frames, 50));
    printFigure("slowest1Percent", percentile(frames, 99));
    printFigure("peakMemory", peakMemoryMiB());
    multisampled.reset();  // While the context lasts.
    SDL_Quit();
}
