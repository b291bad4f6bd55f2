/*
 * Checks how scene objects and components live: waking, frame phases, routines, parenting,
 * templates, scene loads and destruction. Probe and the routines write their events into one
 * shared Story, and Told empties it, so each expectation sees only what happened since the one
 * before. Beats writes into a string of the test's own, which can still be read after the
 * application has ended. Activation takes effect at once, whereas starts, updates and delayed
 * destruction need a Step.
 */
#include "platform/base/failure.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/scene/world.h"
#include "rig/engine_test.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

struct Story {
  std::string text;
};

void Tell(std::string_view event) { Service<Story>().text.append(event).append(" "); }
// Reading also clears, so a call whose result is dropped serves to discard earlier events.
std::string Told() { return std::exchange(Service<Story>().text, {}); }

// Puts a handle inside a struct inside a vector, so that a copy has to find references at depth
// and not only in direct fields.
struct Link {
  static void Describe(Fields<Link>& fields) { fields.Add("to", &Link::to); }
  Handle<SceneObject> to;
};

class Probe : public Component {
  OBJECT(Component, "Test.Probe");

  static void Describe(Fields<Probe>& fields) {
    fields.Add("number", &Probe::number).Add("links", &Probe::links).Add("other", &Probe::other);
    // Makes the method callable by name through SendMessage, with the text as its argument.
    fields.Message("Say", [](Probe&, const std::string& text) { Tell(text); });
  }

  int number = 0;
  std::vector<Link> links;
  Handle<Probe> other;
  // Update calls this whether or not a test has set it.
  Action onUpdate;

 private:
  void Awake() override { Tell("awake"); }
  void OnEnable() override { Tell("enable"); }
  void Start() override { Tell("start"); }
  void Update() override { onUpdate(); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
};

// The templates and scenes below name this type in their JSON. Beats is added only from code and
// has no such line.
STORED_TYPE(Probe);

/// Writes down the beats and the application's news that reach it.
class Beats : public Component {
  OBJECT(Component, "Test.Beats");

 public:
  // Not owned. It must be set before the first beat arrives, and the string must outlive the
  // component, since quitting writes to it too.
  std::string* heard = nullptr;

