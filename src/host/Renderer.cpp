/*
 * Draws the engine's list of textured quads with OpenGL ES 2, inside the letterbox of the surface.
 * A context must be current before construction, which leaves one texture, one index buffer and
 * one vertex buffer bound; later uploads and draws go to whatever is bound, so another binding
 * would break them. Each frame takes the engine's list, makes sure enough of the atlas is loaded,
 * clears, and submits the batches in order. The first frame loads only the atlas rows it shows,
 * and a later Render uploads the whole atlas if rows are still missing.
 */
#include "host/Renderer.h"

#include "engine/Engine.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "host/Letterbox.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <cstddef>
#include <fstream>
#include <stdexcept>

namespace fk {
namespace {

using Vertex = DrawList::Vertex;

constexpr int bytesPerTexel = 4;
constexpr Color barColor = Color::Hex(0x120d1d);

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

/// In the order of their locations.
constexpr std::array<Attribute, 5> attributes{{
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"vertexUv", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {"vertexColor", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"vertexGlow", 3, GL_UNSIGNED_BYTE, offsetof(Vertex, glow)},
    {"vertexEdge", 2, GL_FLOAT, offsetof(Vertex, edge)},
}};

// Maps logical positions to clip space: 0 becomes -1 and the full screen size becomes 1. `uvScale`
// stretches the v coordinate while only the first rows of the atlas are loaded.
constexpr const char* vertexShader = R"(
    uniform vec2 screenSize, uvScale;
    attribute vec2 position, vertexUv, vertexEdge;
    attribute vec4 vertexColor;
    attribute vec3 vertexGlow;
    varying vec2 uv, edge;
    varying vec4 color;
    varying vec3 glow;
    void main() {
        uv = vertexUv * uvScale;
        edge = vertexEdge;
        color = vertexColor;
        glow = vertexGlow;
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    })";

// High precision throughout: less cannot address the atlas's texels, and a software rasteriser pays to emulate it.
constexpr const char* blendedShader = R"(
    precision highp float;
    uniform highp sampler2D atlas;
    varying vec2 uv, edge;
    varying vec4 color;
    varying vec3 glow;
    void main() {
        vec4 shape = clamp(texture2D(atlas, uv) * edge.x + edge.y, 0.0, 1.0);
        gl_FragColor = shape * color + vec4(shape.a * glow, 0.0);
    })";

// Skips edge and glow, so a quad that needs either must not be in an opaque batch.
constexpr const char* opaqueShader = R"(
    precision highp float;
    uniform highp sampler2D atlas;
    varying vec2 uv;
    varying vec4 color;
    void main() {
        gl_FragColor = texture2D(atlas, uv) * color;
    })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while the program holds it.
    glDeleteShader(shader);
}

GLuint MakeProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at linking, so they come first. Both programs get the same ones, which
    // lets one set of attribute pointers serve either.
    for (GLuint location = 0; location < attributes.size(); ++location)
        glBindAttribLocation(program, location, attributes[location].name);
    glLinkProgram(program);

    // A shader that failed to compile also shows up here, as the program then cannot link.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver refuses the game's shader ({})", log.data()));
    }
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    return program;
}

void BindNewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter wants mipmaps, which are not made here; and ES 2 samples a
    // texture whose sides are not powers of two only when it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void AllocateTexels(int width, int height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error(fmt::format("The graphics driver cannot hold a {} x {} texture", width, height));
}

// A strip at a time, so that the atlas is never in memory twice.
void UploadAtlas(const atlas::Texture& texture, int height) {
    constexpr int stripRows = 64;
    AllocateTexels(texture.width, height);
    std::ifstream file(texture.path, std::ios::binary);
    std::vector<char> strip(texture.width * stripRows * bytesPerTexel);
    // A height of 150 goes up as strips of 64, 64 and 22 rows.
    for (int row = 0; row < height; row += stripRows) {
        const int rows = std::min(stripRows, height - row);
        if (!file.read(strip.data(), texture.width * rows * bytesPerTexel))
            throw std::runtime_error(fmt::format("The game's art is missing or cut short: {}", texture.path));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
}

int AtlasRowsShownBy(const DrawList& list) {
    float lowest = 0;
    for (const Vertex& vertex : list.Vertices())
        lowest = std::max(lowest, vertex.uv.y);
    // Filtering reaches into the next row.
    const int height = atlas::GetTexture().height;
    // With a height of 2048, a lowest v of 0.25 gives 512 + 1 = 513 rows.
    return std::min(static_cast<int>(std::ceil(lowest * height)) + 1, height);
}

const DrawList& ListFor(Engine& engine, Vec2i surface) {
    return engine.Draw(static_cast<float>(Letterbox(surface).size.y) / screenSize.y);
}

void BindNewBuffer(GLenum target) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(target, name);
}

