#pragma once
// The frame's draw queue. Drawing code hands it geometry in drawing order, each piece with the
// state it needs (program, material, main texture, stencil test, matrix); consecutive pieces of
// equal state join one batch, so sprites that share a texture and material cost one draw call.
// Submit uploads the vertices once and issues the batches, changing GL state only where it
// differs from the batch before. Internal to the renderer.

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
  // "_StencilOp", "_StencilReadMask" and "_StencilWriteMask"; no test without a compare function.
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

  // Draws everything queued into the bound framebuffer and empties the queue; answers the draw
  // calls issued.
  int Submit();

  // A hash of everything the queue would hand the GPU: geometry, programs, matrices, uniform
  // values, textures with their pixels' revisions and sampling, stencil and blending. Equal
  // signatures draw equal pixels. None when a texture's pixels live only on the GPU (a render
  // texture), which no revision follows.
  std::optional<uint64_t> Signature() const;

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
  Command& Append(const DrawState& state, uint32_t indexCount);
  void ApplyState(const DrawState& state, const DrawState* previous);

  GpuResources& gpu_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<Matrix4x4> matrices_;
};

}  // namespace engine
