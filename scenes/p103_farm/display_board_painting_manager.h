#pragma once
// The farm's display board: a picture in a render texture that the pencil draws on and the eraser
// wipes while they are dragged, stamp by stamp along the tip's path. The picture is written as
// "Display.png" in the farm's writable folder each time a tool leaves the board, and the next
// visit starts from it (else from the board's printed picture).

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
class Material;
class RenderTexture;
class SpriteRenderer;
class Texture;
class Transform;
}  // namespace engine

class CustomActionAfterDragPencil;
class CustomActionAfterDragEraser;

class DisplayBoardPaintingManager : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kBoardName = "Bu_P103_DisplayBoard";
  static constexpr const char* kBrushPath = "Contents/P103Planting/Textures/Object/Brush.dyn";
  static constexpr const char* kStampShader = "Painter/Draw Line Shader Limit Alpha";
  static constexpr const char* kSurfaceShader = "Sprites/Default";
  static constexpr const char* kFolder = "P103Planting";
  static constexpr const char* kFileName = "Display.png";

  // Settings of the template.
  engine::Ref<engine::SpriteRenderer> board;
  engine::Vector2 canvasSize{512, 384};
  engine::Ref<engine::GameObject> canvas;
  engine::Vector2 offset;
  float m_drawLerpDamp = 0.02f;

  engine::Ref<CustomActionAfterDragPencil> Pencil;
  engine::Ref<CustomActionAfterDragEraser> Eraser;

  std::string savePath;

  // The board of the scene: the object "Bu_P103_DisplayBoard" and its manager; none without one.
  static DisplayBoardPaintingManager* Find();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // Writes the picture as "<savePath>Display.png", replacing the file.
  void SaveTexture();
  // The tip's world position as a pixel of the picture (y down).
  engine::Vector3 ToPixel(const engine::Vector3& world) const;
  // The stamps from `a` to `c` of a stamp texture of that size at `scale` (rectangles in pixels,
  // those overlapping the picture only); one stamp at `c` when the step is not positive.
  std::vector<engine::Rect> Stamps(engine::Vector3 a, engine::Vector3 c, engine::Vector2 stampSize, float scale) const;

  engine::RenderTexture* picture() const { return _rt.Get(); }
  engine::Texture* brush() const { return _penTex.Get(); }
  std::string FilePath() const { return savePath + kFileName; }

  template <class V>
  void VisitFields(V& v) {
    v("board", board);
    v("canvasSize", canvasSize);
    v("canvas", canvas);
    v("offset", offset);
    v("m_drawLerpDamp", m_drawLerpDamp);
  }

 private:
  void LoadPicture();
  void BuildSurface();
  // Stamps the tool's line from the previous point to `tip` in `color` at `scale`.
  void DrawLine(engine::Vector3 from, engine::Vector3 tip, float scale, const engine::Color& color);

  engine::Ref<engine::RenderTexture> _rt;
  engine::Ref<engine::Texture> _penTex;
  engine::Ref<engine::Material> _penMat;
  engine::Ref<engine::Material> _surfaceMat;
  engine::Rect _uv;
  bool _prevPencilSaved = false;
  engine::Vector3 _prevPencilPosition;
  bool _prevEraserSaved = false;
  engine::Vector3 _prevEraserPosition;
  bool _loggedBadStep = false;
};
