/*
 * Declares the behaviours that sit on the tools' game objects and answer the sandbox's contact
 * hooks, in which the tool may be either the receiver or the giver. The gun and the winder also
 * carry a colour across saves: Deserialize takes up a saved number and Start applies whatever
 * number is then current. Both look up a missing `_sandboxObject` on their own game object, and a
 * missing `_skeleton` merely leaves out the animation or skin. The yarn and the glue hold only
 * passing state and save nothing.
 */
#pragma once
// The tools of the tufting corner, used with the tufting board: the tufting gun (it whirrs, plays
// its tufting loop and pulses the phone's haptics every frame while over a board, and takes the
// colour of a yarn put on it), the yarn winder (it shows the colour of the last yarn put on it),
// the balls of yarn (they rub audibly over the board) and the glue bottle (a glue spot on the
// board that fades away). Each tool falls where it is let go, unless an ash bin takes it.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"

// A yarn colour the tools know: 1 to 8.
bool IsYarnColour(int colour);

// Being over a board and having a colour are separate states: the colour neither starts nor stops
// the drawing, and leaving the board does not change the colour.
class CustomActionTuftingGun : public Sandbox::SandboxMonoBehaviour,
                               public Sandbox::ICustomActionContact,
                               public Sandbox::IObjectSerializable {
 public:
  // Sent together with kHapticParameter through QVNative, once for each Update while drawing.
  static constexpr int kHapticAction = 133;
  static constexpr const char* kHapticParameter = "1|1";
  static constexpr const char* kTuftSound = "P152Cloth_GunTuft";
  static constexpr const char* kStopSound = "P152Cloth_GunTuft_Stop";
  // The loading helper in the .cpp spells this key out itself, so renaming it here alone would
  // lose saved colours.
  static constexpr const char* kYarnKey = "_yarnNumber";

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<engine::SkeletonAnimation> _skeleton;

  // Takes the number as it is; check it with IsYarnColour first.
  void SwitchYarnNumber(int colour);
  int yarnNumber() const { return _yarnNumber; }
  bool isDrawing() const { return _isDrawing; }

  void Start() override;
  void Update() override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void Serialize() override;
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("_sandboxObject", _sandboxObject);
    v("_skeleton", _skeleton);
  }

 private:
  // A valid colour, kept when nothing usable has been saved.
  int _yarnNumber = 1;
  // Set on entering a board and cleared on leaving it; Update reads it every frame.
  bool _isDrawing = false;
};

// Shows its colour as a skeleton skin, so a colour change rebuilds the skeleton. Unlike the gun,
// it makes a yarn that hovered it fall at the winder's position and not where the yarn is.
class CustomActionTuftingWinder : public Sandbox::SandboxMonoBehaviour,
                                  public Sandbox::ICustomActionContact,
                                  public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kYarnKey = "_yarnNumber";
  static constexpr const char* kSparkleSound = "Particle_DressUp";

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<engine::SkeletonAnimation> _skeleton;

  // "Winder01" .. "Winder08".
  static std::string SkinOf(int colour);
  // Runs from Start and again from Deserialize. Repeating it is harmless to the colour, as it only
  // applies the current number once more.
  void Init();
  // Stores the number, passes it to the object and rebuilds the skin, carrying the current
  // animation over. The range is not checked.
  void SwitchYarnNumber(int colour);
  int yarnNumber() const { return _yarnNumber; }
  bool isInited() const { return _isInited; }

  void Start() override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void Serialize() override;
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("_sandboxObject", _sandboxObject);
    v("_skeleton", _skeleton);
  }

 private:
  int _yarnNumber = 1;
  bool _isInited = false;
};

// Entering and leaving a board switch a flag, and Drag sounds only while it is set. The hooks for
// the start and end of a drag do nothing, so the flag depends on contacts alone.
class CustomActionAfterDragYarn : public Sandbox::SandboxMonoBehaviour,
                                  public Sandbox::ICustomActionContact,
                                  public Sandbox::ICustomActionDrag,
                                  public Sandbox::ICustomActionWhenDrag {
 public:
  // A const member, so it cannot be changed per object, and objects of this class cannot be
  // assigned to one another.
  const std::string paintSoundEvent = "P103Planting_Write";

  bool isContacting() const { return _isContacting; }

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void Drag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V&) {}

 private:
  // A flag and not a count: leaving any slot of a board clears it.
  bool _isContacting = false;
};

// The spot belongs to the board and is only looked up on contact; the bottle owns the timing. New
// glue restarts the whole course of opaque, wait and fade.
class CustomActionAfterContactGlue : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  // The spot stays opaque this long before it fades.
  static constexpr float kWaitSeconds = 1.5f;

  std::string soundsEventName;
  // Where the sound is played; when empty, the bottle's own transform is used.
  engine::Ref<engine::Transform> soundsTf;
  // The seconds of the fade alone. With 1.0 the spot is gone 2.5 s after the last glue: 1.5 s of
  // waiting and 1 s of fading.
  float duration = 1.0f;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  // Kills both handles below.
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("soundsEventName", soundsEventName);
    v("soundsTf", soundsTf);
    v("duration", duration);
  }

 private:
  // The wait, whose callback starts `fadeTween`. At most one of each is kept, and new glue kills
  // both before it starts another wait.
  engine::Sequence glueFadeSeq;
  engine::Tween fadeTween;
};
