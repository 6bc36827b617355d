#pragma once
// The one table of the ids the character controllers are addressed by: nine parameter ids (of the
// parameter names) and eighteen state ids (of the full paths "<layer>.<state>"), computed once
// with the animator's name hash when the table is made. It lives on "[AnimatorHashIDs]" for the
// whole run.
//
//   animator->SetInteger(AnimatorHashIDs::instance()->bodyInt, 0);

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class AnimatorHashIDs : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "[AnimatorHashIDs]";

  // Layer prefixes of the state paths.
  static constexpr const char* bodyLayer = "Body Layer.";
  static constexpr const char* handRLayer = "R Layer.";
  static constexpr const char* handLLayer = "L Layer.";
  static constexpr const char* legLayer = "Leg Layer.";
  static constexpr const char* eyeLayer = "Eye Layer.";
  static constexpr const char* mouthLayer = "Mouth Layer.";

  // The table in the scene, found or made on "[AnimatorHashIDs]" when there is none.
  static AnimatorHashIDs* instance();

  // Parameters.
  int handLTakingBool = 0;
  int handRTakingBool = 0;
  int sittingBool = 0;
  int eyesMiniBool = 0;
  int mouthInt = 0;
  int bodyInt = 0;
  int handLFloat = 0;
  int handRFloat = 0;
  int aniInFloat = 0;
  // States.
  int idleState = 0;
  int bodyInState = 0;
  int show001State = 0;
  int show002State = 0;
  int show003State = 0;
  int dance001State = 0;
  int dance002State = 0;
  int dance003State = 0;
  int dance004State = 0;
  int flyState = 0;
  int dragState = 0;
  int handRTakeState = 0;
  int handLTakeState = 0;
  int sitState = 0;
  int eyesMiniState = 0;
  int eatState = 0;
  int smileState = 0;
  int sleepState = 0;

  AnimatorHashIDs();
  void Awake() override;

 private:
  static inline engine::Ref<AnimatorHashIDs> _instance;
};
