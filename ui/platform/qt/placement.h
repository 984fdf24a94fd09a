#pragma once
// Where a window opens: a modeless one beside its owner, a modal one over it, inside the
// screen's available area and clear of the owner's other windows where the screen has room.
// Pure geometry on frame rectangles (title bar and border included), in the screen's
// coordinates.

#include <span>

namespace placement {

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Right() const { return x + width; }  // one past the last column
  int Bottom() const { return y + height; }
  bool Intersects(const Rect& other) const;
  bool Contains(const Rect& other) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The frame of a new window `width` x `height` beside `owner`, `gap` apart from it and from
// `others`. Preference: to the owner's right, else its left, else below it, else above it,
// each as near the owner's top (left) edge as the others allow. Where no place clears them
// all, the place on the screen that covers the least of them.
Rect PlaceBeside(const Rect& owner, int width, int height, std::span<const Rect> others,
                 const Rect& screen, int gap);

// The frame of a dialog `width` x `height` that opens over `owner`, the window it belongs to:
// its top-left corner at `origin` (the corner of the owner's client area, where a template at
// 0,0 puts it) where that is on the screen and `gap` clear of `others`; else the place nearest
// to `origin` that lies partly over the owner and clears them; else the nearest that clears
// them. Where no place clears them all, the place on the screen that covers the least of them.
Rect PlaceOver(const Rect& owner, Point origin, int width, int height, std::span<const Rect> others,
               const Rect& screen, int gap);

// The frame moved the least so that it lies on the screen; a frame larger than the screen
// keeps its top-left corner, and so its title bar, on it.
Rect MoveOntoScreen(const Rect& frame, const Rect& screen);

}  // namespace placement