// Quad 1 becomes 4, 5, 6, 4, 6, 7. The indices have 16 bits, so `maxBatchQuads` may not exceed
// 16384.
void UploadQuadIndices() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < DrawList::maxBatchQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

// The indices start from 0 in every batch, and ES 2 has no base vertex for a draw call, so the
// pointers move to the batch's first vertex instead. Bytes are normalised, 255 to 1.0; floats pass
// as they are.
void PointAttributesAt(std::size_t firstVertex) {
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        const auto* start = reinterpret_cast<const void*>(firstVertex * sizeof(Vertex) + attribute.offset);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              start);
    }
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearPart(Vec2i origin, Vec2i size, Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

// Clearing a whole surface is nearly free for a software rasteriser, so only the bars are cleared as parts.
void ClearLetterbox(const Letterbox& box, Color background) {
    Clear(background);
    const Vec2i end = box.origin + box.size;
    if (box.size.x < box.surface.x) {
        ClearPart({0, 0}, {box.origin.x, box.surface.y}, barColor);
        // The size reaches past the surface's edge, where the scissor has nothing to clear. With a
        // surface 1000 wide and a box of 600, the bars are 0 to 200 and 800 to 1000.
        ClearPart({end.x, 0}, box.surface, barColor);
    } else if (box.size.y < box.surface.y) {
        ClearPart({0, 0}, {box.surface.x, box.origin.y}, barColor);
        ClearPart({0, end.y}, box.surface, barColor);
    }
}

} // namespace

Renderer::Renderer() : blendedProgram(MakeProgram(blendedShader)), opaqueProgram(MakeProgram(opaqueShader)) {
    BindNewTexture();
    UploadQuadIndices();
    BindNewBuffer(GL_ARRAY_BUFFER);
    // Colours count as already multiplied by their alpha. The glow is added with no alpha of its
    // own, so it brightens what lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::Render(Engine& engine, Vec2i surface) {
    Render(ListFor(engine, surface), surface);
}

void Renderer::Render(const DrawList& list, Vec2i surface) {
    LoadAtlas(atlas::GetTexture().height);
    Draw(list, surface);
}

void Renderer::RenderFirstFrame(Engine& engine, Vec2i surface) {
    const DrawList& list = ListFor(engine, surface);
    LoadAtlas(AtlasRowsShownBy(list));
    Draw(list, surface);
}

void Renderer::LoadAtlas(int rows) {
    // The loaded rows only ever grow, so once the whole atlas is in, this returns at once.
    if (rows <= atlasRows)
        return;
    const atlas::Texture& texture = atlas::GetTexture();
    UploadAtlas(texture, rows);
    atlasRows = rows;
    // Uniforms belong to one program, so both are set. With 512 of 2048 rows loaded the scale is
    // 4, and a v of 0.25 reaches the texture's end at 1.
    for (const GLuint program : {blendedProgram, opaqueProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "uvScale"), 1, static_cast<float>(texture.height) / rows);
    }
}

void Renderer::Draw(const DrawList& list, Vec2i surface) const {
    const Letterbox box(surface);
    const Camera* camera = Camera::Main();
    ClearLetterbox(box, camera ? camera->background : barColor);
    glViewport(box.origin.x, box.origin.y, box.size.x, box.size.y);
    Submit(list);
}

void Renderer::Submit(const DrawList& list) const {
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        glUseProgram(batch.opaque ? opaqueProgram : blendedProgram);
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        PointAttributesAt(batch.firstVertex);
        // The null is an offset of 0 into the bound index buffer; each quad takes 6 indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

// OpenGL gives the lowest row first, so rows are turned round to start from the top, and alpha is
// dropped: 2 x 2 pixels give 12 bytes.
std::vector<std::uint8_t> Renderer::ReadPixels(Vec2i surface) const {
    std::vector<DrawList::Bytes> pixels(surface.x * surface.y);
    glReadPixels(0, 0, surface.x, surface.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t> picture;
    for (int row = surface.y - 1; row >= 0; --row)
        for (const DrawList::Bytes& pixel : std::span(pixels).subspan(row * surface.x, surface.x))
            picture.insert(picture.end(), pixel.begin(), pixel.begin() + 3);
    return picture;
}

} // namespace fk
