#include <gtest/gtest.h>

#include "game/audio/disable_animator.h"
#include "game/audio/disable_object.h"
#include "game/audio/disable_score_text.h"
#include "game/audio/real_time_util.h"
#include "game/audio/temp_script.h"
#include "platform/core/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace brontor {
namespace {

class HelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    engine.LoadSceneNow();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(0.1f);
  }
  Engine engine;
};

TEST_F(HelpersTest, DisableObjectShownAgainWaitsTheFullTime) {
  Object* o = engine.CreateObject("TapImage");
  o->SetActive(false);
  o->AddComponent<DisableObject>()->time = 1.0f;
  o->SetActive(true);
  Frames(5);
  o->SetActive(false);
  o->SetActive(true);
  Frames(9);
  EXPECT_TRUE(o->ActiveSelf()) << "the first wait must not carry over";
  Frames(1);
  EXPECT_FALSE(o->ActiveSelf());
}

class RealWaiter : public ComponentT<RealWaiter> {
 public:
  bool done = false;
  Routine Run() {
    co_await RealTimeUtil::WaitForRealSeconds(GetEngine(), 0.5f);
    done = true;
  }
};

TEST_F(HelpersTest, AtTimeScaleZeroDisableObjectWaitsForeverRealWaitEndsOnTime) {
  engine.time.timeScale = 0;
  Object* o = engine.CreateObject("Hint");
  o->SetActive(false);
  o->AddComponent<DisableObject>()->time = 0.2f;
  o->SetActive(true);
  auto* w = engine.CreateObject("w")->AddComponent<RealWaiter>();
  w->StartCoroutine(w->Run());
  Frames(4);
  EXPECT_FALSE(w->done);
  Frames(1);
  EXPECT_TRUE(w->done);
  Frames(50);
  EXPECT_TRUE(o->ActiveSelf());
}

TEST_F(HelpersTest, ScoreTextRemovesItselfFromItsAnimationEvent) {
  Object* tmpl = engine.CreateTemplate("ScoreText");
  tmpl->AddComponent<DisableScoreText>();
  auto* anim = tmpl->AddComponent<Animator>();
  anim->duration = 1.0f;
  anim->events.push_back({1.0f, [](Object& o) { o.GetComponent<DisableScoreText>()->DisableText(); }});
  Ref<Object> copy(engine.Instantiate(*tmpl));
  Frames(9);
  EXPECT_TRUE(copy);
  Frames(2);
  EXPECT_FALSE(copy);
  EXPECT_NE(engine.FindTemplate("ScoreText"), nullptr);
}

TEST_F(HelpersTest, DisableAnimSwitchesOffOwnAnimator) {
  Object* o = engine.CreateObject("GiftBoxClosed");
  auto* anim = o->AddComponent<Animator>();
  o->AddComponent<DisableAnimator>()->DisableAnim();
  EXPECT_FALSE(anim->Enabled());
}

TEST_F(HelpersTest, TempScriptWritesItsMarkersAtSceneStart) {
  Text* a = nullptr;
  Text* b = nullptr;
  engine.SetSceneBuilder([&](Engine& e) {
    a = e.CreateObject("A")->AddComponent<Text>();
    b = e.CreateObject("B")->AddComponent<Text>();
    auto* t = e.CreateObject("Temp")->AddComponent<TempScript>();
    t->temptext = a;
    t->temptext2 = b;
  });
  engine.LoadSceneNow();
  EXPECT_EQ(a->text, TempScript::kMarker1);
  EXPECT_EQ(b->text, TempScript::kMarker2);
}

}  // namespace
}  // namespace brontor
