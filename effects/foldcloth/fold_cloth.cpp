/*
 * Fills a 9 by 8 grid of control points for one fold phase, turns it into vertices and triangles,
 * and appends an outline copy. Build drives the sequence, and the public phase calls differ only
 * in the number they pass. The grid arrays and the UV table are members, so each build overwrites
 * the grid of the last one, while the table from the flat shape is kept for the folded ones.
 */
#include "effects/foldcloth/fold_cloth.h"

#include <string>

#include "engine/core/asset_store.h"
#include "engine/render/mesh.h"

namespace OSTREL::PointCache {

namespace {

// The lettered columns whose y and depth rows the grid holds; the centre column follows d.
constexpr FoldCloth::Column kSides[] = {FoldCloth::a, FoldCloth::b, FoldCloth::c, FoldCloth::d,
                                        FoldCloth::e, FoldCloth::f, FoldCloth::g, FoldCloth::h};

}  // namespace

// Dropping pz keeps every phase in the plane z = 0, whatever the depth rows hold.
engine::Vector3 FoldCloth::V(float px, float py, float pz) {
  (void)pz;
  return engine::Vector3(px, py, 0);
}

void FoldCloth::Add(std::vector<int>& list, int i0, int i1, int i2) {
  list.push_back(i0);
  list.push_back(i1);
  list.push_back(i2);
}

void FoldCloth::SetPhase1Grid() {
  const float sixth = height / 6.0f, minusSixth = height / -6.0f;
  // The repeated rows are the creases: they coincide while flat and come apart in phase 3. With
  // height 100 the rows are -50, three at -16.67, three at 16.67, and 50.
  const float rows[kRows] = {-hh(), minusSixth, minusSixth, minusSixth, sixth, sixth, sixth, hh()};
  for (int k = 0; k < kRows; ++k) {
    x[a][k] = -hw();
    x[b][k] = x[c][k] = x[d][k] = -qw();
    x[e][k] = x[f][k] = x[g][k] = qw();
    x[h][k] = hw();
    for (Column col : kSides) {
      y[col][k] = rows[k];
      z[col][k] = 0;
    }
  }
}

void FoldCloth::SetPhase2Grid() {
  SetPhase1Grid();
  // The outer edges lie on the centre line.
  for (int k = 0; k < kRows; ++k) x[a][k] = x[h][k] = 0;
}

void FoldCloth::SetPhase3Grid() {
  const float sixth = height / 6.0f, minusSixth = height / -6.0f;
  // Rows 3 and 4 bound the middle third, which stays put. Row 0, the bottom edge, lands on its top
  // line, and row 7, the top edge, on its bottom line. Rows 2 and 5 are the creases, pushed
  // slightly outwards.
  const float rows[kRows] = {sixth, minusSixth, minusSixth - downAreaHeight, minusSixth,
                             sixth, sixth + 0.707f * upAreaHeight, sixth, minusSixth};
  for (int k = 0; k < kRows; ++k) {
    x[a][k] = x[h][k] = 0;
    // With width 100, row 0 reaches 25 * 1.2 = 30 from the centre, but row 7 only 25 * 0.8 = 20.
    x[b][k] = x[c][k] = x[d][k] = -qw() * r[static_cast<size_t>(k)];
    x[e][k] = x[f][k] = x[g][k] = qw() * r[static_cast<size_t>(k)];
    for (Column col : kSides) {
      y[col][k] = rows[k];
      z[col][k] = 0;
    }
  }
}

std::vector<engine::Vector3> FoldCloth::CreateVertices() const {
  std::vector<engine::Vector3> points;
  points.reserve(kPoints);
  for (int col = 0; col < kColumns; ++col) {
    // The grid setters never write column o: its x keeps the initial 0 and its y and depth come
    // from d.
    const int rowsOf = col == o ? d : col;
    for (int k = 0; k < kRows; ++k) points.push_back(V(x[col][k], y[rowsOf][k], z[rowsOf][k]));
  }
  return points;
}

// Reads the current grid, so it must run while phase 1 is set: at width 100, x = -50, 0 and 50
// then give u = 0, 0.5 and 1.
std::vector<engine::Vector2> FoldCloth::CreateUVs() const {
  std::vector<engine::Vector2> uvs;
  uvs.reserve(kPoints);
  const float invW = 1.0f / width, invH = 1.0f / height;
  for (const engine::Vector3& p : CreateVertices()) uvs.emplace_back(p.x * invW + 0.5f, p.y * invH + 0.5f);
  return uvs;
}

std::vector<int> FoldCloth::CreateTriangles() const {
  std::vector<int> indices;
  indices.reserve((kColumns - 1) * (kRows - 1) * 6);
  for (int i = 0; i < kColumns - 1; ++i)
    for (int j = 0; j < kRows - 1; ++j) {
      // Points are stored column by column, so the next column is kRows further on: the first cell
      // gives 0, 1, 9 and 0, 9, 8.
      const int v = kRows * i + j;
      Add(indices, v, v + 1, v + kRows + 1);
      Add(indices, v, v + kRows + 1, v + kRows);
    }
  return indices;
}

// Expects a mesh that already has its vertices, UVs and cloth triangles, since it reads them back
// and doubles them.
void FoldCloth::CreateOutlineSubMesh(engine::Mesh& mesh, int index, engine::Vector2 outlinePower) const {
  const std::vector<engine::Vector3> points = mesh.Vertices();
  const std::vector<engine::Vector2> uvs = mesh.UV();
  const std::vector<int> cloth = mesh.Triangles();
  const int n = static_cast<int>(points.size());
  mesh.SetSubMeshCount(1);
  std::vector<engine::Vector3> newPoints(points);
  for (const engine::Vector3& p : points) {
    engine::Vector3 q = p;
    if (index == 2) {
      q.x *= outlinePower.x;
      q.y *= outlinePower.y;
    }
    newPoints.push_back(q);
  }
  std::vector<engine::Vector2> newUVs(uvs);
  newUVs.insert(newUVs.end(), uvs.begin(), uvs.end());
  std::vector<int> outline;
  outline.reserve(cloth.size());
  // The copies follow the originals, so with 72 points, cloth index 5 becomes outline index 77.
  for (int i : cloth) outline.push_back(i + n);
  std::vector<int> all(cloth);
  all.insert(all.end(), outline.begin(), outline.end());
  mesh.SetVertices(std::move(newPoints));
  mesh.SetUV(std::move(newUVs));
  mesh.SetTriangles(std::move(all));
  mesh.SetSubMeshCount(2);
  mesh.SetTriangles(cloth, 1);
  mesh.SetTriangles(outline, 0);
}

// Phases 2 and 3 fold phase 1's picture: without phase 1's UV table, it is made first.
void FoldCloth::EnsureUVs() {
  // Only the size is checked, so an existing table is kept even if width or height has changed
  // since.
  if (static_cast<int>(uv.size()) == kPoints) return;
  SetPhase1Grid();
  uv = CreateUVs();
}

engine::Mesh* FoldCloth::Build(int phase, engine::Vector2 outlinePower) {
  auto* mesh = engine::AssetStore::Create<engine::Mesh>();
  mesh->SetName("cloth phase " + std::to_string(phase));
  if (phase == 1) {
    SetPhase1Grid();
    uv = CreateUVs();
  } else {
    // This must come before the phase's own grid is set, because it may overwrite the grid with
    // phase 1.
    EnsureUVs();
    if (phase == 2)
      SetPhase2Grid();
    else
      SetPhase3Grid();
  }
  mesh->SetVertices(CreateVertices());
  mesh->SetUV(uv);
  mesh->SetTriangles(CreateTriangles());
  CreateOutlineSubMesh(*mesh, phase - 1, outlinePower);
  // Comes after the outline step so that the bounds include the enlarged copy.
  mesh->RecalculateBounds();
  return mesh;
}

engine::Mesh* FoldCloth::CreatePhase1(engine::Vector2 outlinePower) { return Build(1, outlinePower); }
engine::Mesh* FoldCloth::CreatePhase2(engine::Vector2 outlinePower) { return Build(2, outlinePower); }
engine::Mesh* FoldCloth::CreatePhase3(engine::Vector2 outlinePower) { return Build(3, outlinePower); }

}  // namespace OSTREL::PointCache
