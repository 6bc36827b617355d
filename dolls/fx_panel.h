#pragma once
// The slide-out strip of expression icons on the interface of the pages that show dolls. The
// toggle opens it: the background grows out of the button and the seven icons fly in and spin
// into their slots. An icon dragged over a doll's face ("SpriteMask") gives the doll its
// expression and a voice line; over a horse's "Head" the horse shows an emoji and neighs. Released,
// the icon flies back to its slot (shrinking away first when it was on a face). The strip drops out
// of the way while the doll and pet list is open, and tells the game when it opens or closes.
//
//   closed --toggle--> opening --icon 0 arrives--> open --toggle--> closing --icon 0--> closed
//   open --pointer down on an icon--> dragging --release--> returning --icon back--> open

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/button_clickable.h"
#include "sandbox/sandbox_mono_behaviour.h"

class AnimationCurveAsset;
struct NpcListOpenChangedEvent;
namespace engine {
class Canvas;
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine

// Hands every drag event of its object to `onDrag`.
class DragTrigger : public engine::Behaviour, public engine::IDragHandler {
 public:
  engine::Event<engine::PointerEventData&> onDrag;
  template <class V>
  void VisitFields(V&) {}
  void OnDrag(engine::PointerEventData& e) override { onDrag.Invoke(e); }
};

class FxPanel : public Sandbox::SandboxMonoBehaviour {
 public:
  // One icon.
  struct fx {
    enum class RelativePos { InsidePanel = 0, OutsidePanel = 1 };
    bool canBeOnDrag = false;
    int index = 0;
    int staticPosIndex = 0;
    engine::Ref<engine::Transform> fxTransform;
    engine::Ref<engine::Transform> staticPos;
    RelativePos oppositePos = RelativePos::InsidePanel;
  };

  // The voice line and the horse's emoji of an expression key; empty for a key outside the table.
  static std::string VoiceOf(std::string_view key);
  static std::string EmojiOf(std::string_view key);

  // Settings of the template.
  engine::Ref<engine::Transform> fxListTrans;
  engine::Ref<engine::Transform> fxGOListTrans;
  engine::Ref<engine::Transform> outFxTrans;
  engine::Ref<engine::Transform> panelSwitch;
  engine::Ref<engine::Transform> emojiListBg;
  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::GameObject> openBtn;
  engine::Ref<AnimationCurveAsset> curve;
  engine::Vector2 pointerOffset = engine::Vector2::Zero();

  template <class V>
  void VisitFields(V& v) {
    v("fxListTrans", fxListTrans);
    v("fxGOListTrans", fxGOListTrans);
    v("outFxTrans", outFxTrans);
    v("panelSwitch", panelSwitch);
    v("emojiListBg", emojiListBg);
    v("closeBtn", closeBtn);
    v("openBtn", openBtn);
    v("curve", curve);
    v("pointerOffset", pointerOffset);
  }

  // Run-time state.
  engine::Ref<engine::Canvas> canvas;
  float bgStartX = 0.0f;
  float bgSizeWidth = 0.0f;
  bool isAtFace = false;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  bool isPanelIn = false;
  bool canDragFx = false;
  bool canSwitch = false;
  std::vector<fx> fxsList;
  engine::Ref<engine::RectTransform> posListRect;
  engine::Tween pointerFollowTween;
  // The offset applied for the doll and pet list; it starts as the closed list's, so that a closed
  // notice before any open one leaves the panel where it is.
  engine::Vector3 movedis{0.0f, 1000.0f, 0.0f};

  bool IsAtFace() const { return isAtFace; }

  // Opens a closed panel or closes an open one.
  void DoPanelTween(float panelInTime, float panelOutTime, float fxTweenInterval, float fxOutTweenInterval,
                    float fxInTime, float fxOutTime);
  engine::Sequence PlayQAni(engine::Transform* t, std::function<void()> action);
  // Sends every icon but `index` back to its slot, a frame after the row was laid out again.
  engine::Routine RefreshFx(int index);
  // Fades icon `index` out over `time` seconds, then calls `completeCallBack`.
  engine::Routine DoFade(int index, float time, std::function<void()> completeCallBack);
  void OnNpcListOpenChanged(const NpcListOpenChangedEvent& e);
  // The toggle's click.
  void OnSwitchClick();

  // The icon handlers.
  void OnFxPointerDown(int index, engine::PointerEventData& e);
  void OnFxDrag(int index, engine::PointerEventData& e);
  void OnFxPointerUp(int index, engine::PointerEventData& e);

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct IconRest {
    engine::Vector3 scale = engine::Vector3::One();
    float limitY = 0.0f;
  };
  void Open(float panelOutTime, float panelInTime, float fxTweenInterval, float fxInTime);
  void Close(float panelOutTime, float fxOutTweenInterval, float fxOutTime);
  engine::Routine FlyIn(float panelInTime, float fxTweenInterval, float fxInTime);
  engine::Routine FlyOut(float fxOutTweenInterval, float fxOutTime);
  // The pointer's world point on the canvas plane, plus the pointer offset.
  engine::Vector3 PointerWorld(engine::Vector2 screen) const;
  // The marker's place in the icon row's space (its local position scaled across the rows).
  engine::Vector3 SlotInRow(const fx& icon) const;
  float RowX(engine::Vector3 world) const;
  void SendBack(const fx& icon, float time, std::function<void()> done);
  void HitTest(fx& icon, engine::Vector2 screen);
  void BackToSlot(fx& icon);

  std::vector<IconRest> rests_;
  engine::arch::IUnRegister npcListRegistration_;
  ButtonClickable::Locker lock_;
  engine::Sequence switchPress_;
};
