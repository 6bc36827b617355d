#pragma once
// The first-use star: the first lipstick, hair dye and face painting of a run each make a star pop
// up at the doll, drop to her feet and wait there; tapped, it flies to the page's collection point
// and vanishes. One manager, on an object of its own that lives across pages.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class StarManager : public Sandbox::SandboxMonoBehaviour {
 public:
  using Notice = engine::Event<Sandbox::SandboxObject*, Sandbox::SandboxSlot*>;

  static constexpr const char* kStarPrefab = "Contents/Common/Prefabs/Star.prefab";
  static constexpr const char* kObjectName = "[StarManager]";
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kDropSeconds = 0.5f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.2f;

  Notice useLipstick;
  Notice useHairdye;
  Notice wearFacePainting;
  // Where the last tapped star flew to: looked up again on every tap, so that a later page's point
  // is taken and not the first page's, which is gone with its page.
  engine::Ref<engine::Transform> StarFlyEndPoint;

  template <class V>
  void VisitFields(V&) {}

  // Initialize, then the one manager.
  static StarManager* instance();
  // The manager found in the loaded scenes, else one made on "[StarManager]".
  static void Initialize();
  // The descendant "StarFlyEndPoint" of the current page's "PopupUI"; none without one.
  static engine::Transform* FindEndPoint();

  void Awake() override;
  void OnDestroy() override;

  // Shows a star for the use, and leaves the notice of the tool's variety.
  void FirstUseOrWearThing(Sandbox::SandboxObject* giver, Sandbox::SandboxSlot* receiver);

 private:
  void Fly(engine::Ref<engine::Transform> star);
  // Raises the notice of the tool's variety (the make-up behaviours' hook).
  void Notify(Sandbox::SandboxObject* tool, Sandbox::SandboxSlot* receiver);

  int _lipstick = -1, _hairdye = -1, _facePainting = -1;
};
