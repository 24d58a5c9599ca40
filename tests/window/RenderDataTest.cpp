/*
 * Checks the data side of rendering without opening a window: mesh building, frustum tests,
 * letterboxing, bitmaps and PNG writing. The mesh tests build shapes with MeshBuilder and judge
 * them by triangle counts, area, bounds and the winding and normal helpers, so a change in how a
 * shape is split shows up as a wrong count. Build can attach a second mesh to its result, either
 * cut into cells or simplified for far away, and several tests compare the two.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "PngDecode.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Frustum.h"
#include "engine/render/Letterbox.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/PngWriter.h"

using engine::Mat4;
using engine::MeshBuilder;
using engine::Vec3;

namespace {

// Every triangle's corner order must agree with its normal (the renderer culls by order).
void ExpectWindingMatchesNormals(const engine::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    Vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    Vec3 n = Vec3::Cross(b - a, c - a);
    // Swapping two corners flips the cross product, so a positive dot product means that order and
    // normal agree. A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_GT(Vec3::Dot(n, v[idx[i]].normal), 0) << "triangle " << i / 3;
  }
}

// For a solid around center, every face must face away from it.
void ExpectNormalsPointOutward(const engine::Mesh& mesh, const Vec3& center) {
  for (const auto& vertex : mesh.vertices()) {
    // The bound lies slightly below zero to leave room for rounding.
    ASSERT_GT(Vec3::Dot(vertex.normal, vertex.position - center), -1e-4f);
  }
}

}  // namespace

TEST(MeshBuilderTest, SolidsFaceOutwardWithWindingThatMatchesTheirNormals) {
  struct Case {
    const char* name;
    void (*build)(MeshBuilder&);
    // A point inside the solid, not necessarily its exact middle: from anywhere inside a convex
    // shape the faces point away.
    Vec3 center;
  };
  const Case cases[] = {
      {"box", [](MeshBuilder& b) { b.Box({1, 2, 3}, {2, 1, 4}); }, {1, 2, 3}},
      {"cylinder x", [](MeshBuilder& b) { b.Cylinder({0, 1, 0}, 0.5f, 0.2f, engine::Axis::X); }, {0, 1, 0}},
      {"cylinder y", [](MeshBuilder& b) { b.Cylinder({2, 0, 0}, 0.3f, 4, engine::Axis::Y); }, {2, 0, 0}},
      {"cone", [](MeshBuilder& b) { b.Cone({0, 0, 0}, 1, 3); }, {0, 0.5f, 0}},
      {"sphere", [](MeshBuilder& b) { b.Sphere({0, 5, 0}, 2); }, {0, 5, 0}},
      {"cabin", [](MeshBuilder& b) { b.Block({{0, 1, 0}, {1.8f, 2.4f}, {1.5f, 1.2f}, 0.6f, -0.3f}); }, {0, 1.3f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder builder;
    c.build(builder);
    // The helpers loop over the mesh and would pass on an empty one, so this has to come first.
    ASSERT_GT(builder.mesh().triangleCount(), 0u);
    ExpectWindingMatchesNormals(builder.mesh());
    ExpectNormalsPointOutward(builder.mesh(), c.center);
  }
}

// The surface area of a mesh's triangles.
float Area(const engine::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  float area = 0;
  for (size_t i = 0; i < idx.size(); i += 3) {
    Vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    // The cross product's length is the area of the parallelogram on two edges, and the triangle
    // is half of it.
    area += Vec3::Cross(b - a, c - a).Length() / 2;
  }
  return area;
}

float LongestEdge(const engine::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  float longest = 0;
  for (size_t i = 0; i < idx.size(); i += 3) {
    for (int k = 0; k < 3; ++k) {
      // The remainder wraps the last corner round to the first: edges 0-1, 1-2 and 2-0.
      longest = std::max(longest, Vec3::Distance(v[idx[i + k]].position, v[idx[i + (k + 1) % 3]].position));
    }
  }
  return longest;
}

TEST(MeshBuilderTest, AGlowFacesUpFromItsOpaqueCentreToAClearRimAndIsSeeThrough) {
  MeshBuilder builder;
  builder.SetColor({1, 0.9f, 0.8f, 0.25f}).FlatGlow({0, 0.03f, 3}, 1.5f, 2.5f, 12);
  const engine::Mesh& glow = builder.mesh();
  ASSERT_EQ(glow.triangleCount(), 12u);
  ExpectWindingMatchesNormals(glow);
  EXPECT_TRUE(glow.seeThrough());
  EXPECT_FLOAT_EQ(glow.vertices()[0].color.a, 0.25f);
  // Vertex 0 is the centre; the rest form the rim. They must lie on the ellipse around (0, 3) with
  // half axes 1.5 along x and 2.5 along z, where the two squared ratios add up to 1.
  for (size_t i = 1; i < glow.vertices().size(); ++i) {
    const engine::Vertex& rim = glow.vertices()[i];
    EXPECT_EQ(rim.color.a, 0);
    EXPECT_NEAR(rim.normal.y, 1, 1e-5f);
    EXPECT_NEAR(std::pow(rim.position.x / 1.5f, 2) + std::pow((rim.position.z - 3) / 2.5f, 2), 1, 1e-4f);
  }
  MeshBuilder solid;
  solid.Box({0, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(solid.mesh().seeThrough());
}

TEST(MeshBuilderTest, FacesCutIntoCellsMakeACopyOfTheSameShapeWithShortEdges) {
  struct Case {
    const char* name;
    void (*build)(MeshBuilder&);
    // For the flat road this is a point below the surface, so that its upward normals count as
    // outward.
    Vec3 center;
  };
  const Case cases[] = {
      {"road",
       [](MeshBuilder& b) {
         b.FlatQuad({0, 0, 40}, 16, 80);
       },
       {0, -1, 40}},
      {"wall",
       [](MeshBuilder& b) {
         b.Box({0, 10, 0}, {18, 20, 7});
       },
       {0, 10, 0}},
      {"floor",
       [](MeshBuilder& b) {
         b.Cylinder({0, -0.05f, 0}, 14, 0.1f, engine::Axis::Y, 48);
       },
       {0, -0.05f, 0}},
  };
  constexpr float kCell = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder plain, cut;
    c.build(plain);
    cut.SetCellSize(kCell);
    c.build(cut);
    // Without a cell size there is no second mesh, so the plain builder serves as the reference
    // for area.
    EXPECT_FALSE(plain.Build()->cells());
    std::shared_ptr<const engine::Mesh> mesh = cut.Build();
    ASSERT_TRUE(mesh->cells());
    const engine::Mesh& cells = *mesh->cells();
    EXPECT_GT(cells.triangleCount(), mesh->triangleCount());
    // Cutting must neither lose nor double any surface. The road covers 16 * 80 = 1280, so its
    // area may be off by 1.28.
    EXPECT_NEAR(Area(cells), Area(plain.mesh()), Area(plain.mesh()) * 1e-3f);
    EXPECT_NEAR(Area(*mesh), Area(plain.mesh()), Area(plain.mesh()) * 1e-3f);
    // Compared exactly: cutting may add corners inside a face but must not move the outermost
    // ones.
    EXPECT_EQ(cells.bounds().min, mesh->bounds().min);
    EXPECT_EQ(cells.bounds().max, mesh->bounds().max);
    ExpectWindingMatchesNormals(cells);
    ExpectNormalsPointOutward(cells, c.center);
    // The longest edge allowed is the diagonal of a full cell, 2 * 1.414 = 2.83.
    EXPECT_LE(LongestEdge(cells), kCell * std::sqrt(2.0f) + 1e-3f);
  }
}

TEST(MeshBuilderTest, WhatIsBuiltAfterTheCellsStartAndWhatIsMergedKeepsItsCells) {
  MeshBuilder part;
  part.Box({0, 0, 0}, {1, 1, 1});  // before any cutting: in both copies as it is
  part.SetCellSize(0.5f).FlatQuad({0, 2, 0}, 4, 4);
  part.SetCellSize(0).Box({3, 0, 0}, {1, 1, 1});
  std::shared_ptr<const engine::Mesh> built = part.Build();
  ASSERT_TRUE(built->cells());
  // Two boxes of 12 triangles and the uncut quad make 26. In the cells the 4 x 4 quad becomes 8 x
  // 8 squares of 0.5, or 128 triangles, and with the uncut boxes 152.
  EXPECT_EQ(built->triangleCount(), 2 * 12u + 2u);
  EXPECT_EQ(built->cells()->triangleCount(), 2 * 12u + 8 * 8 * 2u);
  MeshBuilder merged;
  merged.SetTransform(Mat4::Translation({0, 0, 10}));
  merged.Add(*built);
  std::shared_ptr<const engine::Mesh> copy = merged.Build();
  ASSERT_TRUE(copy->cells());
  EXPECT_EQ(copy->cells()->triangleCount(), built->cells()->triangleCount());
  // The parts are all centred on z = 0, so the cells sit at 10 only if Add moved them by the
  // transform too.
  EXPECT_FLOAT_EQ(copy->cells()->bounds().center().z, 10);
}

// A building beside a street whose lamps stand along the street's middle at 7 m: its front and ends face the
// lamps, its back, its top above them and its bottom do not.
TEST(MeshBuilderTest, OnlyFacesTurnedToTheCellLineAreCut) {
  struct Case {
    const char* name;
    Mat4 transform;
  };
  const Case cases[] = {{"as built", Mat4::Identity()},
                        {"moved and turned", Mat4::TRS({5, 0, 30}, engine::Quat::Euler(0, 90, 0), {1, 1, 1})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder b;
    // The line is given as a point and a direction and must go through the transform as the box
    // does. Left in world space, it would have 160 cells facing it in the turned case instead of
    // 200.
    b.SetTransform(c.transform).SetCellSize(1).SetCellLine({0, 7, 0}, {0, 0, 1});
    b.Box({-10, 10, 0}, {4, 20, 2});  // front (facing +x) 2 x 20 cells, ends 4 x 20, top and bottom 4 x 2
    std::shared_ptr<const engine::Mesh> mesh = b.Build();
    ASSERT_TRUE(mesh->cells());
    // 200 cells of two triangles plus back, top and bottom at two each: 406.
    EXPECT_EQ(mesh->cells()->triangleCount(), (2 * 20 + 2 * 4 * 20) * 2u + 3 * 2u);
    ExpectWindingMatchesNormals(*mesh->cells());
    EXPECT_NEAR(Area(*mesh->cells()), Area(*mesh), Area(*mesh) * 1e-3f);
  }
  MeshBuilder cleared;
  cleared.SetCellSize(1).SetCellLine({0, 7, 0}, {0, 0, 1}).ClearCellLine().Box({-10, 10, 0}, {4, 20, 2});
  // With the line cleared, top, bottom and back are cut as well: 256 cells, 512 triangles.
  EXPECT_EQ(cleared.Build()->cells()->triangleCount(), (2 * 20 + 2 * 4 * 20 + 2 * 2 * 4 + 2 * 20) * 2u);
}

TEST(MeshBuilderTest, TheFarCopyLeavesOutTheDetailsAndTakesTheirStandIns) {
  MeshBuilder b;
  b.Box({0, 0, 0}, {1, 1, 1});  // before any detail: in both
  b.SetDetailReach(30).Cylinder({2, 0, 0}, 0.5f, 1, engine::Axis::X, 10);
  b.SetDetailReach(20).Box({4, 0, 0}, {0.1f, 0.1f, 0.1f});         // the nearer reach counts
  b.SetDetailReach(0).SetFarOnly(true).Box({2, 0, 0}, {1, 1, 1});  // stands in for the cylinder
  b.SetFarOnly(false).Box({6, 0, 0}, {1, 1, 1});                   // after: in both
  std::shared_ptr<const engine::Mesh> built = b.Build();
  ASSERT_TRUE(built->far());
  EXPECT_FLOAT_EQ(built->farFrom(), 20);
  EXPECT_EQ(built->triangleCount(), 12u + 40u + 12u + 12u);
  EXPECT_EQ(built->far()->triangleCount(), 12u + 12u + 12u);
  EXPECT_FALSE(built->far()->far());
  MeshBuilder merged;
  merged.Box({0, 0, 0}, {1, 1, 1});
  merged.Add(*built);
  std::shared_ptr<const engine::Mesh> copy = merged.Build();
  ASSERT_TRUE(copy->far());
  EXPECT_FLOAT_EQ(copy->farFrom(), 20);
  // The merged builder's own box has no detail reach, so it is in the far copy as well: 12 + 36 =
  // 48.
  EXPECT_EQ(copy->far()->triangleCount(), 12u + built->far()->triangleCount());

  MeshBuilder plain;
  plain.Box({0, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(plain.Build()->far());
}

TEST(MeshBuilderTest, MergingThroughAMirrorKeepsFacesOutward) {
  MeshBuilder part;
  part.SetColor({1, 0, 0}).SetSlot(2).SetEmission(1);
  part.Box({1, 0, 0}, {1, 1, 1});
  MeshBuilder merged;
  // A scale of -1 on one axis reverses the corner order as seen from outside, so Add has to turn
  // the order back or the faces would be culled.
  merged.SetTransform(Mat4::Scale({-1, 1, 1}));
  merged.Add(part.mesh());
  ExpectWindingMatchesNormals(merged.mesh());
  ExpectNormalsPointOutward(merged.mesh(), {-1, 0, 0});
  EXPECT_FLOAT_EQ(merged.mesh().bounds().center().x, -1);
  const auto& vertex = merged.mesh().vertices().front();
  EXPECT_EQ(vertex.slot, 2);
  EXPECT_EQ(vertex.emission, 1);
  EXPECT_EQ(vertex.color, engine::Color(1, 0, 0));
}

TEST(MeshBuilderTest, SlotsAreClampedToTheShaderLimit) {
  MeshBuilder builder;
  builder.SetSlot(9).FlatQuad({0, 0, 0}, 1, 1);
  EXPECT_EQ(builder.mesh().vertices().front().slot, engine::Mesh::kMaxSlots - 1);
}

TEST(FrustumTest, SeesWhatIsAheadOfTheCameraOnly) {
  // A camera at the origin looking along +z with a 60 degree view and a far plane at 100.
  Mat4 viewProjection = Mat4::Perspective(60, 16.0f / 9, 0.3f, 100) * Mat4::View({0, 0, 0}, engine::Quat{});
  engine::Frustum frustum(viewProjection);
  struct Case {
    Vec3 center;
    float radius;
    bool visible;
  };
  // At z = 10 the view reaches 10 * tan(30°) = 5.8 up and 10.3 sideways. The sphere at y = 8 is (8
  // - 5.8) * cos(30°) = 1.9 from the top plane, more than its radius of 1. The one at z = -1 is
  // 1.3 from the near plane at 0.3, less than its 1.5.
  const Case cases[] = {
      {{0, 0, 10}, 1, true},    // straight ahead
      {{0, 0, -10}, 1, false},  // behind
      {{0, 0, -1}, 1.5f, true}, // behind but reaching into view
      {{0, 0, 150}, 1, false},  // past the far plane
      {{40, 0, 10}, 1, false},  // far to the right
      {{-9.5f, 0, 10}, 1, true}, // inside the wide side of a 16:9 view
      {{0, 8, 10}, 1, false},   // above the narrower vertical view
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frustum.IntersectsSphere(c.center, c.radius), c.visible)
        << c.center.x << "," << c.center.y << "," << c.center.z;
  }
}

TEST(LetterboxTest, KeepsSixteenByNineCentredAndMapsThePointerOntoTheCanvas) {
  struct Case {
    int w, h, x, y, width, height;
  };
  // The bars share the leftover evenly: (1024 - 720) / 2 = 152 and (2000 - 1280) / 2 = 360.
  const Case cases[] = {
      {1280, 720, 0, 0, 1280, 720},   // exact
      {1280, 1024, 0, 152, 1280, 720},  // taller: bars above and below
      {2000, 720, 360, 0, 1280, 720},   // wider: bars at the sides
      {0, 0, 0, 0, 1, 1},               // minimised window stays usable
  };
  for (const Case& c : cases) {
    engine::Letterbox box(c.w, c.h);
    EXPECT_EQ(box.x(), c.x) << c.w << "x" << c.h;
    EXPECT_EQ(box.y(), c.y) << c.w << "x" << c.h;
    EXPECT_EQ(box.width(), c.width) << c.w << "x" << c.h;
    EXPECT_EQ(box.height(), c.height) << c.w << "x" << c.h;
  }
  // Pointer positions count down from the window's top, canvas positions up from the bottom of a
  // 1920 x 1080 canvas. The scale here is 1920 / 1280 = 1.5, so x = 640 becomes 960.
  engine::Letterbox tall(1280, 1024);
  EXPECT_EQ(tall.bottom(), 152);
  EXPECT_EQ(tall.ToCanvas(0, 152), engine::Vec2(0, 1080));      // top left of the picture
  EXPECT_EQ(tall.ToCanvas(1280, 872), engine::Vec2(1920, 0));   // bottom right
  EXPECT_EQ(tall.ToCanvas(640, 10), engine::Vec2(960, 1080));   // in the bar: clamped to the edge
}

TEST(PngWriterTest, WritesAPictureThatReadsBackPixelForPixel) {
  engine::Bitmap image(7, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 7; ++x) image.Set(x, y, {x / 6.0f, y / 2.0f, 0.5f, 1});
  }
  // The process id keeps test runs at the same time apart. The folders do not exist yet, so Write
  // has to create them.
  auto path = std::filesystem::temp_directory_path() / ("orvane_png_test_" + std::to_string(::getpid())) / "sub" / "shot.png";
  std::filesystem::remove_all(path.parent_path().parent_path());
  ASSERT_TRUE(engine::PngWriter::Write(image, path));
  engine::Bitmap back = ReadPng(path);
  ASSERT_EQ(back.width(), 7);
  ASSERT_EQ(back.height(), 3);
  // Four bytes a pixel, 84 in all, must match exactly.
  EXPECT_TRUE(std::equal(image.data(), image.data() + 7 * 3 * 4, back.data()));
  std::filesystem::remove_all(path.parent_path().parent_path());
}

TEST(PngWriterTest, AnUnwritablePathFailsWithALoggedError) {
  // Set up before the write so that it is there when the error is logged.
  engine::LogCapture capture;
  EXPECT_FALSE(engine::PngWriter::Write(engine::Bitmap(2, 2), "/proc/no/such/place.png"));
  EXPECT_TRUE(capture.Contains("[Screenshot] Could not write"));
}

TEST(BitmapTest, FlippingRowsTurnsThePictureUpsideDown) {
  engine::Bitmap image(2, 3);
  image.Set(1, 0, {1, 0, 0});
  image.FlipRows();
  // With three rows, row 0 changes places with row 2 and the middle one stays. Row 0 then holds
  // what row 2 had, the clear black of an untouched pixel.
  EXPECT_EQ(image.At(1, 2), engine::Color(1, 0, 0));
  EXPECT_EQ(image.At(1, 0), engine::Color(0, 0, 0, 0));
}
