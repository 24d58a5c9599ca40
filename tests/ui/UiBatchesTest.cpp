#include "engine/ui/UiBatches.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::UiBatches;
using engine::UiPiece;

// Each draw as its kind and pieces, to compare at a glance.
struct Expected {
  int kind;
  std::vector<size_t> pieces;
};

void ExpectDraws(const std::vector<UiPiece>& pieces, const std::vector<Expected>& expected) {
  std::vector<UiBatches::Draw> draws = UiBatches::Group(pieces);
  ASSERT_EQ(draws.size(), expected.size());
  for (size_t i = 0; i < draws.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(draws[i].kind, expected[i].kind);
    EXPECT_EQ(draws[i].pieces, expected[i].pieces);
  }
}

constexpr int kPanel = 0, kText = 1, kIcon = 2;

TEST(UiBatchesTest, PiecesOfOneKindShareADrawUnlessAnOverlapOrdersThemApart) {
  // Three cards side by side, each a panel with a label and an icon on it: one draw per kind.
  std::vector<UiPiece> cards;
  for (float x : {0.0f, 100.0f, 200.0f}) {
    cards.push_back({kPanel, {x, 0, 90, 90}});
    cards.push_back({kText, {x + 10, 10, 70, 20}});
    cards.push_back({kIcon, {x + 60, 60, 20, 20}});
  }
  ExpectDraws(cards, {{kPanel, {0, 3, 6}}, {kText, {1, 4, 7}}, {kIcon, {2, 5, 8}}});

  // A label between two overlapping panels keeps them apart; a panel beside them joins the first.
  ExpectDraws(
      {{kPanel, {0, 0, 100, 100}}, {kText, {10, 10, 50, 20}}, {kPanel, {40, 0, 100, 100}}, {kPanel, {300, 0, 50, 50}}},
      {{kPanel, {0, 3}}, {kText, {1}}, {kPanel, {2}}});

  // Pieces of one kind that overlap stay in one draw, in their order.
  ExpectDraws({{kPanel, {0, 0, 100, 100}}, {kPanel, {50, 50, 100, 100}}}, {{kPanel, {0, 1}}});

  // Rectangles that only touch at an edge do not overlap.
  ExpectDraws({{kPanel, {0, 0, 100, 100}}, {kText, {100, 0, 50, 50}}, {kPanel, {150, 0, 50, 50}}},
              {{kPanel, {0, 2}}, {kText, {1}}});

  // A later piece over a label goes after it even when a draw of its kind comes before.
  ExpectDraws({{kIcon, {500, 0, 10, 10}}, {kText, {0, 0, 50, 20}}, {kIcon, {10, 5, 10, 10}}},
              {{kIcon, {0}}, {kText, {1}}, {kIcon, {2}}});

  ExpectDraws({}, {});
}

}  // namespace
