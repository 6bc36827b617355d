/*
 * Ties the type names found in content to the classes that implement them, in two registries: one
 * for behaviours attached to animator states, one for components. Run has to come before an
 * animator binds a controller that names one of these behaviours, since binding creates them by
 * name and leaves out those for which the registry makes nothing.
 */
#include "effects/triggers/triggers_start_up.h"

#include "effects/animator/animator_start_up.h"
#include "effects/triggers/audio_deployer.h"
#include "effects/triggers/audio_generator.h"
#include "effects/triggers/ball_q_sound.h"
#include "effects/triggers/click_ball.h"
#include "effects/triggers/click_to_play_skeleton_animation.h"
#include "effects/triggers/fsm_clear_signals.h"
#include "effects/triggers/piano_custom_audio.h"
#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "effects/triggers/play_skeleton_animation_once.h"
#include "effects/triggers/play_sound_on_click.h"
#include "effects/triggers/play_sound_on_enable.h"
#include "effects/triggers/play_sound_on_start_drag.h"
#include "effects/triggers/state_ani_play_once_behaviour.h"
#include "effects/triggers/state_base_behaviour.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component_registry.h"

void TriggersStartUp::Run() {
  // The animator effects' start-up is part of this one, so a caller needs no separate call for it.
  AnimatorStartUp::Run();
  using engine::StateMachineBehaviourRegistry;
  // The string is the key that a state's behaviour data carries as its type, so it has to stay as
  // it is even if the class is renamed.
  StateMachineBehaviourRegistry::Register<StateBaseBehaviour>("StateBaseBehaviour");
  StateMachineBehaviourRegistry::Register<StateAniPlayOnceBehaviour>("StateAniPlayOnceBehaviour");
  StateMachineBehaviourRegistry::Register<FSMClearSignals>("FSMClearSignals");
  StateMachineBehaviourRegistry::Register<BallQSound>("BallQSound");
  using engine::ComponentRegistry;
  ComponentRegistry::Register<AudioGenerator>("AudioGenerator");
  ComponentRegistry::Register<AudioDeployer>("AudioDeployer");
  ComponentRegistry::Register<PlaySoundOnClick>("PlaySoundOnClick");
  ComponentRegistry::Register<PlaySoundOnStartDrag>("PlaySoundOnStartDrag");
  ComponentRegistry::Register<PlaySoundOnEnable>("PlaySoundOnEnable");
  ComponentRegistry::Register<ClickBall>("ClickBall");
  ComponentRegistry::Register<ClickToPlaySkeletonAnimation>("ClickToPlaySkeletonAnimation");
  ComponentRegistry::Register<PlaySkeletonAnimationOnEnable>("PlaySkeletonAnimationOnEnable");
  ComponentRegistry::Register<PlaySkeletonAnimationOnce>("PlaySkeletonAnimationOnce");
  ComponentRegistry::Register<PianoCustomAudio>("PianoCustomAudio");
}
