// A child process plays two pages over and over and is killed at random moments; after each kill
// the saved files must read back whole and the ball that travels between the pages must be on
// exactly one of them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "sandbox/tests/saving_fixture.h"

namespace {

using saving_test::kBall;
using saving_test::kBasket;

class SaveCrashSafetyTest : public saving_test::SavingTest {
 protected:
  SaveCrashSafetyTest() { engine::Log::SetConsole(false); }
  ~SaveCrashSafetyTest() override { engine::Log::SetConsole(true); }

  // Removes the page's objects without writing anything.
  void Drop() {
    std::vector<engine::Ref<SandboxObject>> live = System()->objects();
    for (const engine::Ref<SandboxObject>& obj : live)
      if (obj && !obj->belongSlot()) engine::Object::DestroyImmediate(obj->gameObject());
  }

  // One visit of each page: the ball found on a page is carried to the other page's basket, a
  // ball is made on every visit and one is used up once there are many.
  [[noreturn]] void PlayForever(int ready) {
    Relaunch();
    char go = 1;
    if (write(ready, &go, 1) != 1) _exit(4);
    SandboxObject* carried = nullptr;
    for (;;) {
      for (PageNumber page : {PageNumber::P102, PageNumber::P103}) {
        Enter(page);
        SandboxObject* basket = SceneObject(kBasket, 0);
        Restore();
        if (carried) PutInto(carried, basket);
        if (!carried) {
          engine::Ref<SandboxObject> found = System()->FindObject(kTraveller);
          carried = found ? found.Get() : nullptr;
        } else {
          carried = nullptr;
        }
        std::vector<SandboxObject*> free;
        for (const engine::Ref<SandboxObject>& obj : System()->objects())
          if (obj && !obj->belongSlot() && Id(obj.Get()) != Id(basket) && obj.Get() != carried)
            free.push_back(obj.Get());
        if (free.size() > 6) System()->ResetObjectData(*free.front(), false, true);
        Make(kBall, {static_cast<float>(free.size()), 0.0f});
        Leave(carried ? std::vector<SandboxObject*>{carried} : std::vector<SandboxObject*>{});
      }
    }
  }

  // How often the traveller is on the page now, after a restore.
  int CountOn(PageNumber page) {
    Enter(page);
    SceneObject(kBasket, 0);
    Restore();
    int found = System()->FindObject(kTraveller) ? 1 : 0;
    Drop();
    return found;
  }

  static constexpr const char* kTraveller = "Toys/Ball.prefab_P102_0";
};

TEST_F(SaveCrashSafetyTest, AKilledWriteLosesNothingAndDuplicatesNothing) {
  // The traveller starts in the P102 basket.
  Enter(PageNumber::P102);
  SandboxObject* basket = SceneObject(kBasket, 0);
  SandboxObject* ball = Make(kBall, {0, 0});
  ASSERT_EQ(Id(ball), kTraveller);
  PutInto(ball, basket);
  Leave();
  Enter(PageNumber::P103);
  SceneObject(kBasket, 0);
  Leave();
  const std::filesystem::path folder = model->GetSaveFolder();

  std::mt19937 random(20);
  std::uniform_int_distribution<int> delayMicros(0, 12000);
  int killedMidRun = 0;
  for (int round = 0; round < 200; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      try {
        PlayForever(pipeEnds[1]);
      } catch (...) {
        _exit(3);
      }
    }
    close(pipeEnds[1]);
    char go = 0;
    bool started = read(pipeEnds[0], &go, 1) == 1;
    close(pipeEnds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "round " << round;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;
    ++killedMidRun;

    Relaunch();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      EXPECT_NE(entry.path().extension(), engine::kTempFileSuffix) << "round " << round << ": " << entry.path();
    for (const char* scene : {"P102", "P103"}) {
      std::optional<std::string> bytes = FileBytes(scene);
      ASSERT_TRUE(bytes) << scene;
      EXPECT_TRUE(Sandbox::RootDataT::DeserializeFromBinary(*bytes)) << "round " << round << ": " << scene;
    }
    std::string state;
    {
      RecordPtr x = InFile(File("P102"), kTraveller);
      state = x ? "record at " + x->CurrentPlace.value_or("-") + " in " +
                      (x->BelongSlotInfo ? x->BelongSlotInfo->ObjId.value_or("-") : "-") + " last " + x->LastPlace.value_or("-")
                : "no record";
      for (const char* scene : {"P102", "P103"}) {
        state += std::string("; ") + scene + " foreign:";
        Sandbox::RootDataPtr file = File(scene);
        for (const std::string& id : *file->ForeignObjectList) state += " " + id;
        RecordPtr holder = InFile(file, std::string("Toys/Basket.prefab_") + scene + "_0");
        state += " basket holds:";
        if (holder)
          for (const std::string& id : *holder->SlotObjects) state += " " + id;
      }
    }
    int onP102 = CountOn(PageNumber::P102);
    int onP103 = CountOn(PageNumber::P103);
    ASSERT_EQ(onP102 + onP103, 1) << "round " << round << ": on P102 " << onP102 << ", on P103 " << onP103 << "; " << state;
  }
  EXPECT_EQ(killedMidRun, 200);
}

}  // namespace
