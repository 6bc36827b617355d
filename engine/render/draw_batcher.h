#pragma once
// The frame's draw queue. Drawing code hands it geometry in drawing order, each piece with the
// state it needs (program, material, main texture, stencil test, matrix); consecutive pieces of
// equal state join one batch, so sprites that share a texture and material cost one draw call.
// Submit uploads the vertices once and issues the batches, changing GL state only where it
// differs from the batch before. Each piece added is also an item of its own, with a hash of
// everything that decides its pixels and its bounds on the screen, so that a frame can be compared
// with the one before piece by piece and only the area that changed drawn again. Internal to the
// renderer.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/gles.h"
#include "engine/render/shader_library.h"

namespace engine {

class GpuResources;
class Material;
class Texture;

struct DrawVertex {
  float x, y, z;
  float u, v;
  Color32 color;
  // A mesh's texture-coordinate channel 7 (a gradient frame the hair dye reads); zeros where the
  // geometry has none. Every vertex carries it, so pieces that ignore it still join one batch.
  float u7 = 0.0f, v7 = 0.0f;
};

struct StencilState {
  bool test = false;
  GLenum func = GL_ALWAYS;
  GLint ref = 0;
  GLuint readMask = 0xFF;
  GLuint writeMask = 0xFF;
  GLenum passOp = GL_KEEP;
  bool writeColor = true;
  bool operator==(const StencilState&) const = default;

  // The stencil test a material asks for with "_StencilRef" (or "_Stencil"), "_StencilComp",
  // "_StencilOp", "_StencilReadMask" and "_StencilWriteMask"; no test without a compare function,
  // nor for one that always passes and writes nothing.
  static StencilState FromMaterial(const Material* material);
};

// The blend of a piece over what is drawn: "_SrcBlend" and "_DstBlend" of its material, as the
// engine's blend-factor numbers (0 zero, 1 one, 2 dst colour, 3 src colour, 4 one minus dst
// colour, 5 src alpha, 6 one minus src colour, 7 dst alpha, 8 one minus dst alpha, 9 src alpha
// saturate, 10 one minus src alpha). Without them: source alpha over.
struct BlendState {
  GLenum src = GL_SRC_ALPHA;
  GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
  bool operator==(const BlendState&) const = default;

  static BlendState FromMaterial(const Material* material);
  // The GL factor of an engine blend factor number; `fallback` for a number out of range.
  static GLenum Factor(int number, GLenum fallback);
};

class MaterialPropertyBlock;

// A rectangle in clip space (x and y from -1 to 1 across the viewport); empty when x0 >= x1 or
// y0 >= y1.
struct ClipRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  bool Overlaps(const ClipRect& o) const {
    return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  static ClipRect Whole() { return {-1, -1, 1, 1}; }
};

// One piece of the queue as the screen sees it: a hash of what it draws (geometry, matrix,
// program, uniforms, textures by their pixels' revisions, stencil and blending), and where. A
// clear of the stencil buffer is an item that covers the whole viewport.
struct DrawItem {
  uint64_t hash = 0;
  ClipRect bounds;
  bool operator==(const DrawItem& o) const { return hash == o.hash; }
};

struct DrawState {
  const ShaderLibrary::Program* program = nullptr;
  const Material* material = nullptr;    // property values; nullptr: the program's defaults
  const Texture* mainTexture = nullptr;  // "_MainTex"; nullptr: white
  StencilState stencil;
  BlendState blendFunc;
  // Overrides of the material's values for this renderer; nullptr: none.
  const MaterialPropertyBlock* properties = nullptr;
  int matrix = 0;  // index from DrawBatcher::PushMatrix
  // Off for a piece that covers what is behind it wholly (an opaque picture, untinted): its pixels
  // are written without reading those under them.
  bool blend = true;
  bool operator==(const DrawState&) const = default;
};

class DrawBatcher {
 public:
  explicit DrawBatcher(GpuResources& gpu) : gpu_(gpu) {}

  // Empties the queue.
  void Reset();
  // A matrix from world (or canvas) space to clip space for the pieces that name its index.
  int PushMatrix(const Matrix4x4& matrix);

  void AddQuad(const DrawState& state, const DrawVertex (&corners)[4]);
  void AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                    std::span<const uint32_t> indices);
  // Sets the whole stencil buffer of the viewport to 0 at this point of the queue.
  void ClearStencil();

  // Draws what is queued into the bound framebuffer; answers the draw calls issued. With `only`,
  // just the pieces whose bounds overlap it are drawn, in their order (the caller keeps drawing
  // inside it with the scissor); clears of the stencil buffer always run. `flipY`: the
  // framebuffer holds its rows top-down, and clip space is turned over to match.
  int Draw(const ClipRect* only = nullptr, bool flipY = false);
  // Draws everything queued and empties the queue.
  int Submit() {
    const int drawCalls = Draw();
    Reset();
    return drawCalls;
  }

  // The queue's items in drawing order. Items with equal hashes draw equal pixels: a picture's
  // pixels are told by its revisions, a render texture's also by its draws on the GPU. None for a
  // texture of a kind whose changes are not followed.
  std::optional<std::vector<DrawItem>> Items() const;

  // What a program property is set to for the state: the renderer's property block's value, else
  // the material's, else the default; or the texture it binds.
  struct Uniform {
    Vector4 value;
    const Texture* texture = nullptr;
  };
  static Uniform Resolve(const ShaderLibrary::Property& p, const DrawState& state);

  // Sets the program's uniforms and textures to what `Resolve` answers for the state. The program
  // must be in use.
  static void BindProperties(GpuResources& gpu, const ShaderLibrary::Program& program, const DrawState& state);
  // Uploads the vertices and indices to the streamed buffers and binds them with the vertex layout.
  static void StreamGeometry(GpuResources& gpu, std::span<const DrawVertex> vertices,
                             std::span<const uint32_t> indices);

 private:
  struct Command {
    bool clearStencil = false;
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  // A piece added: its indices, the vertices they name, its command, and the clip-space box its
  // vertices span.
  struct Piece {
    uint32_t command = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t firstVertex = 0, vertexCount = 0;
    ClipRect bounds = ClipRect::Whole();
  };
  Command& Append(const DrawState& state, uint32_t indexCount, uint32_t vertexCount);
  // Takes the piece just added out of the queue again when it lies wholly outside the viewport,
  // where it would draw no pixel.
  void DropIfOutside();
  void ApplyState(const DrawState& state, const DrawState* previous);
  std::optional<uint64_t> StateHash(const DrawState& state) const;
  ClipRect BoundsOf(const Piece& piece) const;

  GpuResources& gpu_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<Piece> pieces_;
  std::vector<Matrix4x4> matrices_;
  bool flipY_ = false;
  // The indices of the pieces a partial Submit draws, and where each command's share starts.
  std::vector<uint32_t> drawnIndices_;
  std::vector<Command> drawnCommands_;
};

}  // namespace engine
