#pragma once
// Builds the three key shapes (phases) of a garment that folds itself up: flat (1), side panels
// folded onto the middle (2), and folded in thirds from the top and the bottom as well (3). Every
// phase is a flat mesh over the same 72 control points in the same order, with an outline copy
// of the garment as its first submesh, so that the fold player can blend one phase into the next.

#include <array>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace OSTREL::PointCache {

class FoldCloth {
 public:
  // The control grid's columns in vertex order; o is the centre column.
  enum Column { a = 0, b, c, d, o, e, f, g, h };
  static constexpr int kColumns = 9;
  static constexpr int kRows = 8;
  static constexpr int kPoints = kColumns * kRows;

  float width = 100;
  float height = 100;
  float upAreaHeight = 1;
  float downAreaHeight = 10;
  // The x rows of every column (`ax0` .. `hx7`, `ox0` .. `ox7` for the centre column), the y rows
  // (`a0` .. `h7`) and the depth rows (`az0` .. `hz7`). The centre column has no y or depth row of
  // its own: it takes column d's.
  std::array<std::array<float, kRows>, kColumns> x{};
  std::array<std::array<float, kRows>, kColumns> y{};
  std::array<std::array<float, kRows>, kColumns> z{};
  // The UV table of the control points, made by phase 1 and reused by phases 2 and 3.
  std::vector<engine::Vector2> uv;
  // The width factor of each row in phase 3 (`r0` .. `r7`).
  std::array<float, kRows> r{1.2f, 1.2f, 1.1f, 1.2f, 1.0f, 0.8f, 0.8f, 0.8f};

  float hw() const { return width * 0.5f; }
  float qw() const { return width * 0.25f; }
  float hh() const { return height * 0.5f; }
  float h_3_1() const { return height * 0.3333f; }
  float h_3_2() const { return height * 0.66666f; }

  // A new mesh of the phase; `outlinePower` scales the outline copy of phase 3. Phases 2 and 3 on
  // a builder that has not built phase 1 first make phase 1's UV table.
  engine::Mesh* CreatePhase1(engine::Vector2 outlinePower);
  engine::Mesh* CreatePhase2(engine::Vector2 outlinePower);
  engine::Mesh* CreatePhase3(engine::Vector2 outlinePower);

  std::vector<engine::Vector3> CreateVertices() const;
  std::vector<int> CreateTriangles() const;
  std::vector<engine::Vector2> CreateUVs() const;
  // Adds the outline layer (submesh 0) before the cloth layer (submesh 1); `index` 2 (phase 3)
  // scales the outline copy about the garment's centre.
  void CreateOutlineSubMesh(engine::Mesh& mesh, int index, engine::Vector2 outlinePower) const;
  static engine::Vector3 V(float px, float py, float pz);
  static void Add(std::vector<int>& list, int i0, int i1, int i2);

 private:
  void SetPhase1Grid();
  void SetPhase2Grid();
  void SetPhase3Grid();
  void EnsureUVs();
  engine::Mesh* Build(int phase, engine::Vector2 outlinePower);
};

}  // namespace OSTREL::PointCache
