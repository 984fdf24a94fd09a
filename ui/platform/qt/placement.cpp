#include "ui/platform/qt/placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace placement {

bool Rect::Intersects(const Rect& o) const {
  return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
}

bool Rect::Contains(const Rect& o) const {
  return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
}

Rect MoveOntoScreen(const Rect& frame, const Rect& screen) {
  Rect r = frame;
  r.x = std::max(screen.x, std::min(r.x, screen.Right() - r.width));
  r.y = std::max(screen.y, std::min(r.y, screen.Bottom() - r.height));
  return r;
}

namespace {

std::int64_t Overlap(const Rect& a, const Rect& b) {
  const std::int64_t w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const std::int64_t h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Positions along one edge of the owner: aligned with the owner's near and far edges, with the
// screen's edges, and just past each other window, nearest to `preferred` first.
std::vector<int> Offsets(int preferred, int ownerFar, int screenNear, int screenFar, int size,
                         std::span<const Rect> others, bool vertical, int gap) {
  std::vector<int> offsets = {preferred, ownerFar - size, screenNear, screenFar - size};
  for (const Rect& o : others) {
    offsets.push_back((vertical ? o.Bottom() : o.Right()) + gap);
    offsets.push_back((vertical ? o.y : o.x) - gap - size);
  }
  std::stable_sort(offsets.begin(), offsets.end(), [preferred](int a, int b) {
    return std::abs(a - preferred) < std::abs(b - preferred);
  });
  return offsets;
}

// Of the places tried, each moved onto the screen, the first of those that hide the least.
Rect LeastCovered(std::span<const Rect> candidates, const Rect& screen,
                  const std::function<std::int64_t(const Rect&)>& covered) {
  Rect best = MoveOntoScreen(candidates.front(), screen);
  std::int64_t bestArea = covered(best);
  for (const Rect& r : candidates) {
    const Rect moved = MoveOntoScreen(r, screen);
    if (const std::int64_t area = covered(moved); area < bestArea) {
      best = moved;
      bestArea = area;
    }
  }
  return best;
}

}  // namespace

Rect PlaceBeside(const Rect& owner, int width, int height, std::span<const Rect> others,
                 const Rect& screen, int gap) {
  // Every place tried, in order of preference.
  std::vector<Rect> candidates;
  const std::vector<int> ys =
      Offsets(owner.y, owner.Bottom(), screen.y, screen.Bottom(), height, others, true, gap);
  const std::vector<int> xs =
      Offsets(owner.x, owner.Right(), screen.x, screen.Right(), width, others, false, gap);
  for (const int x : {owner.Right() + gap, owner.x - gap - width}) {
    for (const int y : ys) candidates.push_back({x, y, width, height});
  }
  for (const int y : {owner.Bottom() + gap, owner.y - gap - height}) {
    for (const int x : xs) candidates.push_back({x, y, width, height});
  }

  const auto covered = [&](const Rect& r) {
    std::int64_t area = Overlap(r, owner);
    for (const Rect& o : others) area += Overlap(r, o);
    return area;
  };
  for (const Rect& r : candidates) {
    if (screen.Contains(r) && covered(r) == 0) return r;
  }
  // No room: the place on the screen, of those tried, that hides the least.
  return LeastCovered(candidates, screen, covered);
}

namespace {

Rect Inflated(const Rect& r, int by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

std::int64_t DistanceSquared(const Rect& r, Point p) {
  const std::int64_t dx = r.x - p.x;
  const std::int64_t dy = r.y - p.y;
  return dx * dx + dy * dy;
}

}  // namespace

Rect PlaceOver(const Rect& owner, Point origin, int width, int height, std::span<const Rect> others,
               const Rect& screen, int gap) {
  std::vector<int> xs =
      Offsets(origin.x, owner.Right(), screen.x, screen.Right(), width, others, false, gap);
  std::vector<int> ys =
      Offsets(origin.y, owner.Bottom(), screen.y, screen.Bottom(), height, others, true, gap);
  xs.push_back(owner.x);
  ys.push_back(owner.y);
  std::vector<Rect> candidates;
  for (const int y : ys) {
    for (const int x : xs) candidates.push_back({x, y, width, height});
  }
  // Nearest to the origin first; the origin itself, where it serves, before all.
  std::stable_sort(candidates.begin(), candidates.end(), [origin](const Rect& a, const Rect& b) {
    return DistanceSquared(a, origin) < DistanceSquared(b, origin);
  });

  const auto clear = [&](const Rect& r) {
    return std::none_of(others.begin(), others.end(),
                        [&](const Rect& o) { return r.Intersects(Inflated(o, gap)); });
  };
  for (const bool overOwner : {true, false}) {
    for (const Rect& r : candidates) {
      if (screen.Contains(r) && clear(r) && (!overOwner || r.Intersects(owner))) return r;
    }
  }
  // No room: the place on the screen, of those tried, that hides the least of the others.
  return LeastCovered(candidates, screen, [others](const Rect& r) {
    std::int64_t area = 0;
    for (const Rect& o : others) area += Overlap(r, o);
    return area;
  });
}

}  // namespace placement
