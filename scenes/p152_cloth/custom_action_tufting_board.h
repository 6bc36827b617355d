#pragma once
// The tufting board of the cloth workshop. Its canvas shows a rug picture as an outline; a yarn or
// the gun held over it, or a finger rubbed on it, reveals the tufted picture underneath. The canvas
// is cut into 5 x 5 cells; once enough cells are touched and the stroke ends, a rug with the
// tufted picture drops out and the board offers another picture. A yarn of another colour starts
// one of that colour's two pictures. The partly tufted canvas is kept as a PNG file, shared by all
// boards.

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/pointer_event_data.h"
#include "painting/tools/paint.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"

class CustomActionTuftingBoard : public Sandbox::SandboxMonoBehaviour,
                                 public Sandbox::ICustomActionContact,
                                 public Sandbox::IObjectSerializable,
                                 public IPrefabRequiredAssets {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 5;
  static constexpr int kPictures = 16;
  static constexpr int kColours = 8;
  static constexpr int kRugs = 18;
  // The picture and colour of a board never set up.
  static constexpr int kFirstPicture = 15;
  static constexpr int kFirstColour = 8;
  static constexpr const char* s_saveTextureFolderPath = "Sandbox/P152";
  static constexpr const char* kClassName = "CustomActionTuftingBoard";
  static constexpr const char* kVariety = "TuftingBoard";
  static constexpr const char* kPictureKey = "_canvasTextureNumber";
  static constexpr const char* kGridKey = "_finishedGridsList";
  static constexpr const char* kFinishSound = "P152Cloth_Finish";
  static constexpr const char* kFinishParticle = "Particles/Prefabs/p152/P152_TuftingProduct.prefab";
  const std::string paintSoundEvent = "P103Planting_Write";

  // Settings of the template.
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Paint> _paint;
  engine::Ref<engine::MeshRenderer> _paintMeshRenderer;
  engine::Ref<engine::MeshRenderer> _canvasMeshRenderer;
  engine::Ref<engine::Transform> _drawParticleTrans;
  engine::Ref<engine::Transform> _productPointTras;
  float _finishRatio = 0.6f;
  std::vector<engine::Color> _drawParticleColors;

  // Content paths of picture n (outline "_001", tufted "_002") and of rug template r.
  static std::string OutlinePath(int n);
  static std::string TuftedPath(int n);
  static std::string RugPath(int r);
  // The yarn colour of picture n.
  static int ColourOf(int n) { return (n - 1) / 2 + 1; }
  // The canvas file in the writable folder.
  static std::string SavePath();

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // The finger on the canvas (the painter's drag trigger).
  void OnCanvasBeginDrag(engine::PointerEventData& e);
  void OnCanvasDrag(engine::PointerEventData& e);
  void OnCanvasEndDrag(engine::PointerEventData& e);
  // A finger step at a world point: drawn only inside the board's main slot.
  void FingerDraw(const engine::Vector3& world);
  // The end of a stroke: a rug when enough is tufted, then the board is saved.
  void EndStroke();

  void Init();
  void SwitchPainterTexture(int n);
  void RandomCanvasTextureNumber();
  void UpdateCanvas();
  void PainterDraw();
  void DrawGrids(const engine::Vector3& world);
  void RenderToCanvas();
  void ResetGrids();
  bool IsFinished() const;
  void CheckFinishedAndCreateProduct();

  int canvasTextureNumber() const { return _canvasTextureNumber; }
  int yarnNumber() const { return _yarnNumber; }
  Sandbox::SandboxObject* painter() const { return _painter.Get(); }
  bool cell(int column, int row) const { return _finishedGrids[column][row]; }
  int FinishedCount() const;
  bool isInited() const { return _isInited; }
  engine::RenderTexture* canvasRt() const { return _canvasRt.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("_sandboxObject", _sandboxObject);
    v("_paint", _paint);
    v("_paintMeshRenderer", _paintMeshRenderer);
    v("_canvasMeshRenderer", _canvasMeshRenderer);
    v("_drawParticleTrans", _drawParticleTrans);
    v("_productPointTras", _productPointTras);
    v("_finishRatio", _finishRatio);
    v("_drawParticleColors", _drawParticleColors);
  }

 private:
  void SetDrawingPoint(const engine::Vector3& world);
  void SaveBoard();
  void LoadSavedCanvas();
  void ReleaseCanvas();

  engine::Ref<engine::RenderTexture> _canvasRt;
  engine::Ref<engine::Material> _paintMaterial;
  int _canvasTextureNumber = -1;
  int _yarnNumber = 1;
  engine::Ref<Sandbox::SandboxObject> _painter;
  std::array<std::array<bool, kRows>, kColumns> _finishedGrids{};
  bool _isInited = false;
  bool _isFirstEnter = true;
  // The painter whose drag end ends the stroke.
  engine::Ref<Sandbox::SandboxObject> _watched;
};
