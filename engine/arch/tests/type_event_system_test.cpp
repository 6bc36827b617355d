/*
 * Checks which handlers the bus calls, in what order and until when. Handlers append strings to a
 * calls vector, so one comparison shows both who ran and in which sequence. Register<E> files a
 * handler in the channel kept for typeid(E), and Send<E> looks that channel up and runs its
 * handlers on the caller's stack, so results can be checked as soon as Send returns. Registrations
 * end by handle, by object and function, or by Clear, and several tests do this from inside a
 * running handler.
 */
#include "engine/arch/type_event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::arch::IUnRegister;
using engine::arch::TypeEventSystem;

struct StopBgm {};
// Deriving from StopBgm makes a handler taking const StopBgm& usable for this event, but the bus
// still files the two types under different keys.
struct SnowGlobeClicked : StopBgm {};
struct InstrumentsPlayed : StopBgm {};
struct BgmChanged {
  int musicIndex = 0;
};

class EventFixture : public ::testing::Test {
 protected:
  TypeEventSystem bus;
  std::vector<std::string> calls;

  // The name is captured by value because the parameter is gone once Record returns. The handler
  // also holds the fixture's this, so it may only run while the fixture lives.
  std::function<void(const BgmChanged&)> Record(std::string name) {
    return [this, name](const BgmChanged& e) { calls.push_back(name + std::to_string(e.musicIndex)); };
  }
};

TEST_F(EventFixture, HandlersRunInRegistrationOrderWithThePayload) {
  bus.Register<BgmChanged>(Record("a"));
  bus.Register<BgmChanged>(Record("b"));
  bus.Register<BgmChanged>(Record("c"));
  bus.Send(BgmChanged{3});
  EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3", "c3"}));
}

TEST_F(EventFixture, AnEventWithoutHandlersIsDropped) {
  bus.Register<BgmChanged>(Record("a"));
  bus.Send<SnowGlobeClicked>();
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventFixture, OnlyHandlersOfExactlyTheSentTypeRun) {
  auto onBase = [this](const StopBgm&) { calls.push_back("base"); };
  bus.Register<StopBgm>(onBase);
  // The std::function taking the base class converts to the one taking const SnowGlobeClicked&, so
  // it is filed under SnowGlobeClicked and runs for that event, while onBase, filed under StopBgm,
  // does not.
  bus.Register<SnowGlobeClicked>(std::function<void(const StopBgm&)>(
      [this](const StopBgm&) { calls.push_back("globe via base handler"); }));
  bus.Register<InstrumentsPlayed>([this](const InstrumentsPlayed&) { calls.push_back("instruments"); });

  bus.Send(SnowGlobeClicked{});
  EXPECT_EQ(calls, (std::vector<std::string>{"globe via base handler"}));

  calls.clear();
  // Sent through a base-class reference, the event is of the base type.
  const StopBgm& asBase = InstrumentsPlayed{};
  // E is deduced from the static type of the reference, so Dispatch gets typeid(StopBgm) and the
  // instruments handler is passed over.
  bus.Send(asBase);
  EXPECT_EQ(calls, (std::vector<std::string>{"base"}));
}

TEST_F(EventFixture, UnRegisterStopsLaterSendsAndIsSharedByCopies) {
  IUnRegister a = bus.Register<BgmChanged>(Record("a"));
  bus.Register<BgmChanged>(Record("b"));
  IUnRegister copy = a;
  copy.UnRegister();
  a.UnRegister();  // the same registration: nothing more happens
  bus.Send(BgmChanged{1});
  EXPECT_EQ(calls, (std::vector<std::string>{"b1"}));
  IUnRegister().UnRegister();  // an empty handle does nothing
}

TEST_F(EventFixture, AHandlerUnregisteredDuringASendIsNotCalledByTheRestOfIt) {
  IUnRegister self, later;
  // Captured by reference because self and later are still empty here and receive their handles
  // only below. By the time of the send both are filled, and removing them leaves "first" as the
  // sole entry.
  bus.Register<BgmChanged>([&](const BgmChanged&) {
    calls.push_back("first");
    self.UnRegister();
    later.UnRegister();
  });
  self = bus.Register<BgmChanged>([&](const BgmChanged&) { calls.push_back("self"); });
  later = bus.Register<BgmChanged>([&](const BgmChanged&) { calls.push_back("later"); });
  bus.Send(BgmChanged{});
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventFixture, AHandlerMayUnregisterItselfWhileItRuns) {
  IUnRegister self;
  std::string captured = "payload kept alive";
  // The copy of captured lives inside the handler itself. Reading it after UnRegister shows that
  // removal does not destroy a handler that is still running; the second send adds nothing because
  // the handler is gone by then.
  self = bus.Register<BgmChanged>([&, captured](const BgmChanged&) {
    self.UnRegister();
    calls.push_back(captured);  // the handler's own state is still usable
  });
  bus.Send(BgmChanged{});
  bus.Send(BgmChanged{});
  EXPECT_EQ(calls, (std::vector<std::string>{"payload kept alive"}));
}

TEST_F(EventFixture, AHandlerRegisteredDuringASendRunsFromTheNextSend) {
  bool added = false;
  // The flag keeps the second send from adding another inner handler. Send 1 records only
  // "outer1", since inner joins during it; send 2 records "outer2" and then "inner2".
  bus.Register<BgmChanged>([&](const BgmChanged& e) {
    calls.push_back("outer" + std::to_string(e.musicIndex));
    if (!added) {
      added = true;
      bus.Register<BgmChanged>(Record("inner"));
    }
  });
  bus.Send(BgmChanged{1});
  bus.Send(BgmChanged{2});
  EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2", "inner2"}));
}

