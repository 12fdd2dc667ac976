#include "game/scene/game_scene.h"

#include "game/car/fuel_gauge.h"
#include "game/car/move_car.h"
#include "game/car/set_control_method.h"
#include "game/car/tilt_offer.h"
#include "game/garage/car_shop_manager.h"
#include "game/run/game_controller.h"
#include "game/scene/best_score.h"
#include "game/scene/car_gear.h"
#include "game/scene/chase_view.h"
#include "game/scene/guided_run_scene.h"
#include "game/scene/hud.h"
#include "game/scene/player_car.h"
#include "game/scene/progression_scene.h"
#include "game/scene/road/road_sets.h"
#include "game/scene/road/traffic_templates.h"
#include "game/scene/road/world_templates.h"
#include "game/scene/save_notice.h"
#include "game/scene/score_stack.h"
#include "game/scene/run_end/finish_line.h"
#include "game/scene/run_end/run_end_scene.h"
#include "game/scene/service_panels.h"
#include "game/scene/settings_panel.h"
#include "game/scene/swipe_hint.h"
#include "game/scene/track_pictures.h"
#include "game/scene/watch_button.h"
#include "game/services/ad_mob.h"
#include "game/scene/world_scene.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brontor {

void ConfigureGameEngine(Engine& engine) {
  engine.time.fixedDeltaTime = 0.02f;
  // Play runs at time scale 2; the start screen already shows the road at that pace.
  engine.time.timeScale = 2.0f;
  // The garage's creation step loads the save files before anything else touches them; its
  // scene start follows the run controller's reload of them, so car 0 stays owned.
  engine.SetExecutionOrder<CarShopManager>(-200);
  engine.SetStartOrder<CarShopManager>(100);
  // The ads gateway counts the launch into record 2, so it must run on the loaded record.
  engine.SetExecutionOrder<AdMob>(-150);
  // The road set must be chosen before the run controller picks the finish line for it.
  engine.SetExecutionOrder<TutorialScript>(-100);
  engine.SetExecutionOrder<GameController>(0);
  // The drawn view is framed once the rig, the shake and the speed feel have moved the camera
  // for the frame, and the fuel bars are placed over the car once it is.
  engine.SetExecutionOrder<ChaseView>(90);
  // The floating scores are stacked once their own clips have posed them.
  engine.SetExecutionOrder<ScoreStack>(90);
  engine.SetExecutionOrder<FuelGauge>(100);
}

