/*
 * Collects quads and triangles into shared vertex and index lists and draws them in the order they
 * were added. Consecutive additions with equal state join one command, while each kept addition
 * also leaves a piece with its clip-space bounds, so a frame can be hashed piece by piece or
 * redrawn for part of the viewport. Resolve picks a property's value for both binding and hashing,
 * so the two agree. States name their matrix by index: Reset comes first, then PushMatrix, then
 * the additions, and Items or Draw last.
 */
#include "engine/render/draw_batcher.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "engine/render/gpu_resources.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace engine {

namespace {

// The compare functions by their engine numbers (0 leaves the test off).
constexpr GLenum kCompare[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                               GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
// Indexed by engine number like the table above; StencilState::FromMaterial sends numbers outside
// 1..7 to entry 0, which keeps the buffer.
constexpr GLenum kOperation[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                 GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};

// The blend factors by their engine numbers.
constexpr GLenum kBlendFactor[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};

// FNV-1a over 64-bit words: fast enough for a frame's vertices, and any change of a byte shows.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    if (size == 0) return Word(0);  // an empty list's data may be null
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Word(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    // The tail holds at most 7 bytes, so on a little-endian machine its length fits in the free
    // top byte and keeps three zero bytes apart from four. For 12 bytes, one full word is hashed,
    // then the last 4 bytes with a 4 on top.
    Word(tail ^ (static_cast<uint64_t>(size - i) << 56));
  }
  template <class T>
  void Value(const T& value) {
    // Hashes the object's raw bytes, so T must have no padding: its bytes may differ between equal
    // values.
    Bytes(&value, sizeof(value));
  }
  void Word(uint64_t word) {
    hash_ ^= word;
    hash_ *= 0x100000001b3ull;
    // Multiplication carries changes only towards the high bits; the shift folds them back into
    // the low ones.
    hash_ ^= hash_ >> 29;
  }
  uint64_t Hash() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};


}  // namespace

GLenum BlendState::Factor(int number, GLenum fallback) {
  // Material numbers are not trusted to be in range: 5 gives GL_SRC_ALPHA and 10
  // GL_ONE_MINUS_SRC_ALPHA, while -1 or 11 gives the fallback.
  return number >= 0 && number < static_cast<int>(std::size(kBlendFactor)) ? kBlendFactor[number] : fallback;
}

BlendState BlendState::FromMaterial(const Material* material) {
  BlendState b;
  if (!material) return b;
  static const int src = Shader::PropertyToID("_SrcBlend");
  static const int dst = Shader::PropertyToID("_DstBlend");
  // Each factor falls back on its own, so a material that sets only one of the two keeps the
  // default for the other.
  auto factor = [material](int id, GLenum fallback) {
    return material->HasProperty(id) ? Factor(material->GetInt(id), fallback) : fallback;
  };
  b.src = factor(src, b.src);
  b.dst = factor(dst, b.dst);
  return b;
}

StencilState StencilState::FromMaterial(const Material* material) {
  StencilState s;
  if (!material) return s;
  static const int comp = Shader::PropertyToID("_StencilComp");
  static const int ref = Shader::PropertyToID("_StencilRef");
  static const int refShort = Shader::PropertyToID("_Stencil");
  static const int op = Shader::PropertyToID("_StencilOp");
  static const int readMask = Shader::PropertyToID("_StencilReadMask");
  static const int writeMask = Shader::PropertyToID("_StencilWriteMask");
  int compare = material->HasProperty(comp) ? material->GetInt(comp) : 0;
  int operation = material->HasProperty(op) ? material->GetInt(op) : 0;
  // Neither a compare function nor an operation is asked for, so the default state without a test
  // stands.
  if (compare <= 0 && operation <= 0) return s;
  s.test = true;
  // An operation without a usable compare function runs on every pixel, as entry 8 is GL_ALWAYS.
  // Compare 8 with operation 2 writes the reference wherever something is drawn; compare 3 with
  // operation 0 then draws only where the buffer equals it.
  s.func = kCompare[compare > 0 && compare < 9 ? compare : 8];
  s.ref = material->GetInt(material->HasProperty(ref) ? ref : refShort);
  s.passOp = kOperation[operation > 0 && operation < 8 ? operation : 0];
  if (material->HasProperty(readMask)) s.readMask = static_cast<GLuint>(material->GetInt(readMask)) & 0xFF;
  if (material->HasProperty(writeMask)) s.writeMask = static_cast<GLuint>(material->GetInt(writeMask)) & 0xFF;
  // A test that every pixel passes and that writes nothing (what maskable toys outside any mask
  // ask for) leaves the pixels and the buffer as no test does: a software renderer would still
  // read the stencil buffer for every pixel drawn.
  if (s.func == GL_ALWAYS && (s.passOp == GL_KEEP || s.writeMask == 0)) return StencilState{};
  return s;
}

