#pragma once
// The suit-painting station: a sandbox object on which the child paints a suit part by part with
// pens dragged over it, then turns the painted suit into a suit object dressed on a mannequin of
// the scene's cabinet. Two arrows step through the styles; a third button finishes the suit.
// Per style it remembers the dress index it works on and whether it has paint, as typed entries
// "CurSuitKey_{style}" = "{index}_{painted}" and "CurPaintingIndex" of its record.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "painting/station/custom_painting_canvas.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Framework {
class ControlObject;
}
class PaintingTool;
namespace Sandbox {
class AutoScroll;
}

class CustomP105PaintingManager : public Sandbox::SandboxMonoBehaviour,
                                  public Sandbox::IObjectSerializable,
                                  public IPrefabRequiredAssets {
 public:
  using PaintTypes = CustomTexturePaintingManager::PaintTypes;
  using IgnoreReferenceColorType = CustomTexturePainting::IgnoreReferenceColorType;

  static constexpr const char* kButtonFolder = "Contents/P105SnowPark/Texture/Build/";
  static constexpr const char* kModelPrefab = "Contents/Common/Prefabs/SandboxObjects/Model.prefab";
  static constexpr const char* kSuitPrefab = "Contents/Common/Prefabs/Suit/Diy/Suit.prefab";
  static constexpr const char* kCabinetListId =
      "Contents/P105SnowPark/Prefabs/Build/SandboxScrollList_P105_003.prefab_P105_-1";
  static constexpr const char* kPanelParticle = "Particles/Prefabs/p105/P105_Colorblocking.prefab";
  static constexpr const char* kLightSpot = "Particles/Prefabs/Common/MagicPen/LightSpot.prefab";
  static constexpr const char* kChangeStyle = "Particles/Prefabs/Common/MagicPen/ChangeStyle.prefab";
  static constexpr const char* kIndexKey = "CurPaintingIndex";
  static constexpr const char* kSuitKeyPrefix = "CurSuitKey_";
  static constexpr int kAnalyticsKind = 18;
  // The longest wait for a free mannequin to appear before a new one is made.
  static constexpr float kMannequinWait = 5.0f;
  // The pens of the station are the Pen rows from this sort on.
  static constexpr int kFirstPenSort = 224;

  static inline engine::Ref<CustomP105PaintingManager> Instance;

  // Settings.
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> last;
  engine::Ref<Sandbox::SandboxSlot> next;
  engine::Ref<Sandbox::SandboxSlot> complete;
  IgnoreReferenceColorType type = IgnoreReferenceColorType::Off;
  engine::Ref<engine::GameObject> paintingPanel;
  bool autoSwitch = true;
  std::vector<std::string> suitKey;
  std::vector<float> heights;
  // The object id of the cabinet's scroll list; the snow park's by default, another scene's
  // station names its own cabinet.
  std::string cabinetListId = kCabinetListId;
  // Where the view goes to show the cabinet, as the scene camera's normalised position: the snow
  // park's cabinet stands at the page's left end.
  engine::Vector2 cabinetView{0.05f, 1};

  // State.
  std::vector<engine::Ref<CustomPaintingCanvas>> paintingCanvas;
  int curPaintingIndex = 0;
  std::string curKey;
  engine::Ref<PaintingTool> paintingTool;
  int curDressIndex = 0;
  int curDressPainted = 0;
  engine::Ref<engine::GameObject> panel;
  bool canOperate = true;
  bool isChanging = false;
  std::string picSavePath;
  engine::RoutineHandle savePic;
  std::vector<int> dressIndex;
  std::vector<int> painted;

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("last", last);
    v("next", next);
    v("complete", complete);
    v("type", type);
    v("paintingPanel", paintingPanel);
    v("autoSwitch", autoSwitch);
    v("suitKey", suitKey);
    v("heights", heights);
    v("cabinetListId", cabinetListId);
    v("cabinetView", cabinetView);
  }

  const std::string& PicSavePath();

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // A pen's claim: false without a live canvas or while a pen holds the station.
  bool InitPaintingType(PaintingTool* tool, PaintTypes paintType);
  // A pen's release: ends the stroke on every canvas and saves the parts when it reached one.
  void ClearPaintingTool(PaintingTool* tool);

  void SetPenColor(const SkeletonPainter::ColorList& colors);
  void SetWrittens(const SkeletonPainter::TextureList& textures);
  void SetSourceTex(engine::Texture* texture);
  void SetBrushScale(float scale);
  void SetDrawLerpDamp(float damp);
  void SetDrawParticle(bool draw);
  void SetChangeRate(float rate);
  void SetDiscrete(engine::Vector2 range);
  void SetImageRotate(bool rotate);
  void SetIgnoreLv(bool ignore);
  void OnClearClick();

  void ShowComplete();
  // The button presses.
  void OnLastClick();
  void OnNextClick();
  void OnCompleteButtonClick();

  engine::Routine SwitchSuit();
  engine::Routine SavePicAfterEndDrawing();
  engine::Routine OnCompleteClick();

  std::string GetBoardPath(const std::string& K, const std::string& P) const;
  std::string GetMaskPath(const std::string& K, const std::string& P) const;
  std::string GetTxPath(const std::string& K, const std::string& P) const;

  // The input lock the finish holds; none when it holds none.
  Framework::ControlObject* Lock() const { return lock_.get(); }
  // Whether a finish is running.
  bool Finishing() const { return finish_.IsRunning(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SaveStation();
  // The click bounce of an arrow.
  void Bounce(Sandbox::SandboxSlot* button);
  // Stops the finish button's tweens and hides it.
  void HideComplete();
  bool Busy() const;
  // Steps the style by `step` (wrapping) and builds its panel.
  void StepStyle(int step);
  // Unlocks the finish's lock and switches the cabinet's scrolling back on.
  void ReleaseFinish();
  template <class F>
  void ForEachCanvas(F f);

  std::shared_ptr<Framework::ControlObject> lock_;
  engine::Ref<Sandbox::AutoScroll> autoScroll_;
  engine::RoutineHandle finish_;
};
