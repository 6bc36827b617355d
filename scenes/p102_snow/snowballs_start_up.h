#pragma once
// Names the snow village's snowball, ice hole and ice cube for the content files.

class SnowballsStartUp {
 public:
  static void Run();
};
