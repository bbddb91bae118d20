/*
 * Checks the order and timing of the scene layer: component life cycle, templates, references,
 * events, routines, scene loading, transforms and object search. Recorder writes its callbacks as
 * "tag.Name" into the vector behind g_log, and Waiter's coroutines note their progress in steps;
 * the tests act, run frames and compare those lists. Activation and search results change at once,
 * while destruction is completed at the end of a frame, so tests that destroy something run a
 * short frame before they look for the effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"
#include "support/test_app.h"

namespace {

using engine::Application;
using engine::Component;
using engine::GameObject;

// Points to the running test's log. Recorders are added without constructor arguments, so this is
// how they reach it.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
 public:
  std::string tag = "r";
  Recorder* peer = nullptr;  // wired by a template before waking
  // Holds a copy of the peer's tag, because what counts is its value at the moment of Awake, not
  // later.
  std::string peerSeenAtAwake;

 protected:
  void Awake() override {
    Note("Awake");
    if (peer) peerSeenAtAwake = peer->tag;
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    // The tag is read at each call, so a tag set after AddComponent shows only in the notes that
    // follow.
    if (g_log) g_log->push_back(tag + "." + what);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    app = std::make_unique<Application>(testing_support::TestOptions(dir.path()));
  }
  void TearDown() override {
    // Teardown may still call back into recorders, so the log pointer is cleared only after the
    // application is gone.
    app.reset();
    g_log = nullptr;
  }
  testing_support::TempDir dir;
  std::vector<std::string> log;
  std::unique_ptr<Application> app;
};

TEST_F(SceneTest, LifeCycleRunsInOrder) {
  GameObject& go = engine::CreateGameObject("a");
  go.AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent on an active object; Start waits for the first
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  log.clear();
  app->RunFrame(0.02);  // exactly one physics step
  EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  log.clear();
  // Toggling calls back at once, with no frame between, and does not repeat Awake.
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
  log.clear();
  engine::Destroy(go);
  EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
  // The expected list holds no Update: an object already marked for destruction is not updated in
  // its last frame.
  app->RunFrame(0.001);
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneTest, ComponentOnInactiveObjectWakesAtFirstActivation) {
  GameObject& parent = engine::CreateGameObject("parent");
  // The parent is switched off before the child exists, so the recorder lands on an object that is
  // inactive only through its parent.
  parent.SetActive(false);
  GameObject& child = engine::CreateGameObject("child", &parent.transform());
  child.AddComponent<Recorder>();
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneTest, TemplateIsWiredBeforeItsComponentsWake) {
  // On an active object AddComponent wakes the component immediately, when peer would still be
  // null. Seeing "b" in the root's Awake therefore requires waking to wait until both the tag and
  // the peer have been set here.
  engine::Templates::Register({"pair", [](GameObject& root) {
                                 auto& a = root.AddComponent<Recorder>();
                                 auto& b = engine::CreateGameObject("b", &root.transform()).AddComponent<Recorder>();
                                 b.tag = "b";
                                 a.peer = &b;
                               }});
  GameObject& go = engine::Templates::Instantiate("pair");
  EXPECT_EQ(go.GetComponent<Recorder>()->peerSeenAtAwake, "b");
  EXPECT_TRUE(go.activeInHierarchy());
}

TEST_F(SceneTest, RefsReadAsNoneOnceDestroyed) {
  GameObject& go = engine::CreateGameObject("a");
  engine::Ref<GameObject> refObject = &go;
  engine::Ref<Recorder> refComponent = &go.AddComponent<Recorder>();
  engine::Destroy(go);
  EXPECT_TRUE(refObject) << "alive until the end of the frame";
  app->RunFrame(0.001);
  EXPECT_FALSE(refObject);
  EXPECT_FALSE(refComponent);
  EXPECT_EQ(refComponent.get(), nullptr);
}

TEST_F(SceneTest, DestroyingDuringAnEventIsSafe) {
  engine::Event<> event;
  GameObject& a = engine::CreateGameObject("a");
  GameObject& b = engine::CreateGameObject("b");
  auto& ra = a.AddComponent<Recorder>();
  auto& rb = b.AddComponent<Recorder>();
  int bHeard = 0;
  engine::Ref<GameObject> bRef = &b;
  // A handler is added together with a component and goes when that component is destroyed, with
  // no explicit removal. The Ref check matters at the second raise, when b no longer exists.
  event.Add(ra, [&] {
    if (bRef) engine::Destroy(*bRef);
  });
  event.Add(rb, [&] { ++bHeard; });
  event.Raise();  // b is marked but still whole during the raise
  app->RunFrame(0.001);
  event.Raise();  // b's subscription ended with it
  EXPECT_EQ(bHeard, 1);
  EXPECT_EQ(event.Count(), 1U);
}

class Waiter : public Component {
 public:
  // Run and Child add a note at each stage, so the last entry tells which wait the routine has
  // reached.
  std::vector<std::string> steps;
  engine::Routine Run(double seconds) {
    steps.push_back("begin");
    co_await engine::NextFrame();
    steps.push_back("next frame");
    co_await engine::WaitForSeconds(seconds);
    steps.push_back("waited");
    // The child runs to its own first wait within the same resume, so "waited" and "child" appear
    // together; this routine goes on once the child has finished.
    co_await Child();
    steps.push_back("after child");
  }
  engine::Routine Child() {
    steps.push_back("child");
    // Counts real time, so the time scale that stretches the wait in Run has no effect here.
    co_await engine::WaitForSecondsRealtime(0.5);
    steps.push_back("child done");
  }
  engine::Routine DestroysItsOwner() {
    co_await engine::NextFrame();
    // This only marks the object, so the next line still works on a live component. The routine is
    // dropped during the wait that follows.
    engine::Destroy(gameObject());
    steps.push_back("destroyed");
    co_await engine::NextFrame();
    steps.push_back("never");
  }
};

TEST_F(SceneTest, RoutinesRunToTheirFirstWaitAndResumeInOrder) {
  GameObject& go = engine::CreateGameObject("w");
  auto& w = go.AddComponent<Waiter>();
  // StartRoutine runs the body up to its first wait before returning, so "begin" is there without
  // a frame.
  w.StartRoutine(w.Run(1.0));
  EXPECT_EQ(w.steps, (std::vector<std::string>{"begin"}));
  app->RunFrame(1.0 / 60);
  EXPECT_EQ(w.steps.back(), "next frame");
  // The 1 s wait starts in the frame above: 0.9 s falls short of it and 1.1 s is past it. The last
  // 0.6 s then covers the child's 0.5 s.
  testing_support::RunSeconds(*app, 0.9);
  EXPECT_EQ(w.steps.back(), "next frame");
  testing_support::RunSeconds(*app, 0.2);
  EXPECT_EQ(w.steps.back(), "child");
  testing_support::RunSeconds(*app, 0.6);
  EXPECT_EQ(w.steps, (std::vector<std::string>{"begin", "next frame", "waited", "child", "child done", "after child"}));
}

TEST_F(SceneTest, ScaledWaitsFollowTheTimeScale) {
  auto& w = engine::CreateGameObject("w").AddComponent<Waiter>();
  w.StartRoutine(w.Run(0.1));
  engine::Time::SetTimeScale(0.05F);
  testing_support::RunSeconds(*app, 1.0);  // 0.05 s of scaled time
  EXPECT_EQ(w.steps.back(), "next frame");
  // The total of 2.5 s is 0.125 s of scaled time, past the 0.1 s wait. That wait ends a little
  // after 2 s of real time, so less than the child's 0.5 s remains and "child done" is not there
  // yet.
  testing_support::RunSeconds(*app, 1.5);
  EXPECT_EQ(w.steps.back(), "child");
}

TEST_F(SceneTest, RoutineStopsWithItsObject) {
  GameObject& go = engine::CreateGameObject("w");
  auto& w = go.AddComponent<Waiter>();
  engine::Ref<Waiter> ref = &w;
  w.StartRoutine(w.DestroysItsOwner());
  // The first frame resumes the routine, which destroys its owner; the other frames would resume
  // it again if it had outlived the object.
  testing_support::RunFrames(*app, 5);
  EXPECT_FALSE(ref);
  EXPECT_EQ(app->routines().Count(), 0U);

  auto& w2 = engine::CreateGameObject("w2").AddComponent<Waiter>();
  w2.StartRoutine(w2.Run(1.0));
  // The count drops at once, without running a frame.
  w2.gameObject().SetActive(false);
  EXPECT_EQ(app->routines().Count(), 0U) << "deactivating stops the object's routines";
}

/// Collects the errors logged while it lives.
struct LoggedErrors {
  // The sink keeps this object's address, so the object must stay in place while it lives. The
  // lambda captures nothing and gets back to the object through self.
  LoggedErrors() {
    engine::Log::SetSink(
        [](engine::LogLevel level, std::string_view line, void* self) {
          if (level == engine::LogLevel::Error) static_cast<LoggedErrors*>(self)->lines.emplace_back(line);
        },
        this);
  }
  // Clears the sink instead of restoring an earlier one: with two collectors alive, the first to
  // go would also silence the other.
  ~LoggedErrors() { engine::Log::SetSink(nullptr, nullptr); }
  std::vector<std::string> lines;
};

TEST_F(SceneTest, ARoutineThatCannotRunIsRefusedWithAnError) {
  GameObject& panel = engine::CreateGameObject("Panel");
  auto& w = engine::CreateGameObject("Countdown").AddComponent<Waiter>();
  // The component's own object stays active and is switched off only through its parent, which is
  // enough for a refusal.
  w.gameObject().transform().SetParent(&panel.transform());
  panel.SetActive(false);
  LoggedErrors errors;
  // An id of 0 means that nothing was started. Calling Run merely creates the coroutine; its body
  // has not begun, which is why even "begin" is absent.
  EXPECT_EQ(w.StartRoutine(w.Run(1.0)), 0U);
  EXPECT_TRUE(w.steps.empty()) << "a refused routine does not run at all";
  ASSERT_EQ(errors.lines.size(), 1U);
  EXPECT_TRUE(errors.lines[0].starts_with(Component::kRoutineRefused)) << errors.lines[0];
  EXPECT_NE(errors.lines[0].find("Waiter"), std::string::npos) << "names the component";
  EXPECT_NE(errors.lines[0].find("Countdown"), std::string::npos) << "and its object";

  panel.SetActive(true);
  EXPECT_NE(w.StartRoutine(w.Run(1.0)), 0U);
  // The component stays whole until the end of the frame, so calling it is still valid. This
  // refusal logs the second error; the accepted start before it logged none.
  engine::Destroy(w);
  EXPECT_EQ(w.StartRoutine(w.Run(1.0)), 0U) << "nor on a component being destroyed";
  EXPECT_EQ(errors.lines.size(), 2U);
}

struct ProcessWide {
  int credits = 0;
};

TEST_F(SceneTest, RestartClearsProcessWideState) {
  engine::Globals::Get<ProcessWide>().credits = 100;
  // Instance makes the component when there is none and then keeps returning that one.
  // FindInstance, used after the restart, does not create it.
  auto& first = engine::Instance<Recorder>();
  EXPECT_EQ(&engine::Instance<Recorder>(), &first);
  // The reset comes first because a plain assignment would build the new application while the old
  // one is still alive.
  app.reset();
  app = std::make_unique<Application>(testing_support::TestOptions(dir.path()));
  EXPECT_EQ(engine::Globals::Get<ProcessWide>().credits, 0);
  EXPECT_EQ(engine::FindInstance<Recorder>(), nullptr);
}

TEST_F(SceneTest, SceneLoadKeepsPersistentObjectsAndHoldsActivation) {
  app->scenes().Register({"A", nullptr, [](engine::Scene& s) { s.CreateGameObject("in A"); }});
  app->scenes().Register({"B", [](float p) { return p + 0.5F; },
                          [](engine::Scene& s) { s.CreateGameObject("in B").AddComponent<Recorder>().tag = "b"; }});
  app->scenes().LoadScene("A");
  GameObject& keeper = engine::CreateGameObject("keeper");
  keeper.AddComponent<Recorder>();
  engine::DontDestroyOnLoad(keeper);
  // The scene owns its objects, so the raw pointer goes into a Ref, which can tell later that the
  // object was unloaded.
  engine::Ref<GameObject> inA = app->scenes().activeScene().objects().front().get();

  auto op = app->scenes().LoadSceneAsync("B");
  op->allowSceneActivation = false;
  bool completed = false;
  op->completed.Add([&](engine::AsyncOperation&) { completed = true; });
  testing_support::RunFrames(*app, 5);
  // A load that is held back stops at 0.9 and leaves the old scene in place. Once activation is
  // allowed, a single frame completes the swap and raises completed.
  EXPECT_FLOAT_EQ(op->progress(), 0.9F);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(inA);
  op->allowSceneActivation = true;
  testing_support::RunFrames(*app, 1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FALSE(inA);
  EXPECT_EQ(app->scenes().activeScene().name(), "B");
  EXPECT_NE(engine::FindObjectOfType<Recorder>(), nullptr);
  // One recorder is on keeper, which survived the load, and the other is on scene B's object.
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 2U);
}

TEST_F(SceneTest, AChildGivenToAPersistentObjectLaterSurvivesLoadsWithIt) {
  app->scenes().Register({"A", nullptr, nullptr});
  app->scenes().Register({"B", nullptr, nullptr});
  app->scenes().LoadScene("A");
  GameObject& keeper = engine::CreateGameObject("keeper");
  engine::DontDestroyOnLoad(keeper);
  // Made in the loaded scene, then put under the persistent object (as a car's effects are in its Start).
  GameObject& late = engine::CreateGameObject("late");
  late.AddComponent<Recorder>();
  // Reparenting also moves the object into its parent's scene, which takes it out of the scene
  // that the next load clears.
  late.transform().SetParent(&keeper.transform(), false);
  engine::Ref<GameObject> lateRef = &late;
  app->scenes().LoadScene("B");
  testing_support::RunFrames(*app, 2);
  ASSERT_TRUE(lateRef);
  EXPECT_EQ(lateRef->scene(), &app->scenes().persistentScene());
  engine::Destroy(keeper);
  testing_support::RunFrames(*app, 2);
  EXPECT_FALSE(lateRef) << "it goes with its parent";
}

TEST(Transform, HierarchyAndAxes) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  GameObject& parent = engine::CreateGameObject("p");
  GameObject& child = engine::CreateGameObject("c", &parent.transform());
  // One unit ahead of the parent: after the parent's quarter turn to the right, local (0, 0, 1)
  // lies at world (1, 0, 0).
  child.transform().SetLocalPosition({0, 0, 1});
  parent.transform().SetRotation(engine::Euler(0, 90, 0));  // positive yaw turns right
  const engine::Vector3 p = child.transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // The child is not touched below, so a higher version can only come from its parent's move.
  const auto before = child.transform().version();
  parent.transform().SetPosition({5, 0, 0});
  EXPECT_GT(child.transform().version(), before) << "moving a parent moves the child";
  EXPECT_EQ(parent.transform().Find("c"), &child.transform());
}

// The search remembers its last answer: every change that can alter it must be seen at once, within the frame.
TEST_F(SceneTest, FindObjectsOfTypeFollowsEveryChangeToTheHierarchy) {
  app->scenes().Register({"A", nullptr, nullptr});
  app->scenes().Register({"B", nullptr, nullptr});
  app->scenes().LoadScene("A");
  // Counts only recorders that are active in the hierarchy; the overload called with true further
  // down includes inactive ones.
  auto found = [] { return engine::FindObjectsOfType<Recorder>().size(); };
  GameObject& parent = engine::CreateGameObject("parent");
  GameObject& child = engine::CreateGameObject("child");
  EXPECT_EQ(found(), 0U);
  Recorder& first = child.AddComponent<Recorder>();
  EXPECT_EQ(found(), 1U);
  parent.AddComponent<Recorder>();
  EXPECT_EQ(found(), 2U);

  parent.SetActive(false);
  EXPECT_EQ(found(), 1U);
  // The child is active itself but drops out under an inactive parent and returns once detached,
  // so the count goes 1, 0, 1.
  child.transform().SetParent(&parent.transform(), false);
  EXPECT_EQ(found(), 0U);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 2U);
  child.transform().SetParent(nullptr, false);
  EXPECT_EQ(found(), 1U);
  parent.SetActive(true);
  EXPECT_EQ(found(), 2U);

  // A destroyed component leaves the results immediately, ahead of its destruction at the end of
  // the frame, and that later step must not change the count again.
  engine::Destroy(first);
  EXPECT_EQ(found(), 1U);
  engine::Destroy(parent);
  EXPECT_EQ(found(), 0U);
  testing_support::RunFrames(*app, 1);
  EXPECT_EQ(found(), 0U);

  GameObject& kept = engine::CreateGameObject("kept");
  kept.AddComponent<Recorder>();
  engine::DontDestroyOnLoad(kept);
  engine::CreateGameObject("left").AddComponent<Recorder>();
  EXPECT_EQ(found(), 2U);
  app->scenes().LoadScene("B");
  // Asserts rather than expects, because front() on an empty vector is undefined.
  ASSERT_EQ(found(), 1U);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().front()->gameObject().name(), "kept");
}

// Each application searches its own scenes, even when one is made where another was.
TEST_F(SceneTest, FindObjectsOfTypeSearchesOnlyTheCurrentApplication) {
  engine::CreateGameObject("here").AddComponent<Recorder>();
  ASSERT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1U);
  app.reset();
  app = std::make_unique<Application>(testing_support::TestOptions(dir.path()));
  EXPECT_TRUE(engine::FindObjectsOfType<Recorder>().empty());
}

}  // namespace
