#pragma once
// The frame loop. One frame, in order: Start of behaviours that are due, the fixed steps
// (FixedUpdate each, then the subsystems' fixed-step work), Update, the routines' frame pass, the
// subsystems' after-update work, LateUpdate, the routines' end-of-frame pass, the deferred
// destroys, then the scene loads asked for during the frame.
//
// Start opens the preferences at "<persistentDataPath>/prefs.json" (sweeping interrupted writes
// there first); Shutdown runs the quit hooks, saves the preferences and destroys every object.

namespace engine {

class Engine {
 public:
  // Where an engine subsystem does its own work in the frame: once per fixed step after the
  // behaviours' FixedUpdate (the 2D physics step), or once per frame after Update and the
  // routines' frame pass (the animators).
  enum class Phase { FixedStep, AfterUpdate };
  // Runs `hook` in that phase of every frame from now on, in the order added; adding a hook again
  // changes nothing. Hooks stay across Reset: a subsystem adds its own once.
  static void AddPhaseHook(Phase phase, void (*hook)());

  // Starts a run: frame 0, time from the installed clock source, preferences opened.
  static void Start();
  // Steps one frame with the real time elapsed on the clock source since the previous one.
  static void Step();
  // Quit hooks, preferences saved, every object destroyed with its hooks. Step calls it at the
  // end of a frame in which Application::Quit was asked.
  static void Shutdown();
  // Drops all engine state without running any hook: objects, scenes, routines, resources,
  // registrations of scenes and load hooks, time, application settings. For tests.
  static void Reset();

  static bool IsRunning();
  // True while a frame is being stepped.
  static bool InFrame();

  // The platform's pause and focus notices, passed on to the behaviours' hooks.
  static void SetApplicationPause(bool paused);
  static void SetApplicationFocus(bool focused);
};

}  // namespace engine
