#include <map>

#include "platform/core/preferences.h"
#include "platform/ui/switch.h"
#include "tests/ui/ui_fixture.h"

namespace brontor {
namespace {

class MemoryPreferences : public Preferences {
 public:
  std::map<std::string, std::string> values;
  bool HasKey(const std::string& k) const override { return values.count(k) > 0; }
  int GetInt(const std::string& k, int fallback) const override {
    return HasKey(k) ? std::stoi(values.at(k)) : fallback;
  }
  std::string GetString(const std::string& k, const std::string& fallback) const override {
    return HasKey(k) ? values.at(k) : fallback;
  }
  void SetInt(const std::string& k, int v) override { values[k] = std::to_string(v); }
  void SetString(const std::string& k, const std::string& v) override { values[k] = v; }
  void DeleteKey(const std::string& k) override { values.erase(k); }
  void Save() override {}
};

class SwitchTest : public UiFixture {
 protected:
  SwitchTest() { engine.RegisterService<Preferences>(&prefs); }
  Switch* Make(bool defaultOn) {
    Object* panel = engine.CreateObject("ConsentPanel", canvasObject);
    panel->SetActive(false);
    Switch* s = CreateSwitch(engine, panel, "Switch", {0.5f, 0.5f}, {0, 0});
    s->GetObject().tag = "Consent";
    s->defaultOn = defaultOn;
    s->onSwitchOn.push_back([this] { events += "on "; });
    s->onSwitchOff.push_back([this] { events += "off "; });
    return s;
  }
  MemoryPreferences prefs;
  std::string events;
};

TEST_F(SwitchTest, FirstShowingStoresTheDefault) {
  Switch* s = Make(false);
  EXPECT_FALSE(prefs.HasKey("ConsentSwitch"));
  s->GetObject().Parent()->SetActive(true);
  EXPECT_EQ(s->PreferenceKey(), "ConsentSwitch");
  EXPECT_EQ(prefs.values["ConsentSwitch"], "false");
  EXPECT_FALSE(s->IsOn());
  EXPECT_EQ(events, "");
}

TEST_F(SwitchTest, ShowsTheStoredStateAndStoresEveryToggle) {
  prefs.values["ConsentSwitch"] = "false";
  Switch* s = Make(true);
  s->GetObject().Parent()->SetActive(true);
  EXPECT_FALSE(s->IsOn());
  EXPECT_EQ(s->track->color, s->offColor);
  Tap({540, 960});
  EXPECT_TRUE(s->IsOn());
  EXPECT_EQ(prefs.values["ConsentSwitch"], "true");
  EXPECT_EQ(s->track->color, s->onColor);
  EXPECT_EQ(s->knob->anchorMin.x, 1);
  EXPECT_TRUE(ui.Click(s->GetObject()));
  EXPECT_EQ(prefs.values["ConsentSwitch"], "false");
  EXPECT_EQ(events, "on off ");
  // Changed behind its back while hidden: shown again, it follows the store.
  s->GetObject().Parent()->SetActive(false);
  prefs.values["ConsentSwitch"] = "true";
  s->GetObject().Parent()->SetActive(true);
  EXPECT_TRUE(s->IsOn());
}

}  // namespace
}  // namespace brontor