 private:
  void Hear(std::string_view what) { heard->append(Name()).append(":").append(what).append(" "); }
  void FixedUpdate() override { Hear("fixed"); }
  void Update() override { Hear("update"); }
  void LateUpdate() override { Hear("late"); }
  void OnApplicationPause(bool paused) override { Hear(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { Hear(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { Hear("quit"); }
};

Routine Inner() {
  co_await EndOfFrame{};
  Tell("inner");
}

// Runs up to its first wait as soon as it is started. Inner ends at the end of that frame, and the
// wait after it lasts until the end of the next one. The failure at the close must end up in the
// log and not stop the frame.
Routine Outer() {
  Tell("begun");
  co_await Inner();
  co_await EndOfFrame{};
  Tell("next end");
  co_await Seconds(0.1f);
  Fail("routine broke");
}

// The routine keeps the reference across its wait, so the string has to live until the frame has
// ended.
Routine NoteTheEndOfFrame(std::string& heard) {
  co_await EndOfFrame{};
  heard += "end ";
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AComponentWakesWhenFirstActiveAndEndsWithItsTree) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetActive(false);
  const Handle<Probe> probe = &SceneObject::Create("Child", &parent).AddComponent<Probe>();
  // An active child under an inactive parent does not count as active, so not even Awake may run.
  Step();
  EXPECT_EQ(Told(), "");

  parent.SetActive(true);
  Step(2);
  EXPECT_TRUE(SceneObject::Find("Parent/Child")->SendMessage("Say", "hello"));
  EXPECT_EQ(Told(), "awake enable start hello ");

  Destroy(&parent);
  // Destroy waits for the frame to run, so the handle holds until the next step.
  EXPECT_TRUE(probe);
  Step();
  EXPECT_FALSE(probe);
  EXPECT_EQ(Told(), "disable destroy ");
}

TEST_F(SceneTest, BeatsComeInTheirPhasesAndTheApplicationsNewsReachesOnlyWhatWoke) {
  std::string heard;
  SceneObject& asleep = SceneObject::Create("Asleep");
  asleep.SetActive(false);
  // Both write to the same string, so a word from the sleeping object would show up in the
  // expected text.
  for (SceneObject* object : {&SceneObject::Create("A"), &asleep}) object->AddComponent<Beats>().heard = &heard;
  Beats& a = SceneObject::Find("A")->RequireComponent<Beats>();
  a.StartRoutine(NoteTheEndOfFrame(heard));
  Step();
  EXPECT_EQ(std::exchange(heard, {}), "A:fixed A:update A:late end ");

  application->SetPaused(true);
  // The state does not change, so no second pause may be reported.
  application->SetPaused(true);
  application->SetFocused(false);
  application->SetPaused(false);
  EXPECT_EQ(std::exchange(heard, {}), "A:pause A:blur A:resume ");

  const Handle<SceneObject> doomed = &a.GetSceneObject();
  // With frames of 0.02 seconds, two steps make 0.04 and the third passes the 0.05.
  Destroy(doomed.Get(), 0.05f);
  Step(2);
  EXPECT_TRUE(doomed) << "it waits for its delay";
  Step();
  EXPECT_FALSE(doomed);
  heard.clear();

  SceneObject::Create("B").AddComponent<Beats>().heard = &heard;
  // Ending the application sends the quit message. B has not lived through a frame, so that is all
  // it hears.
  application.reset();
  EXPECT_EQ(heard, "B:quit ");
}

TEST_F(SceneTest, ACallbackMayDestroyItsOwnerOrFailWithoutStoppingTheFrame) {
  Probe& suicidal = SceneObject::Create("A").AddComponent<Probe>();
  suicidal.onUpdate = [&] {
    DestroyImmediate(&suicidal.GetSceneObject());
    // The callback goes on after its owner was destroyed and still reads the name, so the
    // component must stay in memory until the call returns.
    Fail("after the end of {}", suicidal.Name());
  };
  int updates = 0;
  SceneObject::Create("B").AddComponent<Probe>().onUpdate = [&] { ++updates; };
  Step(2);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(log.Take("after the end of A"), 1);
}

TEST_F(SceneTest, RoutinesNestWaitAndStopWithTheirObject) {
  Probe& probe = SceneObject::Create("A").AddComponent<Probe>();
  Step();
  Told();
  probe.StartRoutine(Outer());
  Step();
  EXPECT_EQ(Told(), "begun inner ");
  // The first of these frames brings "next end". The 0.1 seconds after it take five more frames of
  // 0.02, and only four have passed here.
  Step(5);
  EXPECT_EQ(Told(), "next end ");
  EXPECT_EQ(log.Take("routine broke"), 0);
  Step();
  EXPECT_EQ(log.Take("routine broke"), 1);

  const auto run = probe.StartRoutine(Outer());
  probe.GetSceneObject().SetActive(false);
  Step();
  EXPECT_TRUE(run->IsDone());
  // Without "inner", as the routine was stopped before the end of the frame it waited for.
  EXPECT_EQ(Told(), "begun disable ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
  parent.GetTransform().SetLocalScale(Vector3(2));
  SceneObject& child = SceneObject::Create("Child");
  child.GetTransform().SetLocalPosition({10, 4, 0});
  child.SetParent(&parent);

  // The child lies (0, 4) from the parent. Turned back by 90 degrees that is (4, 0), and halved
  // for the scale of 2 it is (2, 0).
  EXPECT_LT(glm::distance(child.GetTransform().LocalPosition(), Vector3(2, 0, 0)), 1e-4);
  // The child was not turned in the world, so it must undo the parent's 90 degrees, and -90 reads
  // as 270.
  EXPECT_NEAR(child.GetTransform().LocalEulerAngles().z, 270, 1e-3);
  parent.GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_LT(glm::distance(child.GetTransform().Position(), Vector3(0, 4, 0)), 1e-4);
  EXPECT_THAT(FailureOf([&] { parent.SetParent(&child); }), HasSubstr("under itself"));
}

TEST_F(SceneTest, AnObjectLeavesItsSiblingsFromAnyPlaceAndTheOthersKeepTheirOrder) {
  SceneObject& parent = SceneObject::Create("Parent");
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) SceneObject::Create(name, &parent);
  const auto names = [&] {
    std::string text;
    for (const auto& child : parent.Children()) text += child->Name();
    return text;
  };
  // The order takes the first, the last and middle ones, down to an empty list.
  const std::pair<const char*, const char*> leaving[] = {{"a", "bcdefg"}, {"g", "bcdef"}, {"d", "bcef"}, {"e", "bcf"},
                                                         {"b", "cf"},     {"f", "c"},     {"c", ""}};
  for (const auto& [name, left] : leaving) {
    SceneObject& child = Require(parent.FindChild(name));
    // Letters with an odd code, a, c, e and g, are destroyed and the others move to the root, so
    // both ways of leaving are covered.
    name[0] % 2 ? DestroyImmediate(&child) : child.SetParent(nullptr);
    EXPECT_EQ(names(), left) << name;
  }
}

TEST_F(SceneTest, ACopyOfATemplateRefersToItsOwnParts) {
  // One reference is a path relative to the object and the other starts at the template's root.
  // Both have to end at the part of the copy, not of the template.
  const auto source = New<Template>("Panel", Json::Parse(R"({
    "components": [{"type": "Test.Probe", "number": 7, "links": [{"to": "Part"}], "other": "/Panel/Part"}],
    "children": [{"name": "Part", "layer": "UI", "components": [{"type": "Test.Probe", "enabled": false}]}]})"),
                                    nullptr);
  // The objects of a template itself do not wake.
  EXPECT_EQ(Told(), "");

  SceneObject& copy = Instantiate(source->Root());
  const Probe& probe = copy.RequireComponent<Probe>();
  // The part's probe is disabled, so it wakes but is not enabled.
  EXPECT_EQ(Told(), "awake enable awake ");
  EXPECT_EQ(probe.number, 7);
  EXPECT_EQ(probe.links.at(0).to.Get(), copy.FindChild("Part"));
  EXPECT_EQ(probe.other.Get(), copy.FindChild("Part")->GetComponent<Probe>());
  EXPECT_EQ(copy.FindChild("Part")->Layer(), 1);
}

TEST_F(SceneTest, ALoadReplacesTheSceneButSparesTheTreesKeptAcrossScenes) {
  SceneObject& kept = SceneObject::Create("Kept");
  // Marking a child keeps its whole tree, including the root above it.
  SceneObject::Create("Child", &kept).KeepAcrossScenes();
  const Handle<SceneObject> gone = &SceneObject::Create("Gone");
  Scenes::Get().AddSource([](const std::string& name) {
    return SceneFile{name, R"({"objects": [{"name": "New", "components": [{"type": "Test.Probe"}]}]})"};
  });
  int loaded = 0;
  Scenes::Get().loaded += [&](int index) { loaded = index; };
  Scenes::Get().Load("Next");
  // Load is done when it returns. The new probe is awake without a step, but Start has not run
  // yet.
  EXPECT_FALSE(gone);
  EXPECT_EQ(Told(), "awake enable ");
  EXPECT_EQ(loaded, -1) << "it is not in the game's list";
  EXPECT_EQ(Scenes::Get().ActiveName(), "Next");
  std::string roots;
  for (const auto& root : World::Get().Roots()) roots += root->Name() + " ";
  EXPECT_EQ(roots, "Kept New ");
  EXPECT_TRUE(SceneObject::Find("Kept/Child"));
}

TEST_F(SceneTest, AMalformedSceneIsNamedAndLeavesThePresentOne) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [)", "malformed JSON"},
      {R"({"objects": [{"components": [{"type": "Nope"}]}]})", "no component \"Nope\""},
      {R"({"objects": [{"components": [{"type": "Test.Probe", "numbr": 1}]}]})", "\"numbr\" is unknown"},
      {R"({"objects": [{"components": [{"type": "Test.Probe", "number": "1"}]}]})", "\"number\": a number expected"},
      {R"({"objects": [{"components": [{"type": "Test.Probe", "other": "Gone"}]}]})", "path of an object"},
  };
  const Handle<SceneObject> present = &SceneObject::Create("Present");
  for (const auto& [text, fault] : cases) {
    // Each turn adds one more source that answers to any name, so the newest has to be asked first
    // for its own fault to appear.
    Scenes::Get().AddSource([text = text](const std::string& name) { return SceneFile{name, text}; });
    EXPECT_THAT(FailureOf([] { Scenes::Get().Load("Bad"); }), testing::AllOf(HasSubstr("Bad.scene"), HasSubstr(fault)));
  }
  // A scene must be read in full before the present one is given up, or a late fault would leave
  // nothing.
  EXPECT_TRUE(present);
  EXPECT_EQ(World::Get().Roots().size(), 1u);
}

}  // namespace
