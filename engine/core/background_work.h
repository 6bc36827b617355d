#pragma once
// Work running off the frame thread (loading, hashing, unpacking, transfers), counted while it
// runs. A run on the fixed clock that may step frames faster than the wall clock (the launcher's
// --fast-clock) steps at the wall clock's pace while any is in flight, so that the game's time
// never runs ahead of its loading threads.
//
//   worker = std::thread([token = engine::BackgroundWork::Begin()] { ... });   // ends with the token

#include <memory>

namespace engine {

class BackgroundWork {
 public:
  // Counts one piece of work until the last copy of the token is dropped.
  using Token = std::shared_ptr<void>;
  [[nodiscard]] static Token Begin();
  static int InFlight();
};

}  // namespace engine
