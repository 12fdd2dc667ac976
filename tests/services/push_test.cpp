#include <thread>

#include "platform/services/push.h"
#include "tests/services/services_fixture.h"

namespace brontor {
namespace {

// A notification opened before the service is ready (the tap that launched the game) waits for
// it; the handler always runs on the game thread at the frame's callback point.
TEST(PushServiceTest, OpenedNotificationsReachTheHandlerOnTheGameThreadOnceReady) {
  ServiceCallbacks callbacks;
  NullPush push(callbacks);
  std::vector<std::thread::id> handled;
  std::thread sdk([&] { push.DeliverOpened({"launch", ""}); });
  sdk.join();
  callbacks.Deliver();
  push.StartInit("app");
  push.SetNotificationOpenedHandler([&](const PushOpenedResult&) { handled.push_back(std::this_thread::get_id()); });
  EXPECT_TRUE(handled.empty()) << "not before initialisation has finished";
  push.EndInit();
  ASSERT_EQ(handled.size(), 1u);
  std::thread later([&] { push.DeliverOpened({"later", ""}); });
  later.join();
  EXPECT_EQ(handled.size(), 1u);
  callbacks.Deliver();
  EXPECT_EQ(handled, std::vector<std::thread::id>(2, std::this_thread::get_id()));
  EXPECT_EQ(push.GetRecord().opened, 2);
}

class PushTest : public ServicesTest {};

TEST_F(PushTest, AnOpenedNotificationSendsNotificationOpenedWithValueOne) {
  Launch();
  Events();
  Json s = Services();
  EXPECT_TRUE(s["analyticsStarted"].get<bool>());
  EXPECT_EQ(s["push"]["inFocus"], "notification");
  Ask({{"cmd", "notify"}});
  EXPECT_TRUE(Events().empty()) << "delivered at the next frame, not inside the request";
  Step(1);
  EXPECT_EQ(Events(), Json::array({Json{{"kind", "design"}, {"id", "NotificationOpened"}, {"value", 1}}}));
}

// The start-up runs in every scene start of the garage, but registers once per launch: one
// opened notification is reported once however many levels were loaded.
TEST_F(PushTest, ThePushStartUpRunsOncePerLaunch) {
  WriteFile("settings.json", R"({"push": {"appId": "push-app"}})");
  Launch();
  for (int i = 0; i < 3; ++i) Reload();
  Json push = Services()["push"];
  EXPECT_EQ(push["initStarts"], 1);
  EXPECT_EQ(push["handlersSet"], 1);
  EXPECT_EQ(push["initEnds"], 1);
  EXPECT_EQ(push["appId"], "push-app");
  Events();
  Ask({{"cmd", "notify"}});
  Step(1);
  EXPECT_EQ(Events().size(), 1u);
  Launch();
  EXPECT_EQ(Services()["push"]["initStarts"], 1) << "a new launch starts it again";
}

TEST_F(PushTest, TheAttributionConfigurationStartsItsServiceWithTheSettings) {
  WriteFile("settings.json", R"({"attribution": {"appId": "att-app", "devKey": "k"}})");
  Launch();
  Reload();
  Json attribution = Services()["attribution"];
  EXPECT_EQ(attribution["starts"], 2) << "each scene start";
  EXPECT_TRUE(attribution["running"].get<bool>());
  EXPECT_EQ(attribution["appId"], "att-app");
}

}  // namespace
}  // namespace brontor
