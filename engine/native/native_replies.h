#pragma once
// Replies of the host layer on their way to the game: any thread posts a text for a named scene
// object's message; the main thread hands them over, in the order posted, once a frame after the
// behaviours' Update (or when Deliver is called). A reply whose object is missing is logged and
// dropped.

#include <string>

namespace engine {

class NativeReplies {
 public:
  static void Post(std::string objectName, std::string methodName, std::string text);
  // Hands every waiting reply to its object; main thread only. Answers how many were handed over.
  static int Deliver();
  static int Pending();
  // Drops every waiting reply (tests).
  static void Clear();
};

}  // namespace engine
