#pragma once
// The host layer of the device as the game reaches it: three calls by integer action code, each
// with one text parameter. Replies that come later are texts delivered to a named scene object on
// the main thread (see NativeReplies).

#include <string>

namespace engine {

// How a request is sent: without an answer, with a callback tag for a later reply, or with a
// text answered at once.
enum class NativeCallKind { Void, VoidCallback, RetStr };

class INativeTransport {
 public:
  virtual ~INativeTransport() = default;
  virtual void CallAction_Void(int actiontype, const std::string& param) = 0;
  virtual void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param) = 0;
  virtual std::string CallAction_Retstr(int actiontype, const std::string& param) = 0;
};

}  // namespace engine
