// Where a window opens beside its owner: a table of owners, screens and windows already there.

#include <gtest/gtest.h>

#include <vector>

#include "ui/platform/placement.h"

namespace {

using placement::Rect;

constexpr int kGap = 8;
constexpr Rect kScreen = {0, 0, 1024, 768};
constexpr Rect kSmallScreen = {0, 0, 512, 384};  // 1024 x 768 at scale factor 2

std::int64_t Overlap(const Rect& a, const Rect& b) {
  const std::int64_t w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const std::int64_t h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

TEST(Placement, BesideTheOwnerClearOfItAndOfTheOthers) {
  struct Case {
    const char* name;
    Rect owner;
    int width, height;
    std::vector<Rect> others;
    Rect screen;
    Rect expected;
  };
  const Case cases[] = {
      {"right of the owner, level with its top",
       {0, 0, 300, 320},
       280,
       120,
       {},
       kScreen,
       {308, 0, 280, 120}},
      {"the second one stacks below the first",
       {0, 0, 300, 320},
       250,
       230,
       {{308, 0, 280, 120}},
       kScreen,
       {308, 128, 250, 230}},
      {"no room on the right: on the left",
       {700, 0, 300, 320},
       280,
       120,
       {},
       kScreen,
       {412, 0, 280, 120}},
      {"on the left the second stacks below the first, never over it",
       {700, 0, 300, 320},
       250,
       230,
       {{412, 0, 280, 120}},
       kScreen,
       {442, 128, 250, 230}},
      {"near the bottom the window rises to stay on the screen",
       {0, 600, 300, 160},
       280,
       120,
       {{308, 640, 280, 120}},
       kScreen,
       {308, 512, 280, 120}},
      {"no room on either side: below",
       {250, 0, 300, 320},
       280,
       120,
       {},
       {0, 0, 800, 900},
       {250, 328, 280, 120}},
      {"no room beside or below: above",
       {250, 500, 300, 320},
       280,
       120,
       {},
       {0, 0, 800, 820},
       {250, 372, 280, 120}},
      {"an owner partly off the screen",
       {-200, 100, 300, 320},
       280,
       120,
       {},
       kScreen,
       {108, 100, 280, 120}},
      {"another screen's coordinates",
       {1024, 0, 300, 320},
       280,
       120,
       {},
       {1024, 0, 1280, 1024},
       {1332, 0, 280, 120}},
      {"no room anywhere: the corner that hides the least",
       {0, 0, 290, 310},
       280,
       120,
       {},
       kSmallScreen,
       {232, 264, 280, 120}},
      {"room on both sides: on the right",
       {400, 0, 300, 320},
       280,
       120,
       {},
       kScreen,
       {708, 0, 280, 120}},
      {"no room anywhere, places hiding as little: the one to the right comes first",
       {120, 10, 250, 250},
       280,
       120,
       {},
       kSmallScreen,
       {232, 264, 280, 120}},
      {"larger than the screen: its title bar stays on it",
       {0, 0, 290, 310},
       600,
       500,
       {},
       kSmallScreen,
       {0, 0, 600, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect placed =
        placement::PlaceBeside(c.owner, c.width, c.height, c.others, c.screen, kGap);
    EXPECT_EQ(placed, c.expected) << placed.x << "," << placed.y;
  }
}

// Wherever the owner stands, two windows opened one after the other stay on the screen, and
// where the screen has room beside the owner they cover neither the owner nor each other.
TEST(Placement, AnyOwnerPositionKeepsTheWindowsOnTheScreenAndApart) {
  const Rect screen = {0, 0, 800, 600};  // 1600 x 1200 at scale factor 2
  const int ownerWidth = 290;
  const int ownerHeight = 310;
  for (int x = -100; x <= 700; x += 25) {
    for (int y = 0; y <= 400; y += 25) {
      SCOPED_TRACE(testing::Message() << "owner at " << x << "," << y);
      const Rect owner = {x, y, ownerWidth, ownerHeight};
      const Rect roll = placement::PlaceBeside(owner, 280, 120, {}, screen, kGap);
      const std::vector<Rect> taken = {roll};
      const Rect combat = placement::PlaceBeside(owner, 250, 230, taken, screen, kGap);
      for (const Rect& r : {roll, combat}) {
        ASSERT_TRUE(screen.Contains(r)) << r.x << "," << r.y;
      }
      // A side with room for both, stacked: nothing is covered.
      const bool roomRight = owner.Right() + kGap + 280 <= screen.Right();
      const bool roomLeft = owner.x - kGap - 280 >= screen.x;
      if (roomRight || roomLeft) {
        EXPECT_EQ(Overlap(roll, owner), 0);
        EXPECT_EQ(Overlap(combat, owner), 0);
        EXPECT_EQ(Overlap(combat, roll), 0);
      }
    }
  }
}

TEST(Placement, MoveOntoScreenMovesTheLeastAndKeepsTheTitleBarOnTheScreen) {
  struct Case {
    const char* name;
    Rect frame;
    Rect expected;
  };
  const Case cases[] = {
      {"already on the screen", {10, 20, 300, 300}, {10, 20, 300, 300}},
      {"above the top edge", {10, -30, 300, 300}, {10, 0, 300, 300}},
      {"past the right and bottom edges", {900, 600, 300, 300}, {724, 468, 300, 300}},
      {"taller than the screen", {10, -30, 300, 900}, {10, 0, 300, 900}},
      {"wider than the screen", {-30, 10, 1200, 300}, {0, 10, 1200, 300}},
      {"wider than the screen, right of it", {200, 10, 1200, 300}, {0, 10, 1200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placement::MoveOntoScreen(c.frame, kScreen), c.expected);
  }
}

// Frames that touch share no pixel: a window placed `gap` 0 beside another covers none of it.
TEST(Placement, RectanglesThatTouchNeitherIntersectNorContainEachOther) {
  struct Case {
    const char* name;
    Rect a, b;
    bool intersects;
    bool aContainsB;
  };
  const Case cases[] = {
      {"the same", {0, 0, 10, 10}, {0, 0, 10, 10}, true, true},
      {"inside, touching the right and bottom edges", {0, 0, 10, 10}, {5, 5, 5, 5}, true, true},
      {"one column past the right edge", {0, 0, 10, 10}, {5, 5, 6, 5}, true, false},
      {"one row past the bottom edge", {0, 0, 10, 10}, {5, 5, 5, 6}, true, false},
      {"beside on the right, touching", {0, 0, 10, 10}, {10, 0, 10, 10}, false, false},
      {"below, touching", {0, 0, 10, 10}, {0, 10, 10, 10}, false, false},
      {"beside on the left, touching", {10, 10, 10, 10}, {0, 10, 10, 10}, false, false},
      {"above, touching", {10, 10, 10, 10}, {10, 0, 10, 10}, false, false},
      {"one pixel over the corner", {0, 0, 10, 10}, {9, 9, 10, 10}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.Intersects(c.b), c.intersects);
    EXPECT_EQ(c.b.Intersects(c.a), c.intersects);
    EXPECT_EQ(c.a.Contains(c.b), c.aContainsB);
  }
}

}  // namespace
