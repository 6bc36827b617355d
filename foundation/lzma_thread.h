#pragma once
// Watches a caller's compression thread, which works between two named files, and reports the
// watcher's name once it ends.

#include <array>
#include <functional>
#include <string>

#include "foundation/crypt_utils.h"
#include "foundation/thread_watcher.h"

class CryptUtils::LZMAThread : public ThreadWatcher<std::array<std::string, 2>> {
 public:
  std::string mName;
  std::function<void(std::string)> onFinished;
  std::array<std::string, 2> mFilePaths{"", ""};  // input file, output file

  // Makes the object "__LZMAThread__"; its component starts `thread` with (inFile, outFile).
  static LZMAThread* Create(std::string name, std::function<void(std::array<std::string, 2>)> thread,
                            std::function<void(std::string)> onfinished, std::string inFile, std::string outFile);

 protected:
  void Report() override;
};