// Matrix indices handed out earlier end here too, so matrices have to be pushed again before new
// states use them. Clearing a vector keeps its capacity, which the next frame reuses.
void DrawBatcher::Reset() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  pieces_.clear();
  matrices_.clear();
}

int DrawBatcher::PushMatrix(const Matrix4x4& matrix) {
  matrices_.push_back(matrix);
  return static_cast<int>(matrices_.size()) - 1;
}

// Must run before the new vertices and indices are stored, because it takes the current list sizes
// as the piece's start. Only the last command can be joined, which keeps the draw order: three
// quads of equal state make one command of 18 indices and three pieces, but a different state
// between them splits it.
DrawBatcher::Command& DrawBatcher::Append(const DrawState& state, uint32_t indexCount, uint32_t vertexCount) {
  if (commands_.empty() || commands_.back().clearStencil || !(commands_.back().state == state)) {
    Command c;
    c.state = state;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    commands_.push_back(c);
  }
  Command& c = commands_.back();
  pieces_.push_back({static_cast<uint32_t>(commands_.size() - 1), static_cast<uint32_t>(indices_.size()),
                     indexCount, static_cast<uint32_t>(vertices_.size()), vertexCount});
  c.indexCount += indexCount;
  return c;
}

void DrawBatcher::AddQuad(const DrawState& state, const DrawVertex (&corners)[4]) {
  Append(state, 6, 4);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  // The corners go round the quad, and the two triangles share the diagonal from corner 0 to
  // corner 2. With a base of 8 the indices are 8, 9, 10, 8, 10, 11.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  DropIfOutside();
}

void DrawBatcher::AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                               std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  Append(state, static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(vertices.size()));
  // The caller's indices count from its own first vertex and are shifted to the shared list here.
  // The spans must not point into the batcher's own lists, which may reallocate as they grow.
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t i : indices) indices_.push_back(base + i);
  DropIfOutside();
}

// Takes back the piece just added when its bounds are empty. It has to be the last one, since
// cutting the ends off the lists is enough only then. A command of 12 indices goes back to 6 when
// its second quad is dropped; one left with none is removed, so the next piece can join the
// command before it.
void DrawBatcher::DropIfOutside() {
  Piece& piece = pieces_.back();
  piece.bounds = BoundsOf(piece);
  if (!piece.bounds.Empty()) return;
  Command& c = commands_[piece.command];
  c.indexCount -= piece.indexCount;
  indices_.resize(piece.firstIndex);
  vertices_.resize(piece.firstVertex);
  if (c.indexCount == 0) commands_.pop_back();
  pieces_.pop_back();
}

void DrawBatcher::ClearStencil() {
  // The clear is a command of its own with an empty piece, which holds its place among the draws.
  // Append does not join draws across it, so those before and after keep their own stencil
  // contents.
  Command c;
  c.clearStencil = true;
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  commands_.push_back(c);
  pieces_.push_back({static_cast<uint32_t>(commands_.size() - 1), c.firstIndex, 0,
                     static_cast<uint32_t>(vertices_.size()), 0});
}