namespace {

void BuildLook(Engine& engine) {
  Object* sun = engine.CreateObject("Directional Light");
  sun->transform.SetLocalEulerAngles({48, -35, 0});
  sun->AddComponent<Light>();
}

void WireRunStart(TutorialScript& rs, const PlayerCarParts& car, const RoadSetParts (&sets)[3], const Hud& hud) {
  rs.RoadSet2Lane = sets[0].roadSet;
  rs.RoadSet3Lane = sets[1].roadSet;
  rs.RoadSet4Lane = sets[2].roadSet;
  for (size_t i = 0; i < 3; ++i) {
    rs.GrassRoads1[i] = sets[i].grassRoads1;
    rs.GrassRoads2[i] = sets[i].grassRoads2;
  }
  // The four roadside materials, tints of the near-white ground: spring, autumn, winter, desert.
  rs.mat = {Color::FromRgb8(104, 196, 80), Color::FromRgb8(206, 150, 64), Color::FromRgb8(236, 242, 250),
            Color::FromRgb8(228, 194, 122)};
  rs.CarCameraRig = car.rig;
  rs.LevelText = hud.LevelText;
  rs.TapText = hud.TapText;
  rs.ContinueText = hud.ContinueText;
  rs.Holder = hud.Holder;
  rs.PauseButton = hud.PauseButton;
  rs.HomeButton = hud.HomeButton;
  rs.UpgradePanel = hud.UpgradePanel;
  rs.TutorialText = hud.TutorialText;
  rs.mc = car.moveCar;
}

void WireCar(MoveCar& mc, const PlayerCarParts& car, const Hud& hud) {
  auto* hint = hud.canvas->AddComponent<SwipeHint>();
  hint->Car = &mc;
  hint->Picture = hud.TapImage->Child(0);
  mc.TapImage = hud.TapImage;
  mc.TiltImage = hud.TiltImage;
  mc.Pivot = car.pivot;
  mc.DiamondText = hud.DiamondText;
}

GameController* BuildRunController(Engine& engine, const PlayerCarParts& car, const Hud& hud) {
  Object* o = engine.CreateObject("GameController");
  o->tag = "GameController";
  o->AddComponent<AudioSource>();
  auto* gc = o->AddComponent<GameController>();
  gc->mc = car.moveCar;
  gc->LevelFillImage = hud.LevelFillImage;
  gc->LevelText = hud.LevelText->GetComponent<Text>();
  gc->LevelText2 = hud.LevelText2;
  gc->ScoreText = hud.ScoreText;
  gc->TargetText = hud.TargetText;
  gc->TapText = hud.TapText;
  gc->ContinueText = hud.ContinueText;
  gc->ControlOptionPanel = hud.ControlOptionPanel;
  gc->NewTrackPanel = hud.NewTrackPanel;
  gc->ThreeLaneSprite = TrackPicture(3);
  gc->FourLaneSprite = TrackPicture(4);
  gc->FinishLine2Lane = FinishLineTemplate(engine, 2);
  gc->FinishLine3Lane = FinishLineTemplate(engine, 3);
  gc->FinishLine4Lane = FinishLineTemplate(engine, 4);
  Ref<GameController> ref(gc);
  hud.NewTrackPlayButton->AddListener([ref] {
    if (ref) ref->OnNewTrackPanelPlayClick();
  });
  return gc;
}

void WireControlPanel(const Hud& hud) {
  auto* method = hud.ControlOptionPanel->AddComponent<SetControlMethod>();
  method->ControlPanel = hud.ControlOptionPanel;
  Ref<SetControlMethod> ref(method);
  hud.SwipeButton->AddListener([ref] {
    if (ref) ref->OnSwipeClicked();
  });
  hud.TiltButton->AddListener([ref] {
    if (ref) ref->OnTiltClick();
  });
  auto* offer = hud.ControlOptionPanel->AddComponent<TiltOffer>();
  offer->TiltButton = &hud.TiltButton->GetObject();
  offer->SwipeButton = &hud.SwipeButton->GetObject();
}

}  // namespace

void BuildGameScene(Engine& engine) {
  auto* garage = engine.CreateObject("CarShopManager")->AddComponent<CarShopManager>();
  BuildLook(engine);
  RoadTemplates templates = BuildTrafficTemplates(engine);
  AddWorldTemplates(engine, templates);
  RoadSetParts sets[3] = {BuildRoadSet(engine, 2, templates), BuildRoadSet(engine, 3, templates),
                          BuildRoadSet(engine, 4, templates)};
  PlayerCarParts car = BuildPlayerCar(engine);
  for (auto& set : sets) WireHeavyBodies(*set.roadSet, car.bodies[5], car.bodies[6], car.bodies[7]);
  Hud hud = BuildHud(engine);
  WireRunStart(*car.runStart, car, sets, hud);
  BuildGuidedRun(engine, *car.runStart, hud, templates);
  WireCar(*car.moveCar, car, hud);
  GameController* gc = BuildRunController(engine, car, hud);
  BuildCarGear(engine, car, hud, gc);
  BuildRunEnd(engine, *gc, car, hud);
  WireControlPanel(hud);
  BuildWorld(engine, *gc, car, hud);
  // The car's level-up step slows the music the world plays.
  car.moveCar->BackgroundMusic = engine.FindAny("BackgroundMusic");
  BuildProgression(engine, *garage, car, hud, *gc);
  BuildSaveNotice(engine, hud.canvas);
  BuildServicePanels(engine, hud);
  BuildWatchButton(engine, hud);
  BuildBestScore(engine, *gc, hud);
  // The pause card covers whatever a run shows (hints, floating scores, captions), and the
  // pause button stays in reach on top of it.
  gc->PauseText->SetSiblingIndex(hud.canvas->ChildCount());
  hud.PauseButton->SetSiblingIndex(hud.canvas->ChildCount());
  // The settings open over the start screen and over the pause card, the pause button too.
  // Built last, so that every object built before keeps its place (recordings press by place).
  Object* pauseSettings = gc->PauseText->Find("Card/SettingsButton");
  BuildSettingsPanel(engine, hud, pauseSettings ? pauseSettings->GetComponent<Button>() : nullptr);
}

}  // namespace brontor
