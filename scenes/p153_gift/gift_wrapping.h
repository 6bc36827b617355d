#pragma once
// The gift shop's wrapping: the paper rack offers a sheet in each compartment; a sheet dragged out
// and let go over an object packs that object (with what it carries, but the black-listed things it
// throws off) into a wrapped box standing where it stood; a ribbon hovering over a box decorates it
// with its pattern; a tap on the box unwraps it. The box keeps its decoration and its content.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_click_trigger.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class AnimationCurveAsset;

class WrappingPaperRack : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static std::string SheetPath(const std::string& compartmentName);

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  std::vector<engine::Ref<engine::Transform>> paperRacks;
  std::string createSound = "P151Market_GetPlastic";

  void Start() override;
  // A new sheet of the compartment's kind lies in it.
  void CreateWrapper(engine::Transform* compartment);
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("paperRacks", paperRacks);
    v("createSound", createSound);
  }

 private:
  engine::Ref<AnimationCurveAsset> _curveAsset;
};

// A sheet of paper: not a sandbox object and never saved; it takes its own drag and tap.
class CustomActionAfterDragWrapper : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr float kSheetZ = -9.0f;
  static constexpr float kThrowOffAbove = 0.5f;
  static constexpr float kLifetimeAfterRelease = 3.0f;
  static std::string BoxPath(const std::string& boxPath);

  engine::Ref<Sandbox::SandboxDragTrigger> drag;
  engine::Ref<Sandbox::SandboxClickTrigger> click;
  engine::Ref<engine::GameObject> main;
  engine::Ref<engine::GameObject> sprite;
  engine::Ref<engine::Collider2D> collider2D;
  std::string boxPath;
  std::vector<std::string> blackList;
  std::string packSound = "P153Gift_PackBox";
  std::string finishSound = "Particle_MakeUp";
  std::function<void()> onClick;
  std::function<void()> firstDrag;
  std::vector<engine::Ref<Sandbox::SandboxObject>> objs;

  void Start() override;
  void OnDestroy() override;
  // The sheet let go: wraps the object under it, if any, and goes.
  void EndCustomActionDrag();
  // No holder up the chain is dragged, locked or fixed in place.
  bool VerifyInteractivity(Sandbox::SandboxObject* obj) const;
  // Gathers into `objs` the black-listed things the object carries, at any depth.
  void DischargeSomething(Sandbox::SandboxObject* obj);
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // The sheet's content path, as reported.
  std::string SheetPath() const;
  bool released() const { return _released; }

  template <class V>
  void VisitFields(V& v) {
    v("drag", drag);
    v("click", click);
    v("main", main);
    v("sprite", sprite);
    v("collider2D", collider2D);
    v("boxPath", boxPath);
    v("blackList", blackList);
    v("packSound", packSound);
    v("finishSound", finishSound);
  }

 private:
  bool BlackListed(const Sandbox::SandboxObject* obj) const;
  // The object the sheet lies over, holders before what they hold, or none.
  Sandbox::SandboxObject* FindTarget();
  void Wrap(Sandbox::SandboxObject* target);
  void OnTap();
  void OnBeginDrag(engine::PointerEventData& e);
  void OnDragStep(engine::PointerEventData& e);
  void OnEndDrag(engine::PointerEventData& e);
  // A released sheet takes no more pointer events.
  void StopListening();

  int _clickId = 0;
  int _beginId = 0;
  int _dragId = 0;
  int _endId = 0;
  bool _dragging = false;
  bool _released = false;
};

class WrappedBox : public Sandbox::SandboxMonoBehaviour,
                   public Sandbox::ICustomActionAfterPlace,
                   public Sandbox::IObjectSerializable,
                   public IPrefabRequiredAssets {
 public:
  static constexpr const char* kDecoKey = "Deco";
  static constexpr const char* kUnwrapParticle = "Particles/Prefabs/p102/P102_PackagingBag.prefab";
  static constexpr const char* kPopSound = "Common_Pop";
  static constexpr int kDecorations = 24;
  static std::string DecoPath(int n);

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> main;
  engine::Ref<Sandbox::SandboxSlot> container;
  engine::Ref<engine::SpriteRenderer> sprite;
  std::string ribbonSound = "Particle_DressUp";

  int DecoIndex() const { return _decoIndex; }
  void SetDecoIndex(int index) { _decoIndex = index; }
  bool unwrapped() const { return _unwrapped; }

  void LateUpdate() override;
  void OnDestroy() override;
  void Decorate(int index);
  // The tap on the box.
  void Unwrap();
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("main", main);
    v("container", container);
    v("sprite", sprite);
    v("ribbonSound", ribbonSound);
  }

 private:
  // What was wrapped is gone: the box opens on nothing and goes as its record says.
  void EndBox(Sandbox::SandboxObject* box, Sandbox::SandboxObject* content);

  int _decoIndex = 0;
  int _listener = 0;
  bool _unwrapped = false;
};

class CustomActionAfterDragRibbon : public Sandbox::SandboxMonoBehaviour,
                                    public Sandbox::ICustomActionContact,
                                    public IPrefabRequiredAssets {
 public:
  static constexpr const char* kBoxVariety = "WrappedBox";

  int index = 0;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("index", index);
  }
};
