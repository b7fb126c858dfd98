"""A 19 x 19 pixel canvas of palette keys with the few drawing operations the tile pictures use.

A pixel holds a one-letter palette key, or None for the transparent ground. Coordinates are
pixels; shapes given in continuous coordinates test the pixel centre (x + 0.5, y + 0.5).
"""

import math

SIZE = 19

# One letter per colour; the letter is also the pixel's character in the XPM files.
PALETTE = {
    'k': (0, 0, 0),          # outline, black
    'w': (255, 255, 255),    # white
    '1': (224, 224, 224),    # greys, light to dark
    '2': (176, 176, 176),
    '3': (128, 128, 128),
    '4': (88, 88, 88),
    '5': (48, 48, 48),
    'm': (200, 136, 74),     # wood, light to dark
    'n': (160, 96, 48),
    'N': (106, 58, 24),
    't': (232, 208, 140),    # sand
    'T': (196, 164, 96),
    'l': (120, 204, 80),     # greens, light to dark
    'e': (60, 156, 60),
    'E': (30, 100, 40),
    'y': (255, 224, 64),     # yellow and gold
    'Y': (208, 152, 32),
    'o': (255, 140, 30),     # orange
    'O': (208, 80, 16),
    'r': (216, 40, 40),      # red
    'R': (144, 24, 24),
    'P': (255, 144, 176),    # pink
    'p': (136, 64, 176),     # purple
    'q': (74, 32, 112),
    'c': (144, 200, 255),    # water and glass blues, light to dark
    'C': (80, 150, 235),
    'b': (40, 100, 210),
    'B': (24, 50, 140),
    's': (244, 200, 144),    # skin
    'S': (200, 144, 96),
    'u': (0, 0, 255),        # pure blue: the blue magic items only
    'U': (0, 0, 150),
    'v': (120, 120, 255),
}


class Tile:
    def __init__(self, w=SIZE, h=SIZE):
        self.w = w
        self.h = h
        self.p = [[None] * w for _ in range(h)]

    def copy(self):
        t = Tile(self.w, self.h)
        t.p = [row[:] for row in self.p]
        return t

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.p[y][x]
        return None

    def set(self, x, y, c):
        x = int(x)
        y = int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def fill(self, c):
        for y in range(self.h):
            for x in range(self.w):
                self.p[y][x] = c
        return self

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)
        return self

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)
        return self

    def line(self, x0, y0, x1, y1, c):
        """Bresenham line between pixel centres, both ends included."""
        dx = abs(x1 - x0)
        dy = -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy
        return self

    def polyline(self, pts, c):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], c)
        return self

    def where(self, test, c):
        for y in range(self.h):
            for x in range(self.w):
                if test(x + 0.5, y + 0.5):
                    self.p[y][x] = c
        return self

    def shade(self, test, c):
        """Recolours the drawn pixels whose centre passes test."""
        for y in range(self.h):
            for x in range(self.w):
                if self.p[y][x] is not None and test(x + 0.5, y + 0.5):
                    self.p[y][x] = c
        return self

    def disc(self, cx, cy, r, c):
        return self.where(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def ellipse(self, cx, cy, rx, ry, c):
        return self.where(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, c)

    def ring(self, cx, cy, r0, r1, c):
        return self.where(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, c)

    def poly(self, pts, c):
        def inside(x, y):
            n = len(pts)
            hit = False
            j = n - 1
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        return self.where(inside, c)

    def thick(self, x0, y0, x1, y1, w, c):
        """A stroke of width w along the segment (continuous coordinates)."""
        def near(x, y):
            vx, vy = x1 - x0, y1 - y0
            L = vx * vx + vy * vy
            t = 0.0 if L == 0 else max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / L))
            px, py = x0 + t * vx, y0 + t * vy
            return (x - px) ** 2 + (y - py) ** 2 <= (w / 2.0) ** 2
        return self.where(near, c)

    def grid(self, rows, ox=0, oy=0):
        """Overlays letter rows: '.' keeps the pixel, '_' makes it transparent."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == '.':
                    continue
                self.set(ox + i, oy + j, None if ch == '_' else ch)
        return self

    def paste(self, other, ox=0, oy=0):
        for y in range(other.h):
            for x in range(other.w):
                c = other.p[y][x]
                if c is not None:
                    self.set(ox + x, oy + y, c)
        return self

    def outline(self, c='k', diagonal=False):
        """Rings every drawn shape with c: each transparent pixel next to a drawn one."""
        nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            nb += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        out = []
        for y in range(self.h):
            for x in range(self.w):
                if self.p[y][x] is None and any(
                        self.get(x + dx, y + dy) is not None for dx, dy in nb):
                    out.append((x, y))
        for x, y in out:
            self.p[y][x] = c
        return self

    def recolor(self, mapping):
        for y in range(self.h):
            for x in range(self.w):
                c = self.p[y][x]
                if c in mapping:
                    self.p[y][x] = mapping[c]
        return self

    def only(self, test):
        """Makes transparent every pixel whose centre fails test (a clip)."""
        for y in range(self.h):
            for x in range(self.w):
                if not test(x + 0.5, y + 0.5):
                    self.p[y][x] = None
        return self

    def mirror(self):
        for row in self.p:
            row.reverse()
        return self

    def crop(self, x0, y0, w=SIZE, h=SIZE):
        t = Tile(w, h)
        for y in range(h):
            for x in range(w):
                t.p[y][x] = self.get(x0 + x, y0 + y)
        return t


def sphere(t, cx, cy, r, dark, mid, light, glint=None):
    """A ball lit from the upper left, in three bands and a glint."""
    t.disc(cx, cy, r, dark)
    t.disc(cx - 0.6, cy - 0.6, r - 0.9, mid)
    t.disc(cx - r * 0.38, cy - r * 0.38, r * 0.36, light)
    if glint:
        t.set(math.floor(cx - r * 0.45), math.floor(cy - r * 0.45), glint)
    return t


def layer():
    return Tile()
