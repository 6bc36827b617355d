#pragma once
// An animation clip as the animator knows it: a name, a length, whether it loops, and the events
// it raises when its playing time passes their times (every cycle of a looping clip).

#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
  // What the receivers are told to do (see AnimationEventReceiver).
  std::string functionName;
  // Seconds from the clip's start; the clip's length marks its end.
  float time = 0.0f;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("functionName", functionName);
    v("time", time);
    v("stringParameter", stringParameter);
    v("intParameter", intParameter);
    v("floatParameter", floatParameter);
  }
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;  // in time order

  // Adds an event in time order, after those of the same time. Every animator playing the clip
  // raises it from then on.
  void AddEvent(const AnimationEvent& event);

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("length", length);
    v("loop", loop);
    v("events", events);
  }
};

}  // namespace engine