DrawBatcher::Uniform DrawBatcher::Resolve(const ShaderLibrary::Property& p, const DrawState& state) {
  static const int mainTex = Shader::PropertyToID("_MainTex");
  const Material* m = state.material;
  // A renderer's property block wins over its material.
  const MaterialPropertyBlock* block = state.properties;
  const bool set = m && m->HasProperty(p.id);
  // The main texture comes from the draw state rather than the material, since it changes from one
  // sprite or graphic to the next; a property block still overrides it.
  auto textureOf = [&](int id) -> const Texture* {
    if (block && block->HasTexture(id)) return block->GetTexture(id);
    return id == mainTex ? state.mainTexture : (m ? m->GetTexture(id) : nullptr);
  };
  Uniform u;
  switch (p.type) {
    case ShaderLibrary::PropertyType::Texture:
      u.texture = textureOf(p.id);
      break;
    case ShaderLibrary::PropertyType::Color: {
      const Color c = set ? m->GetColor(p.id)
                          : Color(p.defaultValue.x, p.defaultValue.y, p.defaultValue.z, p.defaultValue.w);
      u.value = block && block->HasVector(p.id) ? block->GetVector(p.id) : Vector4(c.r, c.g, c.b, c.a);
      break;
    }
    case ShaderLibrary::PropertyType::Vector:
      if (block && block->HasVector(p.id)) {
        u.value = block->GetVector(p.id);
      } else if (set) {
        u.value = m->GetVector(p.id);
      } else if (p.texelSizeOf >= 0) {
        // A texture's texel size: 1/width, 1/height, width, height.
        const Texture* t = textureOf(p.texelSizeOf);
        // A 256x128 texture gives (1/256, 1/128, 256, 128); without a texture or a size the zeros
        // avoid a division by zero.
        u.value = t && t->Width() > 0 && t->Height() > 0
                      ? Vector4(1.0f / static_cast<float>(t->Width()), 1.0f / static_cast<float>(t->Height()),
                                static_cast<float>(t->Width()), static_cast<float>(t->Height()))
                      : Vector4(0, 0, 0, 0);
      } else {
        u.value = p.defaultValue;
      }
      break;
    case ShaderLibrary::PropertyType::Float:
    case ShaderLibrary::PropertyType::Int:
      // The order is property block, material, then the shader's global value for Int properties
      // only, then the default.
      u.value = Vector4(block && block->HasFloat(p.id)        ? block->GetFloat(p.id)
                        : set                                 ? m->GetFloat(p.id)
                        : p.type == ShaderLibrary::PropertyType::Int && Shader::HasGlobalInt(p.id)
                            ? static_cast<float>(Shader::GetGlobalInt(p.id))
                            : p.defaultValue.x,
                        0, 0, 0);
      break;
  }
  return u;
}

void DrawBatcher::BindProperties(GpuResources& gpu, const ShaderLibrary::Program& program, const DrawState& state) {
  for (const ShaderLibrary::Property& p : program.properties) {
    // A negative location means the linked program does not use the uniform, so there is nothing
    // to set; StateHash skips the same ones.
    if (p.location < 0) continue;
    const Uniform u = Resolve(p, state);
    switch (p.type) {
      case ShaderLibrary::PropertyType::Texture:
        gpu.BindTexture(u.texture, p.textureUnit);
        break;
      case ShaderLibrary::PropertyType::Color:
      case ShaderLibrary::PropertyType::Vector:
        glUniform4f(p.location, u.value.x, u.value.y, u.value.z, u.value.w);
        break;
      case ShaderLibrary::PropertyType::Float:
      case ShaderLibrary::PropertyType::Int:
        // Int properties are sent as floats too, so the shader has to declare them float: GL
        // rejects glUniform1f on an int uniform.
        glUniform1f(p.location, u.value.x);
        break;
    }
  }
}

