#pragma once
// A host layer for tests: keeps every call (kind, code, tag, parameter), answers text calls from a
// table of scripted texts by code, and replies to calls with a callback from a second table, in
// the reply form "{tag}#$#{value}#$#{code}". Replies go to `deliver` at once when it is set, else
// they wait in `replies` for the test.
//
//   engine::RecordingNativeTransport native;
//   native.answers[126] = "GOOGLE_PLAY";
//   native.replyValues[3] = "Y";
//   native.deliver = [](const std::string& m) { QVNative::Instance().Native_Callback(m); };

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/native/native_transport.h"

namespace engine {

class RecordingNativeTransport : public INativeTransport {
 public:
  struct Call {
    NativeCallKind kind = NativeCallKind::Void;
    int code = 0;
    int tag = 0;
    std::string parameter;
    bool operator==(const Call&) const = default;
  };

  std::vector<Call> calls;
  // Answers of text calls by code; a code not listed answers an empty text.
  std::map<int, std::string> answers;
  // Reply values of calls with a callback, by code; a code not listed gets no reply.
  std::map<int, std::string> replyValues;
  std::function<void(const std::string& message)> deliver;
  std::vector<std::string> replies;

  void CallAction_Void(int actiontype, const std::string& param) override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param) override;
  std::string CallAction_Retstr(int actiontype, const std::string& param) override;

  // Sends the reply text of (tag, value, code) as the host would.
  void Reply(int tag, const std::string& value, int code);
  static std::string ReplyText(int tag, const std::string& value, int code);

  // The parameters of the calls of one code, in order.
  std::vector<std::string> Parameters(int code) const;
  int Count(int code) const;
};

}  // namespace engine
