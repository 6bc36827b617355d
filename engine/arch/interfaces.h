#pragma once
// The parts of an architecture: systems, models and utilities that live in its container, and the
// commands sent through it. Everything that belongs to an architecture reaches it through
// GetArchitecture and logs "[logTag] message" lines, the tag being its class name.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::arch {

class IArchitecture;

// How a system or model is started. Only START is used so far.
enum class EStartType { START = 0, RESTART = 1 };

class IBelongToArchitecture {
 public:
  virtual ~IBelongToArchitecture() = default;
  // None until the container (or, for a command, the send) gives it one.
  virtual IArchitecture* GetArchitecture() const = 0;
  // The bare name of the concrete class.
  virtual std::string logTag() const;
  virtual void Log(std::string_view message) const;
  virtual void LogWarning(std::string_view message) const;
  virtual void LogError(std::string_view message) const;
};

class ICanSetArchitecture {
 public:
  virtual ~ICanSetArchitecture() = default;
  virtual void SetArchitecture(IArchitecture* architecture) = 0;
};

// Started once by its container (Init runs OnInit), stopped again by Deinit.
class ICanInit {
 public:
  virtual ~ICanInit() = default;
  virtual bool Initialized() const = 0;
  virtual void Init(EStartType startType) = 0;
  virtual void Deinit() = 0;
};

class ISystem : public IBelongToArchitecture, public ICanSetArchitecture, public ICanInit {};

class IModel : public IBelongToArchitecture, public ICanSetArchitecture, public ICanInit {};

// A utility has no architecture and no initialisation; it is registered, often under an interface
// it implements, and got again by that type.
class IUtility {
 public:
  virtual ~IUtility() = default;
};

class ICommand : public IBelongToArchitecture, public ICanSetArchitecture {
 public:
  virtual void Execute() = 0;
};

// The architecture of a member that is about to use it. Using an architecture before being given one
// is a broken caller contract: std::logic_error.
IArchitecture& RequireArchitecture(const IBelongToArchitecture& member);

}  // namespace engine::arch
