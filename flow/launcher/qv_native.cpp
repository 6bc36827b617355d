#include "flow/launcher/qv_native.h"

#include <iostream>

namespace {

std::shared_ptr<INativeHost>& Installed() {
  static std::shared_ptr<INativeHost> host;
  return host;
}

}  // namespace

void TerminalNativeHost::OpenURL(const std::string& url, bool) { std::cout << "[Native] open " << url << std::endl; }

void TerminalNativeHost::ShowMessageBoxCustomYes(const std::string& json, int tag, MessageBoxCallback callback) {
  std::cout << "[Native] message box " << json << std::endl;
  if (callback) callback(tag, "");
}

void QVNative::SetHost(std::shared_ptr<INativeHost> host) { Installed() = std::move(host); }

void QVNative::SetHost(INativeHost* host) {
  Installed() = host ? std::shared_ptr<INativeHost>(host, [](INativeHost*) {}) : nullptr;
}

INativeHost& QVNative::host() {
  std::shared_ptr<INativeHost>& host = Installed();
  if (!host) host = std::make_shared<TerminalNativeHost>();
  return *host;
}
