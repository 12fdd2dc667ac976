#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

class Sequencer : public ComponentT<Sequencer> {
 public:
  int steps = 0;
  bool done = false;
  Routine Game(float s) {
    co_await WaitForSeconds(s);
    done = true;
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    done = true;
  }
  Routine Loop() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Routine Inner() {
    co_await WaitForSeconds(1);
    ++steps;
  }
  Routine Outer() {
    co_await Inner();
    co_await Inner();
    done = true;
  }
  Routine EndOfFrameOrder(std::vector<int>& seen) {
    seen.push_back(1);
    co_await EndOfFrame();
    seen.push_back(2);
    co_await NextFrame();
    seen.push_back(3);
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    engine.LoadSceneNow();
    obj = engine.CreateObject("seq");
    seq = obj->AddComponent<Sequencer>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(0.1f);
  }
  Engine engine;
  Object* obj = nullptr;
  Sequencer* seq = nullptr;
};

TEST_F(RoutineTest, GameWaitsFollowTimeScaleRealWaitsDoNot) {
  struct Case {
    float scale;
    bool realTime;
    int framesToFinish;  // frames of 0.1 real seconds for a 1 s wait
  } cases[] = {{1, false, 10}, {2, false, 5}, {0, true, 10}, {2, true, 10}};
  for (const Case& c : cases) {
    seq->done = false;
    engine.time.timeScale = c.scale;
    seq->StartCoroutine(c.realTime ? seq->Real(1.0f) : seq->Game(1.0f));
    Frames(c.framesToFinish - 1);
    EXPECT_FALSE(seq->done) << c.scale << " " << c.realTime;
    Frames(1);
    EXPECT_TRUE(seq->done) << c.scale << " " << c.realTime;
  }
}

TEST_F(RoutineTest, GameWaitNeverEndsAtTimeScaleZero) {
  engine.time.timeScale = 0;
  seq->StartCoroutine(seq->Game(0.5f));
  Frames(100);
  EXPECT_FALSE(seq->done);
}

TEST_F(RoutineTest, HidingStopsSequencesButNotDelayedCalls) {
  int invoked = 0;
  seq->StartCoroutine(seq->Loop());
  seq->Invoke([&] { ++invoked; }, 0.25f);
  Frames(1);
  EXPECT_EQ(seq->steps, 2);
  obj->SetActive(false);
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
  Frames(5);
  EXPECT_EQ(seq->steps, 2);
  EXPECT_EQ(invoked, 1) << "delayed calls run on while the object is hidden";
  obj->SetActive(true);
  Frames(2);
  EXPECT_EQ(seq->steps, 2) << "showing again does not restart a stopped sequence";
}

TEST_F(RoutineTest, RemovalCancelsDelayedCalls) {
  int invoked = 0;
  seq->Invoke([&] { ++invoked; }, 0.5f);
  engine.Destroy(obj);
  Frames(10);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(engine.PendingInvokeCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndNestedSequences) {
  RoutineHandle h = seq->StartCoroutine(seq->Loop());
  Frames(2);
  seq->StopCoroutine(h);
  Frames(2);
  EXPECT_EQ(seq->steps, 3);
  seq->steps = 0;
  seq->StartCoroutine(seq->Outer());
  Frames(10);
  EXPECT_EQ(seq->steps, 1);
  EXPECT_FALSE(seq->done);
  Frames(10);
  EXPECT_EQ(seq->steps, 2);
  EXPECT_TRUE(seq->done);
}

TEST_F(RoutineTest, EndOfFrameResumesSameFrameNextFrameResumesLater) {
  std::vector<int> seen;
  seq->StartCoroutine(seq->EndOfFrameOrder(seen));
  EXPECT_EQ(seen, std::vector<int>{1});
  Frames(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  Frames(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

class SelfHider : public ComponentT<SelfHider> {
 public:
  bool after = false;
  Routine Run() {
    co_await NextFrame();
    GetObject().SetActive(false);
    after = true;  // the sequence goes on until its next wait, then stops
    co_await NextFrame();
    after = false;
  }
};

TEST_F(RoutineTest, SequenceThatHidesItsOwnObjectStopsSafely) {
  auto* h = obj->AddComponent<SelfHider>();
  h->StartCoroutine(h->Run());
  Frames(3);
  EXPECT_TRUE(h->after);
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

}  // namespace
}  // namespace brontor
