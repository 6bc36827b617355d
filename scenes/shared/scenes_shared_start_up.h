#pragma once
// Names the toy kit's toys for the content files and fills the sandbox page's hook for the magic
// mat's completion check.

#include <functional>

class ScenesSharedStartUp {
 public:
  static void Run();
  // The page start's check: the mat's, or the continuation at once with no mat on the page.
  static void CheckDiyIsComplete(std::function<void()> onDone);
};
