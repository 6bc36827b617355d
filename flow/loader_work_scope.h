#pragma once
// Marks a loader working for the life of a load or unload routine: a routine stopped half-way
// (a forced dismiss of its view) does not leave its loader working for ever.

namespace Framework {

class LoaderWorkScope {
 public:
  explicit LoaderWorkScope(bool& working) : working_(working) { working_ = true; }
  ~LoaderWorkScope() { working_ = false; }
  LoaderWorkScope(const LoaderWorkScope&) = delete;
  LoaderWorkScope& operator=(const LoaderWorkScope&) = delete;

 private:
  bool& working_;
};

}  // namespace Framework
