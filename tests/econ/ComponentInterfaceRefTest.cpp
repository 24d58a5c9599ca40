/*
 * Checks that a reference to a component through one of its interfaces survives cloning and
 * destruction. The fixture wires a listener to a speaker inside its own template and to one
 * outside it, and the tests clone the template and compare where the references lead. References
 * inside the cloned tree must move to the copy, those leading outside must stay, and a reference
 * must read null once its component is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "ride/progression/ComponentInterfaceRef.h"

using engine::GameObject;

namespace {

// A plain interface that is no component itself, so the reference has to track the component
// behind it.
struct Speaker {
  virtual ~Speaker() = default;
  virtual int Word() const = 0;
};

// Speaker is its second base, so the interface does not sit where the component starts.
struct Talker : engine::ComponentOf<Talker>, Speaker {
  int word = 0;
  int Word() const override { return word; }
};

struct Listener : engine::ComponentOf<Listener> {
  ComponentInterfaceRef<Speaker> speaker;
  std::vector<ComponentInterfaceRef<Speaker>> speakers;
  // Hands both the single reference and the list to the visitor; a reference field left out here
  // would not be visited.
  void Refs(engine::RefVisitor& visit) override {
    visit(speaker);
    visit(speakers);
  }
};

// A template "Radio" with a Listener on its root and a Talker on its child "Voice", and a Talker
// outside it.
class ComponentInterfaceRefTest : public ::testing::Test {
 protected:
  ComponentInterfaceRefTest() {
    tmpl = GameObject::CreateDetached("Radio");
    voice = GameObject::Create("Voice", tmpl.get())->AddComponent<Talker>();
    voice->word = 1;
    listener = tmpl->AddComponent<Listener>();
    outside = GameObject::Create("Outside")->AddComponent<Talker>();
    outside->word = 9;
  }

  // Declared before the template, so it is destroyed after it.
  engine::Engine eng;
  std::unique_ptr<GameObject> tmpl;
  Talker* voice = nullptr;
  Listener* listener = nullptr;
  Talker* outside = nullptr;
};

TEST_F(ComponentInterfaceRefTest, ACloneSpeaksToItsOwnCopyAndKeepsOutsideInterfaces) {
  listener->speaker = voice;
  // One entry for each outcome: kept as it is, redirected to the copy, and still null.
  listener->speakers = {outside, voice, nullptr};

  GameObject* copy = GameObject::Instantiate(*tmpl);
  auto* copied = copy->GetComponent<Listener>();
  auto* copiedVoice = copy->FindChild("Voice")->GetComponent<Talker>();
  copiedVoice->word = 2;

  EXPECT_EQ(copied->speaker.component(), copiedVoice);
  // The cast shifts the address to the Speaker part, which is what Get has to return.
  EXPECT_EQ(copied->speaker.Get(), static_cast<Speaker*>(copiedVoice));
  EXPECT_EQ(copied->speaker->Word(), 2);
  ASSERT_EQ(copied->speakers.size(), 3u);
  EXPECT_EQ(copied->speakers[0].Get(), static_cast<Speaker*>(outside));
  EXPECT_EQ(copied->speakers[1].Get(), static_cast<Speaker*>(copiedVoice));
  EXPECT_FALSE(copied->speakers[2]);
  EXPECT_EQ(listener->speaker->Word(), 1);  // the template keeps its own
}

TEST_F(ComponentInterfaceRefTest, ACopiedInterfaceReadsNullOnceItsComponentIsGone) {
  listener->speaker = voice;
  GameObject* copy = GameObject::Instantiate(*tmpl);
  auto* copied = copy->GetComponent<Listener>();

  // Takes effect at once, so the reference is checked without stepping the engine.
  GameObject::DestroyImmediate(copy->FindChild("Voice"));
  EXPECT_FALSE(copied->speaker);
  EXPECT_EQ(copied->speaker.Get(), nullptr);
  // The template's own voice is untouched by the loss of the copy's.
  EXPECT_EQ(listener->speaker.Get(), static_cast<Speaker*>(voice));
}

}  // namespace
