#pragma once
// Watches a caller's hashing thread and reports the digest it left in CryptUtils once it ends.

#include <functional>
#include <string>

#include "foundation/crypt_utils.h"
#include "foundation/thread_watcher.h"

class CryptUtils::MD5Thread : public ThreadWatcher<std::string> {
 public:
  std::function<void(std::string)> onFinished;

  // Makes the object "__MD5Thread__"; its component starts `thread` with `bytes` when it starts.
  static MD5Thread* Create(std::function<void(std::string)> thread, std::string bytes,
                           std::function<void(std::string)> onfinished);

 protected:
  void Report() override;
};
