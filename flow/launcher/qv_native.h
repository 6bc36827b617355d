#pragma once
// What the launcher asks of the native host layer: the application's version name and store
// channel, opening an address outside the application and the native message box. The platform
// layer installs its host; until then a terminal host answers (see TerminalNativeHost).

#include <functional>
#include <memory>
#include <string>

class INativeHost {
 public:
  using MessageBoxCallback = std::function<void(int tag, const std::string& text)>;

  virtual ~INativeHost() = default;
  virtual std::string GetThisAppVerName() = 0;
  virtual std::string GetChannelName() = 0;
  virtual void OpenURL(const std::string& url) = 0;
  // Shows a box described by `json` ("title", "message", "yesBtnText"); its button answers
  // `callback` with `tag`.
  virtual void ShowMessageBoxCustomYes(const std::string& json, int tag, MessageBoxCallback callback) = 0;
};

// The terminal's host: the version name and channel are settings, addresses and boxes are
// printed, and the box is answered at once as if its only button had been pressed.
class TerminalNativeHost : public INativeHost {
 public:
  std::string versionName = "1.0.0";
  std::string channelName;

  std::string GetThisAppVerName() override { return versionName; }
  std::string GetChannelName() override { return channelName; }
  void OpenURL(const std::string& url) override;
  void ShowMessageBoxCustomYes(const std::string& json, int tag, MessageBoxCallback callback) override;
};

class QVNative {
 public:
  static std::string GetThisAppVerName() { return Host().GetThisAppVerName(); }
  static std::string GetChannelName() { return Host().GetChannelName(); }
  static void OpenURL(const std::string& url) { Host().OpenURL(url); }
  static void ShowMessageBoxCustomYes(const std::string& json, int tag, INativeHost::MessageBoxCallback callback) {
    Host().ShowMessageBoxCustomYes(json, tag, std::move(callback));
  }

  // Installs the host; none brings back the terminal host.
  static void SetHost(std::shared_ptr<INativeHost> host);
  static INativeHost& Host();
};
