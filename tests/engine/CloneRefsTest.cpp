/*
 * Checks what happens to Ref fields when a tree of objects is cloned. A component or field type
 * lists its references in Refs; a reference to something inside the cloned tree must point to the
 * matching object in the copy, and one to anything else must stay as it is. The tests set
 * references on a template, clone it and compare with objects found by the same path in the copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Ref;

namespace {

struct Target : engine::ComponentOf<Target> {
  // Tells the targets apart after cloning.
  int value = 0;
};

// A field type that names its own references.
struct Link {
  Ref<Target> to;
  Ref<GameObject> at;
  // Link is no component; it is reached when its owner passes it to the visitor, alone or inside a
  // vector.
  void Refs(engine::RefVisitor& visit) {
    visit(to);
    visit(at);
  }
};

// Names its references in Refs and has no other clone code.
struct Holder : engine::ComponentOf<Holder> {
  Ref<GameObject> object;
  Ref<Target> target;
  std::vector<Ref<Target>> targets;
  Link link;
  std::vector<Link> links;
  // Remapping reaches the fields through this list, so a new Ref member has to be added here as
  // well.
  void Refs(engine::RefVisitor& visit) override {
    visit(object);
    visit(target);
    visit(targets);
    visit(link);
    visit(links);
  }
};

// Adds a reference to those of a base that lists its own.
struct HolderBase : engine::Component {
  Ref<Target> baseTarget;
  void Refs(engine::RefVisitor& visit) override { visit(baseTarget); }
};
struct DerivedHolder : engine::ComponentOf<DerivedHolder, HolderBase> {
  Ref<Target> ownTarget;
  void Refs(engine::RefVisitor& visit) override {
    // This override replaces the base's list, so without the call baseTarget would not be visited.
    HolderBase::Refs(visit);
    visit(ownTarget);
  }
};

// A template "Car" with Body (a Target, value 1) and Body/Wheel (a Target, value 2), a Holder on
// the root, and an object outside it in the scene (a Target, value 9).
class CloneRefsTest : public ::testing::Test, public EngineFixtureBase {
 protected:
  CloneRefsTest() {
    // Detached, so the template is owned by the unique_ptr and not by the scene. Body and Wheel
    // hang below it, and the raw pointers to them are good while tmpl lives.
    tmpl = GameObject::CreateDetached("Car");
    body = GameObject::Create("Body", tmpl.get());
    wheel = GameObject::Create("Wheel", body);
    bodyTarget = body->AddComponent<Target>();
    bodyTarget->value = 1;
    wheelTarget = wheel->AddComponent<Target>();
    wheelTarget->value = 2;
    holder = tmpl->AddComponent<Holder>();
    outside = GameObject::Create("Outside");
    outsideTarget = outside->AddComponent<Target>();
    outsideTarget->value = 9;
  }

  std::unique_ptr<GameObject> tmpl;
  GameObject* body = nullptr;
  GameObject* wheel = nullptr;
  Target* bodyTarget = nullptr;
  Target* wheelTarget = nullptr;
  Holder* holder = nullptr;
  GameObject* outside = nullptr;
  Target* outsideTarget = nullptr;
};

TEST_F(CloneRefsTest, ReferencesIntoTheTemplateFollowTheCopyAndOthersStay) {
  struct Case {
    const char* name;
    const char* path;  // where the reference points in the template ("": its root); null: outside it
  };
  const std::vector<Case> cases = {
      {"the template's root", ""},
      {"a child", "Body"},
      {"a grandchild", "Body/Wheel"},
      {"an object outside the template", nullptr},
  };
  // Resolves one path in either tree: null gives the outside object, the empty path the root
  // itself, anything else a child.
  auto at = [this](GameObject* root, const char* path) {
    return !path ? outside : *path ? root->FindChild(path) : root;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* before = at(tmpl.get(), c.path);
    holder->object = before;
    holder->target = before->GetComponent<Target>();

    GameObject* copy = GameObject::Instantiate(*tmpl);
    auto* copied = copy->GetComponent<Holder>();
    // The same path in the copy names the expected object. For the outside case both lookups give
    // the same object, so one comparison covers following and staying.
    GameObject* expected = at(copy, c.path);
    EXPECT_EQ(copied->object.Get(), expected);
    EXPECT_EQ(copied->target.Get(), expected->GetComponent<Target>());
    EXPECT_EQ(holder->object.Get(), before);  // the template keeps its own
  }
}

TEST_F(CloneRefsTest, EmptyAndDeadReferencesStayEmpty) {
  GameObject* gone = GameObject::Create("Gone");
  holder->target = gone->AddComponent<Target>();
  // Destroyed at once, so the reference is already dead when the clone is made.
  GameObject::DestroyImmediate(gone);

  GameObject* copy = GameObject::Instantiate(*tmpl);
  auto* copied = copy->GetComponent<Holder>();
  // This one was never set; the one below pointed to the destroyed object. Both must read as empty
  // in the copy.
  EXPECT_FALSE(copied->object);
  EXPECT_FALSE(copied->target);
}

TEST_F(CloneRefsTest, VectorsAndFieldsWithTheirOwnRefsAreRemappedInOrder) {
  // Inside, outside, inside and empty are mixed, so an entry that was dropped, moved or remapped
  // by mistake shows at its index.
  holder->targets = {wheelTarget, outsideTarget, bodyTarget, nullptr};
  holder->link = {wheelTarget, outside};
  // The last link pairs an outside target with the template's root, so its two fields must be
  // handled differently.
  holder->links = {{bodyTarget, wheel}, {outsideTarget, tmpl.get()}};

  GameObject* copy = GameObject::Instantiate(*tmpl);
  auto* copied = copy->GetComponent<Holder>();
  GameObject* copyBody = copy->FindChild("Body");
  GameObject* copyWheel = copy->FindChild("Body/Wheel");
  auto* copyBodyTarget = copyBody->GetComponent<Target>();
  auto* copyWheelTarget = copyWheel->GetComponent<Target>();

  // Stops the test on a wrong size, before the entries are read by index.
  ASSERT_EQ(copied->targets.size(), 4u);
  EXPECT_EQ(copied->targets[0].Get(), copyWheelTarget);
  EXPECT_EQ(copied->targets[1].Get(), outsideTarget);
  EXPECT_EQ(copied->targets[2].Get(), copyBodyTarget);
  EXPECT_FALSE(copied->targets[3]);
  EXPECT_EQ(copied->link.to.Get(), copyWheelTarget);
  EXPECT_EQ(copied->link.at.Get(), outside);
  ASSERT_EQ(copied->links.size(), 2u);
  EXPECT_EQ(copied->links[0].to.Get(), copyBodyTarget);
  EXPECT_EQ(copied->links[0].at.Get(), copyWheel);
  EXPECT_EQ(copied->links[1].to.Get(), outsideTarget);
  EXPECT_EQ(copied->links[1].at.Get(), copy);
}

TEST_F(CloneRefsTest, ADerivedComponentRemapsItsBasesReferencesAndItsOwn) {
  // Sits on Body and points at its own object and at one below it.
  auto* derived = body->AddComponent<DerivedHolder>();
  derived->baseTarget = wheelTarget;
  derived->ownTarget = bodyTarget;

  GameObject* copy = GameObject::Instantiate(*tmpl);
  auto* copied = copy->FindChild("Body")->GetComponent<DerivedHolder>();
  EXPECT_EQ(copied->baseTarget.Get(), copy->FindChild("Body/Wheel")->GetComponent<Target>());
  EXPECT_EQ(copied->ownTarget.Get(), copy->FindChild("Body")->GetComponent<Target>());
}

TEST_F(CloneRefsTest, CloningPartOfATreeLeavesReferencesAboveThePartAlone) {
  // A holder on Body pointing down at Wheel and up at the template's root.
  auto* inner = body->AddComponent<Holder>();
  inner->target = wheelTarget;
  inner->object = tmpl.get();

  // Just Body is cloned, so it is the root of the copy, and the wheel's path is "Wheel" instead of
  // "Body/Wheel". The template's root lies above the cloned part and has no counterpart in the
  // copy.
  GameObject* copy = GameObject::Instantiate(*body);
  auto* copied = copy->GetComponent<Holder>();
  EXPECT_EQ(copied->target.Get(), copy->FindChild("Wheel")->GetComponent<Target>());
  EXPECT_EQ(copied->object.Get(), tmpl.get());
}

TEST_F(CloneRefsTest, ACloneOfACloneFollowsItsOwnCopyNotTheOneBefore) {
  holder->target = wheelTarget;
  holder->targets = {bodyTarget};

  // Owned here and not in the scene, so the test can drop it later while the third copy lives on.
  std::unique_ptr<GameObject> second = GameObject::CloneDetached(*tmpl);
  GameObject* third = GameObject::Instantiate(*second);

  auto* secondHolder = second->GetComponent<Holder>();
  auto* thirdHolder = third->GetComponent<Holder>();
  EXPECT_EQ(secondHolder->target.Get(), second->FindChild("Body/Wheel")->GetComponent<Target>());
  // The third copy was made from the second, so its references must have moved from the second's
  // objects to its own.
  EXPECT_EQ(thirdHolder->target.Get(), third->FindChild("Body/Wheel")->GetComponent<Target>());
  EXPECT_EQ(thirdHolder->targets.at(0).Get(), third->FindChild("Body")->GetComponent<Target>());
  EXPECT_EQ(holder->target.Get(), wheelTarget);

  // The copies are independent: losing the middle one leaves the last one's references whole.
  second.reset();
  // A reference still pointing into the second copy would be dead by now.
  EXPECT_EQ(thirdHolder->target->value, 2);
}

}  // namespace
