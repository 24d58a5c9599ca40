/*
 * Builds the traffic vehicles from a table of body measurements, nose along +z and wheels on y =
 * 0. One routine turns a row into a mesh: the lower body, then a cabin or a cargo box, then
 * bumpers, wheels and lamps. The meshes are made together on the first request and shared by later
 * cars, so a car's paint is just a colour in its material list. Slot, colour, emission and
 * distance settings stay in force in the builder, so each step sets what it needs and the helpers
 * undo the settings that would leak.
 */
#include "CarArt.h"

#include <memory>

#include "engine/render/MeshBuilder.h"

using engine::Color;
using engine::MeshBuilder;

namespace {

struct CarShape {
  float length, width;
  float sillY, beltY;             // bottom and top of the lower body
  float cabinLength, roofLength;  // cabin bottom and roof lengths
  float roofY, cabinShift;        // roof height; roof centre behind the body centre
  float wheelRadius;
  bool boxCargo;                  // a lorry's box instead of a cabin roof line
};

// The values are positions in the material list returned by Car, so both must keep the same order.
enum Slot { kBody = 0, kGlass = 1, kTrim = 2, kLamp = 3 };

// How near a car's wheels are drawn round.
constexpr float kRoundWheelReach = 50;

// Round wheels near the camera; farther, where they are a few pixels under the body, blocks.
void AddWheels(MeshBuilder& b, const CarShape& s) {
  b.SetSlot(kTrim).SetColor({0.12f, 0.12f, 0.13f});
  // For the sedan, 4.5 long, this puts the axles at z = ±1.53.
  float axle = s.length * 0.34f;
  b.SetDetailReach(kRoundWheelReach);
  for (float z : {-axle, axle}) {
    for (float side : {-1.0f, 1.0f}) {
      // On the sedan the wheel is centred at x = 0.78 and reaches 0.91, so it sticks out 0.01 past
      // the body side.
      b.Cylinder({side * (s.width / 2 - 0.12f), s.wheelRadius, z}, s.wheelRadius, 0.26f, engine::Axis::X, 10);
    }
  }
  // Ends the near-only parts and starts those drawn only far away; without the switch both kinds
  // of wheel would overlap.
  b.SetDetailReach(0).SetFarOnly(true);
  for (float z : {-axle, axle}) {
    for (float side : {-1.0f, 1.0f}) {
      b.Box({side * (s.width / 2 - 0.12f), s.wheelRadius, z}, {0.26f, s.wheelRadius * 1.8f, s.wheelRadius * 1.8f});
    }
  }
  // Parts added after this must show at every distance again.
  b.SetFarOnly(false);
}

void AddLamps(MeshBuilder& b, const CarShape& s) {
  b.SetSlot(kLamp).SetEmission(1);
  // Seven tenths of the way up the lower body: 0.30 + 0.65 * 0.7 = 0.755 for the sedan.
  float y = s.sillY + (s.beltY - s.sillY) * 0.7f;
  for (float side : {-1.0f, 1.0f}) {
    b.SetColor({1.0f, 0.95f, 0.80f}).Box({side * s.width * 0.34f, y, s.length / 2 + 0.01f}, {0.36f, 0.14f, 0.04f});
    b.SetColor({0.95f, 0.08f, 0.06f}).Box({side * s.width * 0.36f, y, -s.length / 2 - 0.01f}, {0.30f, 0.16f, 0.04f});
  }
  // Keeps later parts from glowing.
  b.SetEmission(0);
}

std::shared_ptr<const engine::Mesh> BuildCar(const CarShape& s) {
  MeshBuilder b;
  b.SetSlot(kBody).SetColor(Color::White());
  b.Box({0, (s.sillY + s.beltY) / 2, 0}, {s.width, s.beltY - s.sillY, s.length});
  // The lorry has no cabin lengths or shift, so its cab is sized from the whole length. At 7.0
  // long the cargo box ends at z = 1.75 and the cab starts at 1.89, leaving a small gap.
  if (s.boxCargo) {
    b.Box({0, (s.beltY + s.roofY) / 2, -s.length * 0.12f}, {s.width + 0.1f, s.roofY - s.beltY, s.length * 0.74f});
    b.SetSlot(kGlass).SetColor(Color::White());
    b.Block({{0, s.beltY, s.length * 0.38f}, {s.width * 0.96f, s.length * 0.22f}, {s.width * 0.9f, s.length * 0.16f},
             (s.roofY - s.beltY) * 0.7f, -0.1f});
  } else {
    b.SetSlot(kGlass).SetColor(Color::White());
    // The glass stops 0.06 below the roof height and the painted roof plate fills that space: 0.95
    // to 1.39 and 1.39 to 1.45 on the sedan.
    b.Block({{0, s.beltY, -s.cabinShift}, {s.width * 0.9f, s.cabinLength}, {s.width * 0.8f, s.roofLength},
             s.roofY - s.beltY - 0.06f, -0.05f});
    b.SetSlot(kBody).SetColor(Color::White());
    b.Box({0, s.roofY - 0.03f, -s.cabinShift - 0.05f}, {s.width * 0.82f, 0.06f, s.roofLength + 0.05f});
  }
  b.SetSlot(kTrim).SetColor({0.18f, 0.18f, 0.2f});
  for (float end : {-1.0f, 1.0f}) b.Box({0, s.sillY + 0.12f, end * (s.length / 2 + 0.03f)}, {s.width, 0.2f, 0.1f});
  AddWheels(b, s);
  AddLamps(b, s);
  return b.Build();
}

// The rows are picked by the numeric value of Body, so they must follow that enum.
const CarShape kShapes[CarArt::kBodyCount] = {
    {4.5f, 1.8f, 0.30f, 0.95f, 2.6f, 1.7f, 1.45f, 0.15f, 0.33f, false},  // sedan
    {3.9f, 1.75f, 0.30f, 0.95f, 2.4f, 1.8f, 1.50f, 0.35f, 0.32f, false}, // hatchback
    {4.7f, 1.95f, 0.45f, 1.20f, 3.0f, 2.4f, 1.85f, 0.30f, 0.40f, false}, // suv
    {5.0f, 2.0f, 0.35f, 1.10f, 4.2f, 3.9f, 2.20f, 0.20f, 0.36f, false},  // van
    {7.0f, 2.4f, 0.50f, 1.20f, 0, 0, 3.30f, 0, 0.48f, true},             // box lorry
};

const Color kPalette[] = {{0.80f, 0.10f, 0.10f}, {0.95f, 0.95f, 0.95f}, {0.10f, 0.10f, 0.12f}, {0.15f, 0.30f, 0.75f},
                          {0.60f, 0.62f, 0.65f}, {0.95f, 0.75f, 0.10f}, {0.12f, 0.45f, 0.25f}, {0.45f, 0.12f, 0.50f}};

}  // namespace

engine::Model CarArt::Car(Body body, Color paint) {
  // A new body needs an entry here as well as a row in kShapes; a missing entry would leave a null
  // mesh.
  static const std::shared_ptr<const engine::Mesh> meshes[kBodyCount] = {
      BuildCar(kShapes[0]), BuildCar(kShapes[1]), BuildCar(kShapes[2]), BuildCar(kShapes[3]), BuildCar(kShapes[4])};
  return {meshes[static_cast<int>(body)],
          {{"Body", paint}, {"Glass", {0.16f, 0.22f, 0.30f}}, {"Trim", Color::White()}, {"Lamp", Color::White()}}};
}

Color CarArt::Paint(int index) {
  constexpr int count = sizeof(kPalette) / sizeof(kPalette[0]);
  // Wraps any index into the palette, negative ones too: with eight colours 9 gives 1, and -1
  // gives (-1 + 8) % 8 = 7. A single % would keep the minus sign.
  return kPalette[((index % count) + count) % count];
}