void DrawBatcher::ApplyState(const DrawState& state, const DrawState* previous) {
  const ShaderLibrary::Program& program = *state.program;
  // With no previous state this is true, and so the tests below that start with it do not reach
  // the null pointer. Uniforms belong to the GL program, so a switch sends the matrix and
  // properties again even when they are equal.
  bool programChanged = !previous || previous->program != state.program;
  if (programChanged) glUseProgram(program.id);
  if (programChanged || previous->matrix != state.matrix) {
    Matrix4x4 matrix = matrices_[static_cast<size_t>(state.matrix)];
    // Negating the second row turns clip y into -y, which draws upside down. It is done on a copy,
    // so the bounds and hashes taken from the list stay unflipped.
    if (flipY_)
      for (float* row1 : {&matrix.m10, &matrix.m11, &matrix.m12, &matrix.m13}) *row1 = -*row1;
    glUniformMatrix4fv(program.matrixLocation, 1, GL_FALSE, &matrix.m00);
  }
  const bool propertiesChanged = previous && previous->properties != state.properties;
  if (programChanged || previous->material != state.material || previous->mainTexture != state.mainTexture ||
      propertiesChanged)
    BindProperties(gpu_, program, state);
  if (!previous || previous->blend != state.blend) {
    if (state.blend)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
  }
  // Alpha keeps fixed factors whatever the colour uses, so the target gathers coverage: 0.5 drawn
  // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  if (!previous || !(previous->blendFunc == state.blendFunc))
    glBlendFuncSeparate(state.blendFunc.src, state.blendFunc.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const StencilState& s = state.stencil;
  if (!previous || !(previous->stencil == s)) {
    if (s.test) {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(s.func, s.ref, s.readMask);
      glStencilMask(s.writeMask);
      // The buffer changes only where the stencil test passes; Draw turns the depth test off, so
      // that cannot fail a pixel.
      glStencilOp(GL_KEEP, GL_KEEP, s.passOp);
    } else {
      glDisable(GL_STENCIL_TEST);
    }
    GLboolean color = s.writeColor ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
  }
}

void DrawBatcher::StreamGeometry(GpuResources& gpu, std::span<const DrawVertex> vertices,
                                 std::span<const uint32_t> indices) {
  // The vertex array comes first because it records the index buffer binding and the attribute
  // layout set below. Each attribute pointer also captures the vertex buffer bound at that moment.
  glBindVertexArray(gpu.VertexArray());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.VertexBuffer());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.IndexBuffer());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offsetof(DrawVertex, u7)));
}


// Everything of a piece's state that decides its pixels; none for a texture of a kind whose
// changes are not followed.
std::optional<uint64_t> DrawBatcher::StateHash(const DrawState& s) const {
  Hasher h;
  h.Value(s.program);
  // The matrix goes in by value, not by index, so a piece whose matrix lands in another slot next
  // time still hashes the same. The index must already be pushed.
  h.Value(matrices_[static_cast<size_t>(s.matrix)]);
  h.Value(s.blend);
  h.Value(s.blendFunc.src);
  h.Value(s.blendFunc.dst);
  const StencilState& st = s.stencil;
  for (uint64_t v : {uint64_t{st.test}, uint64_t{st.func}, static_cast<uint64_t>(st.ref), uint64_t{st.readMask},
                     uint64_t{st.writeMask}, uint64_t{st.passOp}, uint64_t{st.writeColor}})
    h.Word(v);
  for (const ShaderLibrary::Property& p : s.program->properties) {
    if (p.location < 0) continue;
    const Uniform u = Resolve(p, s);
    h.Value(u.value);
    if (p.type != ShaderLibrary::PropertyType::Texture) continue;
    // The address alone would miss new pixels in the same texture, so the revisions, size and
    // sampling modes follow. Program and texture addresses make the hash comparable only within
    // one run.
    h.Value(u.texture);
    if (!u.texture) continue;
    if (const auto* target = dynamic_cast<const RenderTexture*>(u.texture)) {
      h.Value(target->DeviceRevision());
    } else if (!dynamic_cast<const Texture2D*>(u.texture)) {
      return std::nullopt;
    }
    h.Value(u.texture->PixelsRevision());
    h.Value(u.texture->Width());
    h.Value(u.texture->Height());
    h.Value(u.texture->GetFilterMode());
    h.Value(u.texture->GetWrapMode());
  }
  return h.Hash();
}

// The clip-space box of the piece's vertices, inside the viewport; the whole viewport when one lies
// behind the eye, where the projection cannot bound it, or when its matrix is not pushed yet.
ClipRect DrawBatcher::BoundsOf(const Piece& piece) const {
  const auto matrixIndex = static_cast<size_t>(commands_[piece.command].state.matrix);
  if (piece.vertexCount == 0 || matrixIndex >= matrices_.size()) return ClipRect::Whole();
  const Matrix4x4& matrix = matrices_[matrixIndex];
  // Starts inside out and beyond the viewport, so the box stays empty unless vertices pull it in.
  // Vertices at x 1.5 to 2.5 give x0 1.5 and, once cut, x1 1, which is empty.
  ClipRect box{2, 2, -2, -2};
  for (uint32_t i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
    const DrawVertex& v = vertices_[i];
    const Vector4 clip = matrix * Vector4(v.x, v.y, v.z, 1.0f);
    // Written as a negation so that a NaN w takes this path too.
    if (!(clip.w > 1e-6f)) return ClipRect::Whole();
    const float x = clip.x / clip.w, y = clip.y / clip.w;
    box.x0 = std::min(box.x0, x);
    box.y0 = std::min(box.y0, y);
    box.x1 = std::max(box.x1, x);
    box.y1 = std::max(box.y1, y);
  }
  box.x0 = std::max(box.x0, -1.0f);
  box.y0 = std::max(box.y0, -1.0f);
  box.x1 = std::min(box.x1, 1.0f);
  box.y1 = std::min(box.y1, 1.0f);
  return box;
}

