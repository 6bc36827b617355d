#pragma once
// The files the game could not write in this run (a full disk, say), with why, for the summary a
// run ends with. A file written later in the run leaves the list again.

#include <string>
#include <vector>

class SaveFailures {
 public:
  struct Failure {
    std::string path;
    std::string reason;
  };

  static void Report(const std::string& path, const std::string& reason);
  static void Written(const std::string& path);
  static const std::vector<Failure>& List();
  static void Clear();
};
