#pragma once
// The per-slot settings the behaviours read, set on the object template: which objects the slot
// accepts by variety, how objects are placed, and the contact, in-scene list and swimming settings.

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_mask_interaction.h"

namespace Sandbox {

class SandboxObject;
class SandboxSlot;

class SandboxSlotConfigs {
 public:
  // The base of the blocks with a match test.
  class BehaviourConfigBase {
   public:
    virtual ~BehaviourConfigBase() = default;
    virtual bool IsMatched(const SandboxSlot& slot, const SandboxObject& obj) const;
  };

  // Variety lists. An entry is a variety ("Adult") or a variety and a subvariety joined by a
  // colon ("Adult:Girl"), matched exactly.
  class BehaviourConfigList : public BehaviourConfigBase {
   public:
    // Entries the slot refuses.
    std::vector<std::string> blackList;
    // When not empty, the only entries the slot accepts.
    std::vector<std::string> whiteList;
    // Entries some behaviours accept whatever their other tests say.
    std::vector<std::string> extraList;

    bool IsMatched(const SandboxSlot& slot, const SandboxObject& obj) const override;
    bool IsExtra(const SandboxSlot& slot, const SandboxObject& obj) const;

    template <class V>
    void VisitFields(V& v) {
      v("blackList", blackList);
      v("whiteList", whiteList);
      v("extraList", extraList);
    }
  };

  class BehaviourConfigPlace : public BehaviourConfigBase {
   public:
    // The object is added without becoming a child of the slot.
    bool toWorld = false;
    // Objects wider than the slot are refused.
    bool isLimitWidth = true;
    // The greatest height of a stack standing in the slot; 0 or less: no limit.
    float maxHeight = -1.0f;
    // Stick-shaped objects stand upright: their height is compared instead of their width.
    bool isStandStickUp = false;
    // A placed object makes a short upward bounce.
    bool canQBounce = true;
    // Given to an object while a behaviour with this slot as receiver is started.
    engine::SpriteMaskInteraction maskInteraction = engine::SpriteMaskInteraction::None;
    // The object stays where it was dropped.
    bool isFreePosition = false;

    // The size test: width (or height of a standing stick) against the slot collider, then the
    // stack height against the nearest limit up the holder chain.
    bool IsMatched(const SandboxSlot& slot, const SandboxObject& obj) const override;

    template <class V>
    void VisitFields(V& v) {
      v("toWorld", toWorld);
      v("isLimitWidth", isLimitWidth);
      v("maxHeight", maxHeight);
      v("isStandStickUp", isStandStickUp);
      v("canQBounce", canQBounce);
      v("maskInteraction", maskInteraction);
      v("isFreePosition", isFreePosition);
    }
  };

  class BehaviourConfigContact {
   public:
    // Every draggable object may touch the slot, not only contact givers.
    bool allowAllDragableObject = false;
    // Food ends the contact at once and falls from where it is.
    bool autoFall = true;

    template <class V>
    void VisitFields(V& v) {
      v("allowAllDragableObject", allowAllDragableObject);
      v("autoFall", autoFall);
    }
  };

  class BehaviourConfigScrollList {
   public:
    bool isInclineStick = false;
    bool autoAdjustItemSize = false;
    // The tilt of an inserted object in degrees; 0: none.
    float deflectionAngle = 0.0f;

    template <class V>
    void VisitFields(V& v) {
      v("isInclineStick", isInclineStick);
      v("autoAdjustItemSize", autoAdjustItemSize);
      v("deflectionAngle", deflectionAngle);
    }
  };

  class BehaviourConfigSwimming {
   public:
    // The object is added without becoming a child of the slot.
    bool toWorld = false;
    float lightingUpRatio = 0.15f;
    // Template values that no code reads.
    engine::Vector3 WaterWaveHSV;
    engine::Vector2 WaterWaveScale = engine::Vector2(1.0f, 1.0f);

    template <class V>
    void VisitFields(V& v) {
      v("toWorld", toWorld);
      v("lightingUpRatio", lightingUpRatio);
      v("WaterWaveHSV", WaterWaveHSV);
      v("WaterWaveScale", WaterWaveScale);
    }
  };

  BehaviourConfigList list;
  BehaviourConfigPlace place;
  BehaviourConfigContact contact;
  BehaviourConfigScrollList scrollList;
  BehaviourConfigSwimming swimming;

  template <class V>
  void VisitFields(V& v) {
    v("list", list);
    v("place", place);
    v("contact", contact);
    v("scrollList", scrollList);
    v("swimming", swimming);
  }
};

}  // namespace Sandbox
