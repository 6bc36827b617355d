#pragma once
// The native host layer as the launcher and the pages see it: the application's version name and
// store channel, native actions by code, the native message boxes, opening an address, the device
// id and files of the host. The platform layer installs its host; until then a terminal host
// answers (see TerminalNativeHost).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class INativeHost {
 public:
  // The answer of a box with one button: the box's tag and the text the host returns.
  using MessageBoxCallback = std::function<void(int tag, const std::string& text)>;
  // The answer of a yes/no box: its tag and the answer, "Y" for yes.
  using YesNoCallback = std::function<void(const std::string& tag, const std::string& answer)>;

  virtual ~INativeHost() = default;
  virtual std::string GetThisAppVerName() { return {}; }
  virtual std::string GetChannelName() { return {}; }
  virtual void OpenURL(const std::string& url, bool openInApp) { (void)url, (void)openInApp; }
  // Shows a box described by `json` ("title", "message", "yesBtnText"); its button answers
  // `callback` with `tag`.
  virtual void ShowMessageBoxCustomYes(const std::string& json, int tag, MessageBoxCallback callback) {
    (void)json, (void)tag, (void)callback;
  }
  // `titleAndMessage` is the title, "|" and the message.
  virtual void ShowMessageBoxYesNo(const std::string& titleAndMessage, const std::string& tag,
                                   YesNoCallback callback) {
    (void)titleAndMessage, (void)tag, (void)callback;
  }
  virtual void CallAction_Void(int action, const std::string& parameter) { (void)action, (void)parameter; }
  virtual std::string GetDeviceUID() { return {}; }
  virtual bool IsPathExist(const std::string& path, bool defaultFolder) {
    return (void)path, (void)defaultFolder, false;
  }
  virtual void InitPromote() {}
  // The store's rating prompts: the Google Play one, and the App Store's first-time one.
  virtual void PromptForRating(const std::string& title, const std::string& message, const std::string& url,
                               bool newVersionRateAgain) {
    (void)title, (void)message, (void)url, (void)newVersionRateAgain;
  }
  virtual void FirstTimeRating(const std::string& title, const std::string& message, const std::string& url) {
    (void)title, (void)message, (void)url;
  }
  // Asks the child's parent, through the system, to allow notifications.
  virtual void RegisterNotification() {}
  // Whether the native callback object of the host layer is in the loaded scenes.
  virtual bool HasNativeCallbackObject() { return false; }
};

// The terminal's host: the version name and channel are settings, addresses and boxes are
// printed, and a one-button box is answered at once as if its button had been pressed.
class TerminalNativeHost : public INativeHost {
 public:
  std::string versionName = "1.0.0";
  std::string channelName;

  std::string GetThisAppVerName() override { return versionName; }
  std::string GetChannelName() override { return channelName; }
  void OpenURL(const std::string& url, bool openInApp) override;
  void ShowMessageBoxCustomYes(const std::string& json, int tag, MessageBoxCallback callback) override;
};

class QVNative {
 public:
  using Host = INativeHost;
  using MessageBoxCallback = INativeHost::YesNoCallback;

  // The action code that quits the application.
  static constexpr int kActionQuit = 16;

  static std::string GetThisAppVerName() { return host().GetThisAppVerName(); }
  static std::string GetChannelName() { return host().GetChannelName(); }
  static void OpenURL(const std::string& url, bool openInApp = false) { host().OpenURL(url, openInApp); }
  static void ShowMessageBoxCustomYes(const std::string& json, int tag, INativeHost::MessageBoxCallback callback) {
    host().ShowMessageBoxCustomYes(json, tag, std::move(callback));
  }
  static void ShowMessageBoxYesNo(const std::string& titleAndMessage, const std::string& tag,
                                  INativeHost::YesNoCallback callback) {
    host().ShowMessageBoxYesNo(titleAndMessage, tag, std::move(callback));
  }
  static void CallAction_Void(int action, const std::string& parameter) { host().CallAction_Void(action, parameter); }
  static std::string GetDeviceUID() { return host().GetDeviceUID(); }
  static bool IsPathExist(const std::string& path, bool defaultFolder) {
    return host().IsPathExist(path, defaultFolder);
  }
  static void InitPromote() { host().InitPromote(); }
  static void PromptForRating(const std::string& title, const std::string& message, const std::string& url,
                              bool newVersionRateAgain) {
    host().PromptForRating(title, message, url, newVersionRateAgain);
  }
  static void FirstTimeRating(const std::string& title, const std::string& message, const std::string& url) {
    host().FirstTimeRating(title, message, url);
  }
  static void RegisterNotification() { host().RegisterNotification(); }

  // Installs the host; none brings back the terminal host. A plain pointer is not owned: it must
  // outlive its installation.
  static void SetHost(std::shared_ptr<INativeHost> host);
  static void SetHost(INativeHost* host);
  static void SetHost(std::nullptr_t) { SetHost(std::shared_ptr<INativeHost>()); }
  static INativeHost& host();
};
