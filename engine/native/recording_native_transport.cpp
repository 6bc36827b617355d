/*
 * Logs each call first, then looks up a scripted result by action code. Text calls return theirs
 * directly; callback calls turn theirs into a reply text, which Reply passes to `deliver` or
 * stores. Plain calls are only logged.
 */
#include "engine/native/recording_native_transport.h"

namespace engine {

void RecordingNativeTransport::CallAction_Void(int actiontype, const std::string& param) {
  calls.push_back({NativeCallKind::Void, actiontype, 0, param});
}

void RecordingNativeTransport::CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param) {
  // Logged before the reply goes out, so a `deliver` function that inspects `calls` already finds
  // this one.
  calls.push_back({NativeCallKind::VoidCallback, actiontype, callbackTag, param});
  auto it = replyValues.find(actiontype);
  if (it != replyValues.end()) Reply(callbackTag, it->second, actiontype);
}

std::string RecordingNativeTransport::CallAction_Retstr(int actiontype, const std::string& param) {
  calls.push_back({NativeCallKind::RetStr, actiontype, 0, param});
  auto it = answers.find(actiontype);
  return it == answers.end() ? std::string() : it->second;
}

// Tag 7, value "Y" and code 3 give 7#$#Y#$#3; an empty value leaves the separators adjacent, as in
// 0#$##$#16.
std::string RecordingNativeTransport::ReplyText(int tag, const std::string& value, int code) {
  return std::to_string(tag) + "#$#" + value + "#$#" + std::to_string(code);
}

void RecordingNativeTransport::Reply(int tag, const std::string& value, int code) {
  std::string text = ReplyText(tag, value, code);
  if (deliver) {
    deliver(text);
  } else {
    replies.push_back(std::move(text));
  }
}

std::vector<std::string> RecordingNativeTransport::Parameters(int code) const {
  std::vector<std::string> found;
  for (const Call& call : calls)
    if (call.code == code) found.push_back(call.parameter);
  return found;
}

int RecordingNativeTransport::Count(int code) const {
  int n = 0;
  for (const Call& call : calls) n += call.code == code;
  return n;
}

}  // namespace engine