TEST_F(EventFixture, ASendDuringASendIsDeliveredAtOnce) {
  bus.Register<SnowGlobeClicked>([&](const SnowGlobeClicked&) {
    calls.push_back("globe");
    bus.Send(BgmChanged{7});
    calls.push_back("globe done");
  });
  bus.Register<BgmChanged>(Record("bgm"));
  bus.Send(SnowGlobeClicked{});
  // The nested send finishes before the outer handler continues, which puts "bgm7" between its two
  // entries.
  EXPECT_EQ(calls, (std::vector<std::string>{"globe", "bgm7", "globe done"}));
}

TEST_F(EventFixture, ClearDropsEveryHandlerAndOldHandlesStayHarmless) {
  IUnRegister a = bus.Register<BgmChanged>(Record("a"));
  bus.Register<SnowGlobeClicked>([&](const SnowGlobeClicked&) { calls.push_back("globe"); });
  bus.Clear();
  bus.Register<BgmChanged>(Record("new"));
  // Clear dropped the channel this handle refers to weakly, and the registration after it made a
  // new channel. An id that happens to be equal in both therefore cannot hit the new handler.
  a.UnRegister();  // must not remove the new handler
  bus.Send(BgmChanged{5});
  bus.Send(SnowGlobeClicked{});
  EXPECT_EQ(calls, (std::vector<std::string>{"new5"}));
}

TEST_F(EventFixture, ClearDuringASendStopsTheRestOfIt) {
  bus.Register<BgmChanged>([&](const BgmChanged&) {
    calls.push_back("clears");
    // Dispatch holds its own shared pointer to the channel, so the channel survives being dropped
    // from the map. It is also emptied in place, which keeps "after" from running; the second send
    // finds no channel at all.
    bus.Clear();
  });
  bus.Register<BgmChanged>(Record("after"));
  bus.Send(BgmChanged{});
  bus.Send(BgmChanged{});
  EXPECT_EQ(calls, (std::vector<std::string>{"clears"}));
}

TEST(TypeEventSystem, AHandleOutlivingItsBusDoesNothing) {
  IUnRegister handle;
  {
    TypeEventSystem bus;
    handle = bus.Register<BgmChanged>([](const BgmChanged&) {});
  }
  // The bus and its channels are destroyed, so the weak pointer in the handle's action no longer
  // locks and nothing is removed.
  handle.UnRegister();
}

// The bus keeps a plain pointer to a registered Listener, so the object must stay alive for as
// long as a send can reach it.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnBgm(const BgmChanged& e) { calls->push_back(name + std::to_string(e.musicIndex)); }
  void OnStop(const StopBgm&) { calls->push_back(name + " stop"); }
};

struct DerivedListener : Listener {};

TEST_F(EventFixture, MemberHandlersAreRemovedByObjectAndFunction) {
  Listener x{&calls, "x"}, y{&calls, "y"};
  bus.Register<BgmChanged>(&x, &Listener::OnBgm);
  bus.Register<BgmChanged>(&y, &Listener::OnBgm);
  bus.Register<SnowGlobeClicked>(&x, &Listener::OnStop);
  bus.UnRegister<BgmChanged>(&x, &Listener::OnBgm);
  // No channel exists for InstrumentsPlayed, so the lookup ends before any key is compared.
  bus.UnRegister<InstrumentsPlayed>(&y, &Listener::OnStop);  // never registered: no effect
  bus.Send(BgmChanged{2});
  bus.Send(SnowGlobeClicked{});
  EXPECT_EQ(calls, (std::vector<std::string>{"y2", "x stop"}));
}

TEST_F(EventFixture, UnRegisterOfAHandlerRegisteredTwiceRemovesTheLatestOnly) {
  Listener x{&calls, "x"};
  DerivedListener d;
  d.calls = &calls;
  d.name = "d";
  bus.Register<BgmChanged>(&x, &Listener::OnBgm);
  // The object pointer is converted to Listener* both when registering and when removing, so the
  // two keys compare equal even though d is a DerivedListener.
  bus.Register<BgmChanged>(&d, &Listener::OnBgm);  // a derived object with its base's function
  bus.Register<BgmChanged>(&x, &Listener::OnBgm);
  // Keys are searched from the newest back: x, d, x becomes x, d, and the next call leaves only
  // the first x, hence a single "x4".
  bus.UnRegister<BgmChanged>(&x, &Listener::OnBgm);
  bus.UnRegister<BgmChanged>(&d, &Listener::OnBgm);
  bus.Send(BgmChanged{4});
  EXPECT_EQ(calls, (std::vector<std::string>{"x4"}));
}

// A free function cannot capture the fixture, so it reaches the calls vector through this pointer,
// which must be set before an event is sent to OnBgmFree.
std::vector<std::string>* freeCalls = nullptr;
void OnBgmFree(const BgmChanged& e) { freeCalls->push_back("free" + std::to_string(e.musicIndex)); }

TEST_F(EventFixture, FreeFunctionHandlersAreRemovedByFunction) {
  freeCalls = &calls;
  // Passing the function pointer itself selects the overload that stores a key. Wrapped in a
  // std::function it would be stored without one, and UnRegister by function could not find it.
  bus.Register<BgmChanged>(&OnBgmFree);
  bus.Send(BgmChanged{1});
  bus.UnRegister<BgmChanged>(&OnBgmFree);
  bus.Send(BgmChanged{2});
  EXPECT_EQ(calls, (std::vector<std::string>{"free1"}));
}

}  // namespace
