/*
 * Builds a race scene in the current engine, so one must exist before Load is called. The builder
 * is registered under the scene's name, LoadScene runs it, and the camera is then found by its
 * object's name and returned.
 */
#include "StandInRace.h"

#include "core/art/BikeArt.h"
#include "core/art/CarArt.h"
#include "core/art/RaceLook.h"
#include "core/art/RoadArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using engine::GameObject;

engine::Camera* StandInRace::Load(const std::string& sceneName, int carCount) {
  auto& scenes = engine::Engine::Current().scenes();
  // Captures copies, so the builder does not depend on Load's arguments staying alive.
  scenes.Register(sceneName, [sceneName, carCount](engine::Scene&) {
    RaceLook look = *RaceLook::ForScene(sceneName);
    look.Build();
    GameObject* road = GameObject::Create("MapHolder");
    RoadArt::BuildRoadPart(GameObject::Create("Part0", road), look, 731.3f);
    const float lanes[] = {-5.4f, -1.9f, 1.9f, 5.4f};
    for (int i = 0; i < carCount; ++i) {
      GameObject* car = GameObject::Create("Car", road);
      // Car 5 takes lane 5 % 4 = 1, so x is -1.9 and z is 14 + 45 = 59; its negative x turns it
      // round below.
      car->transform().localPosition = {lanes[i % 4], 0, 14.0f + i * 9.0f};
      if (lanes[i % 4] < 0) car->transform().SetLocalEulerAngles({0, 180, 0});  // oncoming
      auto body = static_cast<CarArt::Body>(i % CarArt::kBodyCount);
      car->AddComponent<engine::MeshRenderer>(CarArt::Car(body, CarArt::Paint(i)));
    }
    GameObject* bike = BikeArt::Build(nullptr);
    bike->transform().localPosition = {1.9f, 0, 5};
    GameObject* cam = GameObject::Create("MoveCam");
    cam->transform().localPosition = {1.9f, 2.2f, 1};
    cam->transform().SetLocalEulerAngles({10, 0, 0});
    cam->AddComponent<engine::Camera>();
  });
  scenes.LoadScene(sceneName);
  return GameObject::Find("MoveCam")->GetComponent<engine::Camera>();
}
