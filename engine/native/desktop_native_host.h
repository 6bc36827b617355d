#pragma once
// The host layer of a desktop: answers the action codes the way a phone's host would where a
// desktop can, and logs (and counts) the rest.
//
//   1 opens http, https and mailto addresses with the desktop's opener, run as an argument vector
//     (never through a shell); 2 opens a mailto address built from its parts.
//   3, 7 and 10011 show a message box (the window's, or a scripted answer without a window) and
//     reply "Y" for yes; 16 asks whether to quit and, on yes, replies 16 (the game saves and ends).
//   5 answers the album folder "<pictures>/Mossfold", made on first use; 8 and 125 copy the photo
//     into "<data>/shared".
//   105 answers an id made once and kept in the data folder; 26, 33, 106 and 107 describe the
//     operating system; 73, 126 and 1101 to 1108 come from the settings; 1402 from the locale.
//   6000 answers "Y", 6001 replies "Y"; adverts go to the advert provider.
// Replies are posted for the receiver object through NativeReplies.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/native/advert_provider.h"
#include "engine/native/native_transport.h"

namespace engine {

class DesktopNativeHost : public INativeTransport {
 public:
  struct MessageBox {
    std::string title;
    std::string message;
    std::string yesText = "OK";
    // Empty for a box with one button.
    std::string noText;
  };
  // Shows the box and answers true for yes; none when no box can be shown (no window).
  using BoxPresenter = std::function<std::optional<bool>(const MessageBox& box)>;

  struct Settings {
    std::string receiverObject = "_QVLibraryUnity_";
    std::string receiverMethod = "Native_Callback";
    // The game's writable folder (the device id, the shared photos).
    std::string dataFolder;
    // The user's pictures folder; empty: the XDG pictures folder.
    std::string picturesFolder;
    // The opener's argument vector before the address.
    std::vector<std::string> opener = {"xdg-open"};
    std::string packageName = "com.mossfold.game";
    std::string channel;
    // The store channel's switches, codes 1101 to 1108; a code not listed is off.
    std::map<int, bool> channelSwitches;
    // The system locale ("zh_CN.UTF-8"); empty: from the environment.
    std::string locale;
    // The answer of a box when none can be shown and no scripted answer waits: "Y" or "N".
    std::string headlessAnswer = "Y";
    // Prints every call and every box to standard output.
    bool printCalls = false;
  };

  explicit DesktopNativeHost(Settings settings);

  void CallAction_Void(int actiontype, const std::string& param) override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param) override;
  std::string CallAction_Retstr(int actiontype, const std::string& param) override;

  void SetBoxPresenter(BoxPresenter presenter) { presenter_ = std::move(presenter); }
  void SetAdvertProvider(std::shared_ptr<IAdvertProvider> provider);
  // The answer of the next box shown without a window ("Y" or anything else for no), in order.
  void AnswerNextBox(const std::string& answer);
  const Settings& settings() const { return settings_; }

  // Times a code with no desktop meaning was asked for.
  int IgnoredCount(int code) const;
  // The argument vectors the opener was started with, in order.
  const std::vector<std::vector<std::string>>& OpenerRuns() const { return openerRuns_; }

  // Whether the address may be handed to the opener: http, https or mailto, no control
  // characters, no ".." path step.
  static bool IsOpenableAddress(const std::string& address);
  // "mailto:" and the address, with the subject, body and attachment as percent-encoded fields.
  static std::string BuildMailto(const std::string& param);
  // The page address a rating (23), award (29) or do-rating (88) call carries; empty when none.
  static std::string PageAddress(int code, const std::string& param);

 private:
  std::string Handle(NativeCallKind kind, int code, int tag, const std::string& param);
  void OpenPage(int code, const std::string& address);
  void Reply(int tag, const std::string& value, int code);
  // Shows the box (or answers it from the script): true for yes.
  bool AskBox(const MessageBox& box);
  void Open(const std::string& address);
  std::string AlbumFolder(const std::string& folderName);
  std::string DeviceUid();
  void SharePhoto(const std::string& file);
  void Ignore(int code, const std::string& param);

  Settings settings_;
  BoxPresenter presenter_;
  std::shared_ptr<IAdvertProvider> adverts_;
  std::vector<std::string> scriptedAnswers_;
  std::map<int, int> ignored_;
  std::set<int> unknownLogged_;
  std::vector<std::vector<std::string>> openerRuns_;
};

}  // namespace engine
