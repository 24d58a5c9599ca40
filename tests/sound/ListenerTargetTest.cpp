/*
 * Checks the single registered audio listener: how it is attached to a target, and which listener
 * counts when there are several. LookTarget is static and works on the registered instance, so a
 * listener has to exist before the call.
 */
#include "SoundFixture.h"
#include "core/audio/AudioListenerTarget.h"

namespace {

using ListenerTargetTest = SoundFixture;

AudioListenerTarget* MakeListener(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<AudioListenerTarget>();
}

TEST_F(ListenerTargetTest, LookTargetMovesTheListenerUnderTheTargetAtItsOrigin) {
  AudioListenerTarget* listener = MakeListener("Listener");
  listener->transform().localPosition = engine::Vec3{5, 5, 5};
  engine::GameObject* bike = engine::GameObject::Create("Bike");
  bike->transform().localPosition = engine::Vec3{1, 2, 3};

  AudioListenerTarget::LookTarget(bike->transform());

  EXPECT_EQ(listener->gameObject()->parent(), bike);
  // The listener's own offset must be dropped on reparenting; had (5, 5, 5) been kept, it would
  // stand at (6, 7, 8).
  EXPECT_EQ(listener->transform().position(), (engine::Vec3{1, 2, 3}));
}

TEST_F(ListenerTargetTest, WithoutAListenerLookTargetThrows) {
  engine::GameObject* bike = engine::GameObject::Create("Bike");
  EXPECT_THROW(AudioListenerTarget::LookTarget(bike->transform()), std::runtime_error);
}

TEST_F(ListenerTargetTest, ALaterListenerNeitherReplacesNorClearsTheFirst) {
  AudioListenerTarget* first = MakeListener("First");
  AudioListenerTarget* later = MakeListener("Later");
  EXPECT_EQ(AudioListenerTarget::Instance(), first);
  // Destruction is checked after a step. The later listener goes first, to show that its removal
  // leaves the registration alone; only the end of the first one clears it.
  engine::GameObject::Destroy(later->gameObject());
  eng.Step(1.0f / 60);
  EXPECT_EQ(AudioListenerTarget::Instance(), first);
  engine::GameObject::Destroy(first->gameObject());
  eng.Step(1.0f / 60);
  EXPECT_EQ(AudioListenerTarget::Instance(), nullptr);
}

}  // namespace
