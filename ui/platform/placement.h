#pragma once
// Where a window opens: beside its owner, inside the screen's available area, clear of the
// owner and of the owner's other windows where the screen has room. Pure geometry on frame
// rectangles (title bar and border included), in the screen's coordinates.

#include <span>

namespace placement {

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

// The frame moved the least so that it lies on the screen; a frame larger than the screen
// keeps its top-left corner, and so its title bar, on it.
Rect MoveOntoScreen(const Rect& frame, const Rect& screen);

}  // namespace placement
