// Where a window opens, beside its owner or over it: tables of owners, screens and windows
// already there.

#include <gtest/gtest.h>

#include <vector>

#include "ui/platform/qt/placement.h"

namespace {

using placement::Rect;

// Checks window placement as plain arithmetic on rectangles written x, y, width, height, without
// opening a window. The tables pin exact corners for chosen owners; the two sweeps move an owner
// over a grid of positions and check only what must hold there, that windows stay on the screen
// and apart. Windows are placed one after another, and each result goes into the list of occupied
// rectangles given to the next call, so the order of calls shapes the outcome. Coordinates may be
// negative or start at another screen's origin.
constexpr int kGap = 8;
constexpr Rect kScreen = {0, 0, 1024, 768};
// An owner of 290x310 at 0,0 leaves no free side here for a window of 280x120: 290 + 8 + 280 = 578
// is past 512, and 310 + 8 + 120 = 438 is past 384.
constexpr Rect kSmallScreen = {0, 0, 512, 384};  // 1024 x 768 at scale factor 2

// The shared area in pixels, 0 for rectangles that only touch. It works from the edges and not
// through Intersects, so the sweeps do not lean on another function under test.
std::int64_t Overlap(const Rect& a, const Rect& b) {
  const std::int64_t w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const std::int64_t h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
  // Both sides are checked before multiplying because two negative spans would give a positive
  // area: 10x10 at 0,0 and 5x5 at 20,20 have w = h = -10, whose product is 100.
  return w > 0 && h > 0 ? w * h : 0;
}

// The order of preference the rows pin down is right, left, below, above, and last the corner that
// hides the least of the owner. Within a side the window starts level with the owner's top and
// moves down or up past windows already there.
TEST(Placement, BesideTheOwnerClearOfItAndOfTheOthers) {
  struct Case {
    const char* name;
    Rect owner;
    int width, height;
    std::vector<Rect> others;
    Rect screen;
    // Its width and height repeat the requested ones: placing moves a window but does not shrink
    // it, even when it is larger than the screen.
    Rect expected;
  };
  // Some rows traced: owner 700 wide 300 would put the window at 1008, ending at 1288 past 1024,
  // so it goes left to 700 - 8 - 280 = 412. Near the bottom, the place under the other window
  // would start at 640 + 120 + 8 = 768, already off the screen, so it goes above it, at 640 - 8 -
  // 120 = 512. In the row with equal places, the strip under the owner is 384 - 260 = 124 high:
  // enough for 120 without covering the owner, not for the gap as well, so both bottom corners
  // hide nothing and the right one, 512 - 280 = 232, wins.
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
  // Height is never the obstacle to stacking here: 120 + 8 + 230 = 358 fits in 600, though a low
  // owner needs the stack to rise.
  const Rect screen = {0, 0, 800, 600};  // 1600 x 1200 at scale factor 2
  const int ownerWidth = 290;
  const int ownerHeight = 310;
  for (int x = -100; x <= 700; x += 25) {
    for (int y = 0; y <= 400; y += 25) {
      SCOPED_TRACE(testing::Message() << "owner at " << x << "," << y);
      const Rect owner = {x, y, ownerWidth, ownerHeight};
      const Rect roll = placement::PlaceBeside(owner, 280, 120, {}, screen, kGap);
      const std::vector<Rect> taken = {roll};
      // The first window has to be in the list, or this call could return a place on top of it.
      const Rect combat = placement::PlaceBeside(owner, 250, 230, taken, screen, kGap);
      for (const Rect& r : {roll, combat}) {
        // Being on the screen is required at each owner position, including those with no room
        // beside the owner.
        ASSERT_TRUE(screen.Contains(r)) << r.x << "," << r.y;
      }
      // A side with room for both, stacked: nothing is covered.
      const bool roomRight = owner.Right() + kGap + 280 <= screen.Right();
      // 280 is the wider of the two windows, so a side that takes it also takes the one of 250. On
      // this grid the right side has room up to x = 200 (200 + 290 + 8 + 280 = 778) and the left
      // from x = 300 (300 - 288 = 12); at 225, 250 and 275 neither has, and covering is allowed.
      const bool roomLeft = owner.x - kGap - 280 >= screen.x;
      if (roomRight || roomLeft) {
        EXPECT_EQ(Overlap(roll, owner), 0);
        EXPECT_EQ(Overlap(combat, owner), 0);
        EXPECT_EQ(Overlap(combat, roll), 0);
      }
    }
  }
}

// A dialog over its owner, with the owner's client-area corner at 4,24 from its frame's.
TEST(Placement, OverTheOwnerClearOfItsOtherWindows) {
  struct Case {
    const char* name;
    Rect owner;
    int width, height;
    std::vector<Rect> others;
    Rect screen;
    Rect expected;
  };
  const Rect roll = {308, 0, 290, 150};      // beside the owner at 0,0, level with its top
  // Its top is the first window's bottom plus the gap, 150 + 8 = 158, and its own bottom is 418,
  // so a dialog below both starts at 426.
  const Rect combat = {308, 158, 260, 260};  // below the first
  // In the row with a window over the owner's top, moving right to 340 + 8 = 348 would be a shift
  // of 344 against 484 down to 508, yet down wins because the owner reaches 600. In the row with
  // no room, the corner 0,0 covers 198 x 36 = 7128 pixels of the other window, where the wanted
  // 4,24 would cover 202 x 60 = 12120.
  const Case cases[] = {
      {"alone: at the corner of the owner's client area",
       {0, 0, 300, 320},
       430,
       230,
       {},
       kScreen,
       {4, 24, 430, 230}},
      {"wider than the room to the screen's edge: moved in, still over the owner",
       {700, 100, 300, 320},
       430,
       230,
       {},
       kScreen,
       {594, 124, 430, 230}},
      {"below the bottom edge: raised onto the screen",
       {0, 600, 300, 160},
       430,
       230,
       {},
       kScreen,
       {4, 538, 430, 230}},
      {"a window beside the owner: below it, still over the owner",
       {0, 0, 300, 320},
       430,
       230,
       {roll},
       kScreen,
       {4, 158, 430, 230}},
      {"two windows beside the owner, no place over it clears them: below them",
       {0, 0, 300, 320},
       430,
       230,
       {roll, combat},
       kScreen,
       {4, 426, 430, 230}},
      {"a window over the owner's top: below it, still over the owner, though off the owner "
       "beside it were nearer",
       {0, 0, 300, 600},
       430,
       230,
       {{0, 0, 340, 500}},
       kScreen,
       {4, 508, 430, 230}},
      {"a window on the owner's left, the screen's edge on its right",
       {724, 0, 300, 320},
       430,
       230,
       {{426, 0, 290, 150}},
       kScreen,
       {594, 158, 430, 230}},
      {"no room anywhere: the place that covers the least of the others",
       {0, 0, 290, 310},
       430,
       300,
       {{232, 264, 280, 120}},
       kSmallScreen,
       {0, 0, 430, 300}},
      {"larger than the screen: its title bar stays on it",
       {0, 0, 290, 310},
       600,
       500,
       {},
       kSmallScreen,
       {0, 0, 600, 500}},
      {"another screen's coordinates",
       {1124, 50, 300, 320},
       430,
       230,
       {},
       {1024, 0, 1280, 1024},
       {1128, 74, 430, 230}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument is the wanted corner in screen coordinates, so the offset 4,24 is added
    // to the owner's position; on the screen starting at 1024 this gives 1128,74.
    const Rect placed = placement::PlaceOver(c.owner, {c.owner.x + 4, c.owner.y + 24}, c.width,
                                             c.height, c.others, c.screen, kGap);
    EXPECT_EQ(placed, c.expected) << placed.x << "," << placed.y;
  }
}

// Wherever the owner stands with its two windows beside it, the dialog over it lies on the
// screen and covers neither window wherever any place on the screen would clear them both.
TEST(Placement, TheDialogOverTheOwnerClearsItsWindowsWhereverThereIsRoom) {
  const int width = 430;
  const int height = 230;
  for (const Rect& screen : {Rect{0, 0, 1600, 1200}, Rect{0, 0, 800, 600}, kScreen}) {
    // The upper bounds let the owner of 290x310 hang over the right and bottom edges, and the
    // start at -100 lets it hang over the left one.
    for (int x = -100; x <= screen.Right() - 200; x += 50) {
      for (int y = 0; y <= screen.Bottom() - 300; y += 50) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.width << "x" << screen.height
                                        << ", owner at " << x << "," << y);
        const Rect owner = {x, y, 290, 310};
        std::vector<Rect> windows = {placement::PlaceBeside(owner, 280, 120, {}, screen, kGap)};
        // The call reads the list holding only the first window; its result is appended
        // afterwards.
        windows.push_back(placement::PlaceBeside(owner, 250, 230, windows, screen, kGap));
        const Rect placed =
            placement::PlaceOver(owner, {x + 4, y + 24}, width, height, windows, screen, kGap);
        ASSERT_TRUE(screen.Contains(placed)) << placed.x << "," << placed.y;
        const auto clears = [&](const Rect& r) {
          return Overlap(r, windows[0]) == 0 && Overlap(r, windows[1]) == 0;
        };
        // An exhaustive search in steps of 8, independent of the placement code. A spot it finds
        // proves that room exists, so the dialog must be clear; when it finds none, only staying
        // on the screen is required. No gap is asked for, so touching counts as clear.
        bool room = false;
        for (int px = screen.x; !room && px + width <= screen.Right(); px += 8) {
          for (int py = screen.y; !room && py + height <= screen.Bottom(); py += 8) {
            room = clears({px, py, width, height});
          }
        }
        if (room) {
          EXPECT_TRUE(clears(placed)) << placed.x << "," << placed.y;
        }
      }
    }
  }
}

// Each axis is handled by itself, and the top left corner has priority over the bottom right. A
// frame of 300 at 900 moves to 1024 - 300 = 724, but one of 1200 would need 1024 - 1200 = -176 and
// stops at 0, running off the right edge.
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
  // Right and bottom edges are exclusive: 5 + 5 = 10 still lies inside a width of 10, 5 + 6 = 11
  // does not, and a neighbour starting at 10 shares nothing. The last row shares the single pixel
  // 9,9.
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
    // Intersecting must not depend on which rectangle asks; containing does, so it is checked one
    // way only.
    EXPECT_EQ(c.b.Intersects(c.a), c.intersects);
    EXPECT_EQ(c.a.Contains(c.b), c.aContainsB);
  }
}

}  // namespace
