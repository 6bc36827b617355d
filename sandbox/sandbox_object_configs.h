#pragma once
// An object's behaviour settings, filled in its template: how it reacts to a click, how it looks
// while dragged or held, whether it is food, where it sits or sleeps, how it swims, touches,
// hangs and sounds. The behaviours read them; scene components switch some at run time.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collider2d.h"
#include "foundation/animation_curve_asset.h"

namespace Sandbox {

class SandboxObjectConfigs {
 public:
  // The giver flag of the blocks whose behaviour kind needs one.
  class BehaviourConfigBase {
   public:
    bool isGiver = false;

    template <class V>
    void VisitFields(V& v) {
      v("isGiver", isGiver);
    }
  };

  class Property {
   public:
    // The object's weight on a seesaw.
    float density = 1.0f;
    // Set down by the edge of its measured main-slot bounds rather than by its origin.
    bool isStick = false;
    bool reverseStick = false;

    template <class V>
    void VisitFields(V& v) {
      v("density", density);
      v("isStick", isStick);
      v("reverseStick", reverseStick);
    }
  };

  class Click {
   public:
    // "1", "2", "P001", "NoSound", "3" or a special effect's name; none or empty: no reaction.
    std::optional<std::string> effectName;
    // The scale curve of the click reaction; none: the common click curve. Set by code.
    engine::Ref<AnimationCurveAsset> CustomCurve;

    template <class V>
    void VisitFields(V& v) {
      v("effectName", effectName);
    }
  };

  class BehaviourConfigDrag : public BehaviourConfigBase {
   public:
    engine::Vector2 dragOffset;
    engine::Vector2 dragScale = engine::Vector2(1.0f, 1.0f);
    float dragAngle = 0.0f;
    bool isDragWithFlip = false;
    bool isFaceRight = false;
    bool canDrag = true;

    template <class V>
    void VisitFields(V& v) {
      BehaviourConfigBase::VisitFields(v);
      v("dragOffset", dragOffset);
      v("dragScale", dragScale);
      v("dragAngle", dragAngle);
      v("isDragWithFlip", isDragWithFlip);
      v("isFaceRight", isFaceRight);
      v("canDrag", canDrag);
    }
  };

  class BehaviourConfigHold : public BehaviourConfigBase {
   public:
    engine::Vector2 holdOffset;
    float holdAngle = 0.0f;
    bool isFlip = false;
    bool useBothHands = false;
    bool canHold = true;

    template <class V>
    void VisitFields(V& v) {
      BehaviourConfigBase::VisitFields(v);
      v("holdOffset", holdOffset);
      v("holdAngle", holdAngle);
      v("isFlip", isFlip);
      v("useBothHands", useBothHands);
      v("canHold", canHold);
    }
  };

  class BehaviourConfigFeed : public BehaviourConfigBase {
   public:
    bool isLiquid = false;
    bool manEat = false;
    bool pEat = false;
    bool isBadFood = false;
    bool canEat = true;

    template <class V>
    void VisitFields(V& v) {
      BehaviourConfigBase::VisitFields(v);
      v("isLiquid", isLiquid);
      v("manEat", manEat);
      v("pEat", pEat);
      v("isBadFood", isBadFood);
      v("canEat", canEat);
    }
  };

  class BehaviourConfigSit : public BehaviourConfigBase {
   public:
    engine::Vector2 sitOffset;

    template <class V>
    void VisitFields(V& v) {
      BehaviourConfigBase::VisitFields(v);
      v("sitOffset", sitOffset);
    }
  };

  class BehaviourConfigSleep : public BehaviourConfigBase {
   public:
    engine::Vector2 sleepOffset;

    template <class V>
    void VisitFields(V& v) {
      BehaviourConfigBase::VisitFields(v);
      v("sleepOffset", sleepOffset);
    }
  };

  class BehaviourConfigSwimming {
   public:
    enum class AnimationType : int32_t { UpAndDown = 0, LeftAndRight = 1 };

    AnimationType animationType = AnimationType::UpAndDown;
    engine::Vector2 correctScale = engine::Vector2(1.0f, 1.0f);
    engine::Vector2 swimmingOffset;
    // The wave effect's template.
    engine::Ref<engine::GameObject> waterWave;
    float upDownCorrectScale = 1.0f;

    template <class V>
    void VisitFields(V& v) {
      v("animationType", animationType);
      v("correctScale", correctScale);
      v("swimmingOffset", swimmingOffset);
      v("waterWave", waterWave);
      v("upDownCorrectScale", upDownCorrectScale);
    }
  };

  class BehaviourConfigContact {
   public:
    bool isContact = false;
    engine::Ref<engine::Transform> contactPoint;
    engine::Ref<engine::Collider2D> contactCollider;

    template <class V>
    void VisitFields(V& v) {
      v("isContact", isContact);
      v("contactPoint", contactPoint);
      v("contactCollider", contactCollider);
    }
  };

  enum class DragSound : int32_t { Common_Drag_01 = 0, Common_Drag_02 = 1, Common_Drag_03 = 2 };
  enum class FallSound : int32_t {
    Common_FallIn_01 = 0,
    Common_FallIn_02,
    Common_FallIn_03,
    Common_FallIn_04,
    Common_FallIn_05,
    Common_FallIn_06,
    Common_FallIn_07,
    Common_FallIn_08,
    Common_FallIn_09,
    Common_FallIn_10,
    Common_FallIn_11,
  };

  class BehaviourConfigSound {
   public:
    DragSound dragSound = DragSound::Common_Drag_01;
    std::optional<std::string> customDragSound;
    FallSound fallSound = FallSound::Common_FallIn_01;
    std::optional<std::string> customFallSound;
    // Played when the object is clicked.
    std::optional<std::string> customAnimalSound;
    // Run-time state: the animal sleeps and its click sound is silent.
    bool isAnimalSleeping = false;

    template <class V>
    void VisitFields(V& v) {
      v("dragSound", dragSound);
      v("customDragSound", customDragSound);
      v("fallSound", fallSound);
      v("customFallSound", customFallSound);
      v("customAnimalSound", customAnimalSound);
      v("isAnimalSleeping", isAnimalSleeping);
    }
  };

  class BehaviourConfigPlace {
   public:
    engine::Ref<engine::Transform> customPlaceTransform;

    template <class V>
    void VisitFields(V& v) {
      v("customPlaceTransform", customPlaceTransform);
    }
  };

  class BehaviourConfigHang {
   public:
    engine::Ref<engine::Transform> hangPoint;
    float hangAngle = 0.0f;
    bool playSound = false;

    template <class V>
    void VisitFields(V& v) {
      v("hangPoint", hangPoint);
      v("hangAngle", hangAngle);
      v("playSound", playSound);
    }
  };

  Property property;
  Click click;
  BehaviourConfigDrag drag;
  BehaviourConfigHold hold;
  BehaviourConfigFeed feed;
  BehaviourConfigSit sit;
  BehaviourConfigSleep sleep;
  BehaviourConfigSwimming swimming;
  BehaviourConfigContact contact;
  BehaviourConfigSound sound;
  BehaviourConfigPlace place;
  BehaviourConfigHang hang;

  template <class V>
  void VisitFields(V& v) {
    v("property", property);
    v("click", click);
    v("drag", drag);
    v("hold", hold);
    v("feed", feed);
    v("sit", sit);
    v("sleep", sleep);
    v("swimming", swimming);
    v("contact", contact);
    v("sound", sound);
    v("place", place);
    v("hang", hang);
  }
};

}  // namespace Sandbox
