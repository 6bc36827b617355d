#pragma once
// The doodling page's pen bar: one list of pen buttons per show group of pen types, built from the
// Pen and PenType tables at start-up. It shows the list of the chosen type, slides in and out,
// selects a pen (the one chosen last time in that list, or the first) and reports it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/pen_template.h"
#include "config/pen_type_template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sandbox/sandbox_mono_behaviour.h"

class DoodlingSceneManager;

class PenItemScrollBar : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kListTemplate = "Contents/P008Doodling/Prefabs/PenItemRoot.prefab";
  static constexpr const char* kButtonTemplate = "Contents/P008Doodling/Prefabs/PenItem.prefab";
  // Pens of a type above this are never listed.
  static constexpr int kMaxListedPenType = 49;
  static constexpr float kSlideTime = 0.2f;

  struct TypeSelectNode {
    std::string selectId;
    float contentPosistion = 0;
  };
  using PenCallback = std::function<void(engine::GameObject* button, const std::string& penKey)>;

  float OriginY = 0;
  engine::Ref<engine::RectTransform> content;
  std::map<std::string, engine::Ref<engine::GameObject>> penItemRoots;
  std::map<std::string, TypeSelectNode> penItemSelects;
  engine::Ref<engine::RectTransform> root;
  bool m_isNotIconPen = false;
  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::GameObject> Root;
  std::string m_rootName;
  engine::Ref<engine::Sprite> colorIconSelect;
  float progress = 0;

  template <class V>
  void VisitFields(V& v) {
    v("OriginY", OriginY);
    v("Content", Content);
    v("Root", Root);
    v("colorIconSelect", colorIconSelect);
  }

  void InitVariables();
  engine::Routine init(DoodlingSceneManager* manager);
  void InitBar();
  engine::Routine InitItems(DoodlingSceneManager* manager);
  engine::Routine LoadItem(DoodlingSceneManager* manager, const std::vector<const PenTypeTemplate*>& types,
                           std::vector<const PenTemplate*> pens, engine::GameObject* listTemplate,
                           engine::GameObject* buttonTemplate, std::string typeKey);
  static std::vector<const PenTemplate*> PenTemplateDic();
  static std::vector<const PenTemplate*>& SortPenDic(std::vector<const PenTemplate*>& list);
  static std::vector<const PenTypeTemplate*> PenTypeTemplateDic();
  static std::vector<const PenTypeTemplate*>& SortPenTypeDic(std::vector<const PenTypeTemplate*>& list);
  // The first type of each show group in the order of `types` (the group's representative).
  static std::vector<const PenTypeTemplate*> Representatives(const std::vector<const PenTypeTemplate*>& types);

  void SetIcons(const std::string& rootName, PenCallback callback);
  void ShowRoot(const std::string& id);
  void HideRoot();
  void setIsNotIconPen(bool value) { m_isNotIconPen = value; }
  bool IsLoadPenItem(const std::string& rootName) const { return penItemRoots.contains(rootName); }
  bool isLoadedSelectedItem() const { return m_isNotIconPen || IsLoadPenItem(m_rootName); }

  // The scroll view the lists scroll in.
  engine::ScrollRect* Scroll() const;

 protected:
  void Awake() override { InitVariables(); }

 private:
  void OnPenToggle(engine::GameObject* button);

  PenCallback callback_;
  bool automatic_ = false;
  bool remember_ = false;
};
