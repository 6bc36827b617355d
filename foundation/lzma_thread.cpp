#include "foundation/lzma_thread.h"

CryptUtils::LZMAThread* CryptUtils::LZMAThread::Create(std::string name,
                                                       std::function<void(std::array<std::string, 2>)> thread,
                                                       std::function<void(std::string)> onfinished,
                                                       std::string inFile, std::string outFile) {
  auto* watcher = engine::GameObject::Create("__LZMAThread__")->AddComponent<LZMAThread>();
  watcher->mName = std::move(name);
  watcher->mFilePaths = {std::move(inFile), std::move(outFile)};
  watcher->onFinished = std::move(onfinished);
  watcher->Prepare(std::move(thread), watcher->mFilePaths);
  return watcher;
}

void CryptUtils::LZMAThread::Report() {
  if (onFinished) onFinished(mName);
}
