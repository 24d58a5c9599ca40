/*
 * Small object trees are built through GameObject, the engine is driven by hand, and the outcome
 * is checked in two ways. Lifecycle tests compare the shared log, to which Recorder components
 * append entries such as "a:Awake", with an exact ordered list. The others look at the tree itself
 * through Refs, lookups, transforms and sibling indices. Setup writes to the log too, so a test
 * that cares about one transition clears it just before that transition.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::Ref;

namespace {

struct Target : engine::ComponentOf<Target> {
  int value = 0;
};
// Holds one reference for each cloning case: the clone test aims target inside the copied tree and
// object outside it. Both are handed to the visitor in Refs, which gives the engine access to
// them.
struct Pointer : engine::ComponentOf<Pointer> {
  Ref<Target> target;
  Ref<GameObject> object;
  void Refs(engine::RefVisitor& visit) override {
    visit(target);
    visit(object);
  }
};
// Not a component type itself, so finding it through GetComponentInChildren shows that lookups
// also match a plain interface that a component implements.
struct Marker {
  virtual ~Marker() = default;
  virtual int Mark() const = 0;
};
struct Marked : engine::ComponentOf<Marked>, Marker {
  int Mark() const override { return 7; }
};

class ObjectTreeTest : public ::testing::Test, public EngineFixtureBase {};

}  // namespace

TEST_F(ObjectTreeTest, LifecycleRunsInItsDocumentedOrder) {
  GameObject* go = GameObject::Create("A");
  auto* rec = go->AddComponent<Recorder>(&log, "a");
  rec->recordFrames = true;
  // One step of 0.02 s accounts for exactly one FixedUpdate, Update and LateUpdate in the expected
  // list.
  eng.Step(0.02f);
  // Deactivating first puts OnDisable in the log ahead of the destruction. The second step then
  // adds OnDestroy but no further frame entries, because the object is inactive.
  go->SetActive(false);
  GameObject::Destroy(go);
  eng.Step(0.02f);
  std::vector<std::string> expected = {"a:Awake",  "a:OnEnable",  "a:Start",     "a:FixedUpdate",
                                       "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"};
  EXPECT_EQ(log, expected);
}

TEST_F(ObjectTreeTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
  Target* target = nullptr;
  {
    // While the scope is open, added components stay asleep, so value can be set before any Awake
    // runs. Closing the brace releases Awake and OnEnable; Start is absent from the list because
    // no step follows.
    engine::BuildScope scope;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&log, "a");
    target = go->AddComponent<Target>();
    target->value = 3;
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(ObjectTreeTest, DeactivatingAParentDisablesActiveChildrenOnly) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  GameObject* hidden = GameObject::Create("H", parent);
  // Must come before the Recorder is added: a component added to an inactive object does not wake,
  // which is why "h:Awake" first shows up when hidden is activated at the end.
  hidden->SetActive(false);
  child->AddComponent<Recorder>(&log, "c");
  hidden->AddComponent<Recorder>(&log, "h");
  log.clear();
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  log.clear();
  // The child gets OnEnable without a second Awake. The hidden object stays silent, since its own
  // flag is still off even though its parent is active again.
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnEnable"}));
  hidden->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnEnable", "h:Awake", "h:OnEnable"}));
}

TEST_F(ObjectTreeTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadAbsent) {
  GameObject* go = GameObject::Create("A");
  auto* target = go->AddComponent<Target>();
  Ref<GameObject> objectRef(go);
  Ref<Target> componentRef(target);
  GameObject::Destroy(go);
  // Destroy has only scheduled the removal here. After the step the raw pointers dangle, so the
  // checks go through the Refs, which turn false.
  EXPECT_TRUE(objectRef);  // still there during the frame
  eng.Step(0.016f);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(ObjectTreeTest, DelayedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  GameObject::Destroy(go, 0.5f);
  // 0.4 s is short of the 0.5 s delay and the next 0.2 s brings the total to 0.6 s, leaving 0.1 s
  // of margin on both sides.
  eng.RunFor(0.4f);
  EXPECT_TRUE(ref);
  eng.RunFor(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(ObjectTreeTest, CloneCopiesTheTreeInOrderAndPointsInnerReferencesAtTheCopy) {
  auto tmpl = GameObject::CreateDetached("Car");
  GameObject* body = GameObject::Create("Body", tmpl.get());
  GameObject::Create("Wheel", tmpl.get());
  auto* target = body->AddComponent<Target>();
  target->value = 5;
  GameObject* outsideObject = GameObject::Create("Outside");
  auto* outsideTarget = outsideObject->AddComponent<Target>();
  auto* pointer = tmpl->AddComponent<Pointer>();
  // One reference goes to a component inside the template and the other to an object outside it.
  // In the copy the first must follow to the copied Body, while the second must keep its value.
  pointer->target = target;
  pointer->object = outsideObject;

  GameObject* copy = GameObject::Instantiate(*tmpl);
  ASSERT_EQ(copy->childCount(), 2u);
  EXPECT_EQ(copy->GetChild(0)->name(), "Body");
  EXPECT_EQ(copy->GetChild(1)->name(), "Wheel");
  auto* copiedPointer = copy->GetComponent<Pointer>();
  auto* copiedTarget = copy->GetChild(0)->GetComponent<Target>();
  EXPECT_EQ(copiedPointer->target.Get(), copiedTarget);
  EXPECT_NE(copiedTarget, target);
  EXPECT_EQ(copiedTarget->value, 5);
  EXPECT_EQ(copiedPointer->object.Get(), outsideObject);  // outside the template: unchanged
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_FALSE(tmpl->activeInHierarchy());
  (void)outsideTarget;
}

TEST_F(ObjectTreeTest, ComponentsAreFoundOnChildrenParentsAndByInterface) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root);
  GameObject* leaf = GameObject::Create("Leaf", mid);
  leaf->AddComponent<Marked>();
  root->AddComponent<Target>();
  EXPECT_NE(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->Mark(), 7);
  EXPECT_NE(leaf->GetComponentInParent<Target>(), nullptr);
  // Leaf's own flag stays on, but an inactive ancestor is enough to hide it from the default
  // search and from Find. Passing true includes it again.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), nullptr);  // inactive
  mid->SetActive(true);
  EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
}

TEST_F(ObjectTreeTest, TransformsComposeThroughTheParentChain) {
  GameObject* parent = GameObject::Create("P");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localRotation = engine::Quat::Euler(0, 90, 0);
  parent->transform().localScale = {2, 2, 2};
  GameObject* child = GameObject::Create("C", parent);
  // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0),
  // then shifted by the parent's 10, giving x = 12 and z = 0. The rotation is not exact in floats,
  // hence the tolerance.
  child->transform().localPosition = {0, 0, 1};
  engine::Vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 12, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-4);
  // With true the world placement is kept, so the parent's contribution moves into the local
  // values: position x becomes 12 and scale 2.
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().localPosition.x, 12, 1e-4);
  EXPECT_NEAR(child->transform().localScale.x, 2, 1e-4);
}

TEST_F(ObjectTreeTest, SiblingOrderCanBeChanged) {
  GameObject* parent = GameObject::Create("P");
  GameObject* a = GameObject::Create("A", parent);
  GameObject* b = GameObject::Create("B", parent);
  GameObject* c = GameObject::Create("C", parent);
  // A B C becomes C A B, and moving A to the end then gives C B A.
  c->SetAsFirstSibling();
  a->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(0), c);
  EXPECT_EQ(parent->GetChild(1), b);
  EXPECT_EQ(parent->GetChild(2), a);
  EXPECT_EQ(a->GetSiblingIndex(), 2);
}

TEST_F(ObjectTreeTest, PauseAndQuitReachActiveComponents) {
  GameObject::Create("A")->AddComponent<Recorder>(&log, "a");
  GameObject* off = GameObject::Create("B");
  off->AddComponent<Recorder>(&log, "b");
  // Done before the log is cleared, so b's own OnDisable does not mix with the entries under test.
  off->SetActive(false);
  log.clear();
  eng.SetApplicationPaused(true);
  eng.SetApplicationPaused(false);
  eng.Quit();
  EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "a:Resume", "a:Quit"}));
  EXPECT_TRUE(eng.QuitRequested());
}

TEST_F(ObjectTreeTest, FindObjectsOfTypeSearchesEveryLoadedSceneInTreeOrder) {
  GameObject* first = GameObject::Create("First");
  first->AddComponent<Target>()->value = 1;
  GameObject* hidden = GameObject::Create("Hidden", first);
  hidden->AddComponent<Target>()->value = 2;
  hidden->SetActive(false);
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Target>()->value = 3;
  // The kept object must still be found after this call, and its value comes last in both results.
  eng.scenes().DontDestroyOnLoad(kept);
  // Reduces the result to plain numbers, so one comparison checks both which components were found
  // and their order.
  auto values = [](const std::vector<Target*>& found) {
    std::vector<int> out;
    for (Target* t : found) out.push_back(t->value);
    return out;
  };
  EXPECT_EQ(values(GameObject::FindObjectsOfType<Target>()), (std::vector<int>{1, 3}));
  EXPECT_EQ(values(GameObject::FindObjectsOfType<Target>(true)), (std::vector<int>{1, 2, 3}));
}
