#pragma once
// The doodling page's pen-type bar: a column of pen-type buttons (a fixed part and a scrolling
// part) with the pen bar beside it. Choosing a type shows its pens; choosing a pen sets the brush
// of every part canvas from the pen's row; the eraser takes the first pen of its type and the
// photo type opens the album for the paster.

#include <map>
#include <string>
#include <vector>

#include "config/pen_template.h"
#include "config/pen_type_template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle_group.h"
#include "painting/engine/i_painter.h"
#include "painting/engine/texture_painter_manager.h"
#include "sandbox/sandbox_mono_behaviour.h"

class DoodlingSceneManager;
class PenItemScrollBar;

class PenTypeBar : public Sandbox::SandboxMonoBehaviour {
 public:
  using PaintTypes = SkeletonPainter::TexturePainterManager::PaintTypes;

  static constexpr const char* kTypeTemplate = "Contents/P008Doodling/Prefabs/PenTypeItem.prefab";
  static constexpr const char* kPensScrollBar = "Contents/P008Doodling/Prefabs/PensScrollBar.prefab";
  static constexpr const char* kPhotoPermission = "android.permission.READ_EXTERNAL_STORAGE";
  // The pen type the page returns to after the photo.
  static constexpr const char* kAfterPhotoType = "20";
  static constexpr int kRefusedWaitFrames = 4;

  float OriOffsetY = 0;
  engine::Ref<engine::RectTransform> barRectT;
  float oriPosX = 0;
  engine::Ref<engine::RectTransform> _fixed;
  engine::Ref<engine::RectTransform> scroll;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::ToggleGroup> toggleGroup;
  std::vector<engine::Ref<engine::GameObject>> penTypes;
  bool isShow = false;
  std::vector<float> tbPenRange{0, 0};
  engine::Ref<PenItemScrollBar> pensScrollBar;
  std::vector<engine::Ref<engine::GameObject>> Parts;
  engine::Ref<engine::GameObject> ScrollRect;
  std::string yqShowGroup;
  std::string yqPenIndex;
  std::function<void(DoodlingSceneManager*, const std::string&)> typesCall;
  std::map<std::string, PaintTypes> paintTypeses;
  bool _IsLoadedByRelativePath = false;
  std::string m_selectedKey;

  template <class V>
  void VisitFields(V& v) {
    v("OriOffsetY", OriOffsetY);
    v("Parts", Parts);
    v("ScrollRect", ScrollRect);
  }

  void InitVariables();
  engine::Routine Init(DoodlingSceneManager* manager);
  void Show(DoodlingSceneManager* manager, std::function<void()> callback);
  void SetPainter(DoodlingSceneManager* manager, const std::string& key);
  void ChooseRubber(DoodlingSceneManager* manager, const std::string& key);
  void ChoosePhoto(DoodlingSceneManager* manager, const std::string& key);
  void SetPenBarTypeSelect(const std::string& keyID);
  void SetPenBarSelectedStatus(engine::GameObject* button);
  void InitActions(DoodlingSceneManager* manager);
  // The pen row's colours, stroke textures and scatter range (decoded from its columns).
  static SkeletonPainter::ColorList GetPenColors(const std::string& penKey);
  static SkeletonPainter::TextureList GetPenTextures(const std::string& penKey);
  static engine::Vector2 GetPenDiscrete(const std::string& penKey);
  const std::vector<float>& GetScaleRange() const { return tbPenRange; }
  void SetPenScaleRange(float min, float max) { tbPenRange = {min, max}; }
  void TrackYq(const std::string& showGroup, const std::string& index) {
    yqShowGroup = showGroup;
    yqPenIndex = index;
  }
  bool IsLoadPenItem(const std::string& key) const;
  bool isLoadedSelectedItem() const;
  bool IsLoadedDefault() const { return _IsLoadedByRelativePath; }
  const std::string& getSelectedKey() const { return m_selectedKey; }
  static std::vector<const PenTypeTemplate*> PenTypeTemplateDic();
  static std::vector<const PenTemplate*> PenTemplateDic();
  static std::vector<const PenTypeTemplate*>& Sort(std::vector<const PenTypeTemplate*>& list);
  void InitBar();
  engine::Routine InitItems();
  engine::Routine InitPenScroll(DoodlingSceneManager* manager);

  // The pen handler the pen bar calls with the chosen button and pen key.
  void OnPenChosen(DoodlingSceneManager* manager, engine::GameObject* button, const std::string& penKey);
  // The paint kind of a pen-type name; Line (logged) for a name outside the table.
  PaintTypes PaintTypeOf(const std::string& name) const;

 protected:
  void Awake() override { InitVariables(); }

 private:
  engine::Routine SelectAfterFrames(std::string key, int frames);
  bool IsDefaultType(const std::string& key) const;
};