std::optional<std::vector<DrawItem>> DrawBatcher::Items() const {
  std::vector<std::optional<uint64_t>> states(commands_.size());
  for (size_t i = 0; i < commands_.size(); ++i) {
    if (commands_[i].clearStencil) continue;
    // Hashed once per command and shared by its pieces. A single state that cannot be followed
    // gives up the whole list, as its changes would go unnoticed.
    states[i] = StateHash(commands_[i].state);
    if (!states[i]) return std::nullopt;
  }
  std::vector<DrawItem> items;
  items.reserve(pieces_.size());
  for (const Piece& piece : pieces_) {
    const Command& c = commands_[piece.command];
    Hasher h;
    if (c.clearStencil) {
      h.Word(0x5354454e43494cull);  // a stencil clear
      items.push_back({h.Hash(), ClipRect::Whole()});
      continue;
    }
    h.Word(*states[piece.command]);
    h.Bytes(vertices_.data() + piece.firstVertex, piece.vertexCount * sizeof(DrawVertex));
    // Indices are hashed relative to the piece's first vertex, so 8, 9, 10 with a start of 8 count
    // as 0, 1, 2 and a piece that only moved within the lists keeps its hash.
    for (uint32_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i)
      h.Word(indices_[i] - piece.firstVertex);
    items.push_back({h.Hash(), piece.bounds});
  }
  return items;
}

int DrawBatcher::Draw(const ClipRect* only, bool flipY) {
  int drawCalls = 0;
  flipY_ = flipY;
  std::span<const Command> commands = commands_;
  std::span<const uint32_t> indices = indices_;
  if (only) {
    // The overlapping pieces' indices, each command's share in one run.
    drawnIndices_.clear();
    drawnCommands_.clear();
    // No piece has this command number, so the first one kept always opens a command.
    size_t last = commands_.size();
    for (const Piece& piece : pieces_) {
      const Command& c = commands_[piece.command];
      // Stencil clears are kept whatever the rectangle, since the draws after them rely on an
      // emptied buffer.
      if (!c.clearStencil && !piece.bounds.Overlaps(*only)) continue;
      if (piece.command != last) {
        Command drawn = c;
        drawn.firstIndex = static_cast<uint32_t>(drawnIndices_.size());
        drawn.indexCount = 0;
        drawnCommands_.push_back(drawn);
        last = piece.command;
      }
      // Only the indices are gathered anew: they count from the start of the full vertex list,
      // which is uploaded whole. Pieces lie in command order, so each command's share stays in one
      // run.
      drawnIndices_.insert(drawnIndices_.end(), indices_.begin() + piece.firstIndex,
                           indices_.begin() + piece.firstIndex + piece.indexCount);
      drawnCommands_.back().indexCount += piece.indexCount;
    }
    commands = drawnCommands_;
    indices = drawnIndices_;
  }
  if (!commands.empty()) {
    StreamGeometry(gpu_, vertices_, indices);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without a depth test later draws cover earlier ones, and without culling the winding that
    // flipY reverses does not matter.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    const DrawState* previous = nullptr;
    for (const Command& c : commands) {
      if (c.clearStencil) {
        // glClear obeys the stencil write mask, so it is opened fully first. The previous mask is
        // put back because ApplyState skips an unchanged stencil state and would leave it open.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        if (previous) glStencilMask(previous->stencil.writeMask);
        continue;
      }
      ApplyState(c.state, previous);
      // Points into the command list, which must not change during this loop.
      previous = &c.state;
      // GL takes the start as a byte offset into the bound index buffer: first index 6 is byte 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
      ++drawCalls;
    }
    // Undoes what the last command may have left behind, as a closed colour or stencil mask would
    // also hold back later clears and draws.
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glBindVertexArray(0);
  }
  return drawCalls;
}

}  // namespace engine
