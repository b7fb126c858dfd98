"""Ground and scenery pictures: pairs 3 and 4 of the tile sheet."""

from canvas import Tile, layer


def wrap(t, x, y, c):
    t.set(x % 19, y % 19, c)


# --- ground -----------------------------------------------------------------------------------

TUFTS = [(2, 2), (11, 1), (6, 7), (15, 6), (1, 12), (10, 11), (15, 15), (5, 16)]
SPECKS = [(8, 4), (3, 9), (13, 9), (8, 15), (17, 11), (0, 5), (12, 17), (17, 2)]


def grass():
    t = Tile().fill('e')
    for x, y in TUFTS:
        wrap(t, x, y, 'E')
        wrap(t, x + 2, y, 'E')
        wrap(t, x + 1, y + 1, 'E')
        wrap(t, x + 1, y - 1, 'l')
    for x, y in SPECKS:
        wrap(t, x, y, 'l')
    return t


def flowers():
    t = Tile().fill('e')
    for x, y in [(2, 2), (16, 9), (7, 16), (11, 9)]:
        wrap(t, x, y, 'E')
        wrap(t, x + 2, y, 'E')
        wrap(t, x + 1, y + 1, 'E')
    for x, y, petal in [(4, 4, 'r'), (13, 3, 'w'), (9, 10, 'y'), (3, 13, 'w'), (15, 14, 'r'),
                        (16, 8, 'P')]:
        centre = 'O' if petal == 'y' else 'y'
        wrap(t, x, y, centre)
        for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
            wrap(t, x + dx, y + dy, petal)
        wrap(t, x + 1, y + 2, 'E')
    return t


def sand():
    t = Tile().fill('t')
    for x, y in [(1, 1), (7, 2), (14, 1), (4, 6), (11, 5), (17, 7), (2, 11), (8, 9), (13, 11),
                 (6, 14), (16, 14), (10, 16), (1, 17), (15, 3), (9, 13)]:
        wrap(t, x, y, 'T')
    for x, y in [(5, 3), (12, 8), (3, 15), (17, 17), (8, 18)]:
        wrap(t, x, y, 'm')
    for x, y in [(10, 2), (15, 10), (5, 10), (12, 15)]:
        wrap(t, x, y, 'w')
    return t


WAVES = [(2, 3), (11, 2), (6, 8), (14, 9), (1, 14), (9, 14), (16, 17)]


def water(base, crest, foam):
    t = Tile().fill(base)
    for x, y in WAVES:
        wrap(t, x, y + 1, crest)
        wrap(t, x + 1, y, crest)
        wrap(t, x + 2, y, crest)
        wrap(t, x + 3, y + 1, crest)
        wrap(t, x + 1, y - 1, foam)
    return t


def shallow_water():
    return water('C', 'c', 'w')


def deep_water():
    t = water('B', 'b', 'C')
    return t


def crate_in_water():
    t = water('C', 'c', 'w')
    t.rect(1, 15, 17, 17, 'c')
    t.rect(3, 3, 15, 15, None)
    c = layer()
    c.rect(4, 3, 14, 14, 'm')
    c.frame(4, 3, 14, 14, 'n')
    c.rect(5, 4, 13, 4, 'm')
    c.line(5, 13, 13, 5, 'n')
    c.line(5, 12, 12, 5, 'N')
    c.rect(4, 14, 14, 14, 'N')
    c.rect(14, 3, 14, 14, 'N')
    c.outline()
    t.rect(3, 2, 15, 15, 'C')
    t.paste(c)
    t.rect(2, 16, 16, 16, 'w')
    t.set(2, 16, 'c')
    t.set(16, 16, 'c')
    t.rect(4, 17, 14, 17, 'C')
    return t


def plank_bridge():
    t = water('C', 'c', 'w')
    t.rect(2, 0, 16, 18, 'k')
    for y0 in (0, 4, 8, 12, 16):
        h = 3 if y0 < 16 else 2
        t.rect(3, y0, 15, y0 + h - 1, 'm')
        t.rect(3, y0 + h - 1, 15, y0 + h - 1, 'n')
        t.set(4, y0, 'N')
        t.set(14, y0, 'N')
    for y0 in (3, 7, 11, 15, 18):
        t.rect(3, y0, 15, y0, 'N')
    return t


def cracked_earth():
    t = Tile().fill('m')
    cracks = [
        [(0, 5), (4, 6), (7, 4), (9, 8), (13, 7), (18, 9)],
        [(9, 8), (8, 12), (11, 15), (10, 18)],
        [(4, 6), (3, 10), (0, 12)],
        [(13, 7), (14, 3), (16, 0)],
        [(11, 15), (15, 13), (18, 15)],
        [(3, 10), (5, 15), (4, 18)],
    ]
    for c in cracks:
        shadow = [(x + 1, y) for x, y in c]
        t.polyline(shadow, 'n')
    for c in cracks:
        t.polyline(c, 'N')
    for x, y in [(2, 2), (11, 2), (16, 5), (6, 9), (14, 11), (2, 15), (8, 16), (16, 17)]:
        t.set(x, y, 'T')
    return t


def lava():
    t = Tile().fill('o')
    veins = [
        [(0, 3), (5, 5), (9, 3), (14, 5), (18, 3)],
        [(0, 12), (4, 10), (8, 12), (12, 10), (16, 13), (18, 12)],
        [(5, 5), (6, 9), (4, 10)],
        [(14, 5), (13, 9), (12, 10)],
        [(8, 12), (9, 16), (7, 18)],
        [(16, 13), (15, 17)],
    ]
    for v in veins:
        t.polyline([(x, y + 1) for x, y in v], 'R')
        t.polyline(v, 'r')
    for x, y, r in [(3, 7.5, 1.6), (10.5, 7.5, 2.0), (16.5, 8.5, 1.4), (4.5, 15.5, 1.8),
                    (12.5, 15.5, 1.5), (8, 0.5, 1.2)]:
        t.disc(x, y, r, 'y')
    for x, y in [(10, 7), (3, 7), (4, 15)]:
        t.set(x, y, 'w')
    return t


def bricks(light, mid, dark, mortar):
    t = Tile().fill(mortar)
    for row, y0 in enumerate((1, 6, 11, 16)):
        h = 4 if y0 < 16 else 3
        cuts = (0, 9) if row % 2 == 0 else (4, 14)
        edges = sorted(set(cuts))
        spans = []
        if row % 2 == 0:
            spans = [(1, 8), (10, 18)]
        else:
            spans = [(0, 3), (5, 13), (15, 18)]
        for x0, x1 in spans:
            t.rect(x0, y0, x1, y0 + h - 1, mid)
            t.rect(x0, y0, x1, y0, light)
            t.rect(x0, y0 + h - 1, x1, y0 + h - 1, dark)
        del edges
    return t


def grey_bricks():
    return bricks('1', '2', '3', '4')


def brown_bricks():
    return bricks('m', 'n', 'N', '5')


def wall_window():
    t = grey_bricks()
    t.rect(4, 2, 14, 15, 'k')
    t.rect(5, 3, 13, 14, 'n')
    t.rect(6, 4, 12, 13, 'c')
    t.rect(9, 4, 9, 13, 'n')
    t.rect(6, 8, 12, 8, 'n')
    t.rect(6, 4, 8, 4, 'w'); t.set(6, 5, 'w'); t.set(6, 6, 'w')
    t.rect(10, 4, 12, 4, 'w'); t.set(10, 5, 'w')
    t.rect(8, 13, 8, 13, 'C'); t.rect(12, 12, 12, 13, 'C'); t.rect(11, 13, 11, 13, 'C')
    t.rect(7, 7, 8, 7, 'C'); t.rect(12, 7, 12, 7, 'C')
    t.rect(3, 15, 15, 16, 'k')
    t.rect(4, 15, 14, 15, '1')
    return t


def wall_double_door():
    t = grey_bricks()
    t.rect(3, 5, 15, 18, 'k')
    t.disc(9.5, 8.5, 6.6, 'k')
    d = layer()
    d.rect(4, 8, 14, 18, 'n')
    d.disc(9.5, 8.5, 5.5, 'n')
    d.only(lambda x, y: 4 <= x <= 15 and y >= 2.5)
    for x in (6, 12):
        d.rect(x, 3, x, 18, 'N')
    d.rect(9, 2, 9, 18, 'k')
    d.rect(4, 9, 14, 9, 'N')
    d.rect(4, 15, 14, 15, 'N')
    d.set(8, 12, 'y'); d.set(10, 12, 'y')
    d.set(8, 13, 'Y'); d.set(10, 13, 'Y')
    t.paste(d)
    return t


# --- scenery ----------------------------------------------------------------------------------

def tree():
    t = layer()
    t.rect(8, 12, 10, 17, 'n')
    t.rect(10, 12, 10, 17, 'N')
    t.set(7, 17, 'n'); t.set(11, 17, 'N')
    t.disc(9.5, 7.5, 7.0, 'E')
    t.disc(9.0, 7.0, 6.1, 'e')
    t.disc(7.0, 5.0, 2.6, 'l')
    t.set(12, 10, 'E'); t.set(13, 8, 'E'); t.set(5, 9, 'E'); t.set(11, 4, 'l')
    t.outline()
    return t


def pine(cx, top, bottom, half):
    p = layer()
    p.rect(int(cx) - 1, bottom, int(cx), bottom + 2, 'N')
    tiers = 3
    span = bottom - top
    for i in range(tiers):
        y0 = top + span * i / (tiers + 0.5)
        y1 = top + span * (i + 1.5) / (tiers + 0.5)
        w = half * (0.55 + 0.45 * (i + 1) / tiers)
        p.poly([(cx, y0), (cx + w, y1), (cx - w, y1)], 'E')
        p.poly([(cx, y0), (cx, y1), (cx - w + 0.6, y1 - 0.3)], 'e')
    p.outline()
    return p


def forest():
    t = layer()
    t.paste(pine(4.5, 1, 10, 4.5))
    t.paste(pine(14.5, 0.5, 9, 4.5))
    t.paste(pine(9.5, 5, 15, 5.0))
    return t


def mountain(apex, left, right, base, lit, rock, snow_to):
    m = layer()
    m.poly([apex, (left, base), (right, base)], rock)
    m.poly([apex, (left, base), (apex[0] - 0.5, base)], lit)
    ax, ay = apex

    def snowy(x, y):
        jag = 1.0 if int(x) % 3 == 0 else 0.0
        return y < snow_to + jag
    s = m.copy()
    for y in range(19):
        for x in range(19):
            if m.p[y][x] is not None and snowy(x + 0.5, y + 0.5):
                s.p[y][x] = 'w' if x + 0.5 < ax + 0.5 else '1'
    s.outline()
    return s


def mountains():
    t = layer()
    t.paste(mountain((12.5, 1.5), 4, 20.5, 17.5, '3', '4', 6))
    t.paste(mountain((6.0, 4.5), -2.5, 14.5, 18.5, '2', '3', 8))
    return t


def cave_mouth():
    t = layer()
    t.ellipse(9.5, 18.5, 9.6, 15.5, '3')
    t.ellipse(8.0, 17.5, 7.0, 12.5, '2')
    t.ellipse(12.5, 18.5, 6.0, 12.0, '3')
    t.only(lambda x, y: y < 18.5)
    for x, y in [(4, 8), (5, 8), (13, 6), (14, 6), (15, 11), (2, 14), (3, 14), (16, 15)]:
        t.set(x, y, '4')
    t.set(8, 5, '1'); t.set(9, 5, '1'); t.set(4, 11, '1')
    t.outline()
    t.rect(5, 12, 14, 18, 'k')
    t.disc(9.5, 12.0, 4.6, 'k')
    t.disc(9.5, 12.5, 3.5, '5')
    t.rect(6, 12, 13, 18, '5')
    t.rect(7, 14, 12, 18, 'k')
    t.disc(9.5, 14.0, 2.6, 'k')
    return t


def tombstone(moss):
    t = layer()
    t.ellipse(9.5, 16.5, 8.5, 2.4, 'n')
    t.ellipse(9.5, 16.0, 7.0, 1.6, 'N' if not moss else 'E')
    s = layer()
    s.rect(5, 7, 13, 16, '2')
    s.disc(9.5, 7.5, 4.5, '2')
    s.only(lambda x, y: y < 16.8)
    s.rect(5, 6, 5, 16, '1')
    s.set(6, 4, '1'); s.set(6, 5, '1')
    s.rect(13, 6, 13, 16, '3')
    s.set(12, 4, '3'); s.set(13, 5, '3')
    s.rect(9, 5, 9, 12, '4')
    s.rect(7, 7, 11, 7, '4')
    s.rect(7, 14, 11, 14, '3')
    if moss:
        for x, y in [(6, 3), (7, 3), (8, 3), (6, 4), (7, 4), (5, 6), (5, 7), (6, 6), (12, 9),
                     (13, 8), (13, 9), (13, 10), (12, 10), (5, 12), (5, 13), (6, 13), (5, 14),
                     (6, 15), (7, 15), (10, 15), (11, 15), (12, 15), (12, 14), (13, 14),
                     (13, 15), (10, 2), (9, 3)]:
            s.set(x, y, 'e')
        for x, y in [(7, 3), (5, 13), (13, 9), (11, 15)]:
            s.set(x, y, 'l')
        s.set(10, 10, '1'); s.set(10, 11, '3'); s.set(11, 11, '3')
    s.outline()
    t.paste(s)
    if moss:
        for x in (3, 6, 13, 16):
            t.set(x, 16, 'e'); t.set(x - 1, 15, 'e'); t.set(x + 1, 15, 'e')
            t.set(x, 15, 'E')
    return t


def grave():
    return tombstone(False)


def mossy_grave():
    return tombstone(True)


def signpost():
    t = layer()
    p = layer()
    p.rect(8, 4, 10, 17, 'n')
    p.rect(10, 4, 10, 17, 'N')
    p.outline()
    t.paste(p)
    a = layer()
    a.poly([(2, 2), (14, 2), (17.5, 5.5), (14, 9), (2, 9)], 'm')
    a.rect(2, 8, 14, 8, 'n')
    a.set(15, 8, 'n'); a.set(16, 7, 'n')
    a.rect(4, 4, 12, 4, 'N'); a.rect(4, 6, 10, 6, 'N')
    a.outline()
    t.paste(a)
    b = layer()
    b.poly([(16, 10), (5, 10), (1.5, 12.5), (5, 15), (16, 15)], 'm')
    b.rect(4, 14, 15, 14, 'n')
    b.rect(6, 12, 14, 12, 'N')
    b.outline()
    t.paste(b)
    t.rect(7, 18, 11, 18, 'k')
    return t


def log_house():
    t = layer()
    w = layer()
    w.rect(2, 8, 16, 17, 'n')
    for y in range(8, 18, 2):
        w.rect(2, y, 16, y, 'm')
    for y in range(9, 18, 2):
        w.set(1, y, 'm')
        w.set(17, y, 'm')
    w.rect(2, 9, 2, 17, 'N')
    w.rect(16, 9, 16, 17, 'N')
    w.outline()
    t.paste(w)
    t.rect(8, 11, 11, 17, 'k')
    t.rect(9, 12, 10, 17, 'N')
    t.set(10, 14, 'y')
    t.rect(3, 10, 7, 14, 'k')
    t.rect(4, 11, 6, 13, 'y')
    t.set(5, 11, 'k'); t.set(5, 12, 'k'); t.set(5, 13, 'k')
    t.rect(13, 4, 14, 7, 'k')
    t.rect(13, 1, 15, 7, 'k')
    t.rect(14, 2, 14, 6, '3')
    r = layer()
    r.poly([(9.5, 1.0), (19.0, 8.5), (0.0, 8.5)], 'R')
    r.poly([(9.5, 1.0), (9.5, 8.5), (0.0, 8.5)], 'r')
    for x, y in [(6, 5), (4, 7), (8, 7), (12, 6), (14, 7)]:
        r.set(x, y, 'R' if x < 9.5 else 'r')
    r.outline()
    t.paste(r)
    return t


def shop():
    t = layer()
    b = layer()
    b.rect(2, 7, 16, 17, 't')
    b.rect(2, 1, 16, 5, 'B')
    b.rect(3, 2, 15, 4, 'b')
    b.outline()
    t.paste(b)
    # the sign's coin
    t.disc(9.5, 3.5, 2.0, 'y')
    t.set(9, 3, 'Y'); t.set(10, 3, 'Y'); t.set(9, 4, 'Y')
    t.rect(1, 6, 17, 6, 'k')
    a = layer()
    for x in range(1, 18):
        col = 'r' if (x // 2) % 2 == 0 else 'w'
        a.rect(x, 7, x, 8, col)
        if col == 'r':
            a.set(x, 9, 'r')
    t.paste(a)
    t.rect(1, 7, 1, 9, 'k'); t.rect(17, 7, 17, 9, 'k')
    for x in range(1, 18):
        if a.get(x, 9) is None:
            t.set(x, 9, 'k')
        else:
            t.set(x, 10, 'k')
    t.rect(11, 11, 15, 17, 'k')
    t.rect(12, 12, 14, 17, 'n')
    t.set(12, 15, 'y')
    t.rect(3, 11, 9, 15, 'k')
    t.rect(4, 12, 8, 14, 'c')
    t.set(5, 14, 'r'); t.set(6, 13, 'y'); t.set(6, 14, 'y'); t.set(7, 14, 'e')
    t.rect(2, 17, 16, 17, 'T')
    t.rect(1, 18, 17, 18, 'k')
    t.rect(11, 17, 15, 17, 'k')
    t.rect(12, 17, 14, 17, 'n')
    return t


def dark_building():
    t = layer()
    b = layer()
    b.rect(3, 8, 15, 17, '5')
    for y in (10, 13, 16):
        for x in range(3, 16):
            if (x + y) % 4 == 0:
                b.set(x, y, '4')
    b.rect(3, 8, 3, 17, '4')
    b.outline()
    t.paste(b)
    r = layer()
    r.poly([(9.5, 0.0), (17.5, 8.5), (1.5, 8.5)], 'q')
    r.poly([(9.5, 0.0), (9.5, 8.5), (1.5, 8.5)], 'p')
    r.outline()
    t.paste(r)
    t.rect(2, 8, 16, 8, 'k')
    t.rect(7, 12, 11, 17, 'k')
    t.disc(9.5, 12.0, 2.4, 'k')
    t.rect(4, 10, 5, 12, 'k')
    t.rect(13, 10, 14, 12, 'O')
    t.set(13, 10, 'k')
    t.rect(8, 5, 10, 6, 'k')
    t.set(9, 5, 'y')
    t.rect(2, 18, 16, 18, 'k')
    return t


def little_house(x0, y0, w, roof, roof_dark, wall):
    h = layer()
    h.rect(x0 + 1, y0 + 4, x0 + w - 2, y0 + 7, wall)
    cx = x0 + w / 2.0
    h.poly([(cx, y0), (x0 + w + 0.5, y0 + 4.5), (x0 - 0.5, y0 + 4.5)], roof_dark)
    h.poly([(cx, y0), (cx, y0 + 4.5), (x0 - 0.5, y0 + 4.5)], roof)
    h.outline()
    h.set(int(cx), y0 + 6, 'k')
    h.set(int(cx), y0 + 7, 'k')
    return h


def town():
    t = layer()
    t.paste(little_house(0, 1, 9, 'r', 'R', 't'))
    t.paste(little_house(10, 0, 9, 'C', 'b', '1'))
    t.paste(little_house(4, 8, 11, 'o', 'O', 't'))
    t.rect(6, 17, 13, 17, 'T')
    t.rect(6, 18, 13, 18, 'k')
    t.set(6, 13, 'c'); t.set(13, 13, 'c')
    return t


def shrine():
    t = layer()
    t.rect(1, 2, 17, 3, 'r')
    t.set(0, 1, 'r'); t.set(1, 1, 'r'); t.set(18, 1, 'r'); t.set(17, 1, 'r')
    t.rect(2, 1, 16, 1, 'k')
    t.rect(2, 7, 16, 7, 'r')
    t.rect(4, 4, 5, 16, 'r')
    t.rect(13, 4, 14, 16, 'r')
    t.rect(9, 4, 9, 6, 'r')
    t.rect(4, 16, 5, 17, 'k')
    t.rect(13, 16, 14, 17, 'k')
    t.outline()
    t.rect(1, 1, 17, 1, 'k')
    t.rect(0, 0, 1, 0, 'k'); t.rect(17, 0, 18, 0, 'k')
    t.rect(5, 4, 5, 15, 'R')
    t.rect(14, 4, 14, 15, 'R')
    t.rect(2, 3, 16, 3, 'R')
    return t


def ship():
    t = layer()
    s = layer()
    s.rect(9, 1, 9, 12, 'N')
    s.poly([(10.5, 1.5), (16.5, 10.5), (10.5, 10.5)], 'w')
    s.poly([(8.5, 2.5), (8.5, 10.5), (2.5, 10.5)], '1')
    s.outline()
    t.paste(s)
    t.rect(10, 0, 12, 1, 'r')
    t.rect(9, 0, 9, 1, 'N')
    t.set(13, 0, 'k'); t.set(13, 1, 'k'); t.rect(10, 2, 12, 2, 'k')
    h = layer()
    h.poly([(0.5, 11.0), (18.5, 11.0), (15.5, 16.5), (3.5, 16.5)], 'n')
    h.rect(2, 11, 17, 11, 'm')
    h.rect(4, 15, 15, 16, 'N')
    h.set(6, 13, 'k'); h.set(9, 13, 'k'); h.set(12, 13, 'k')
    h.outline()
    t.paste(h)
    for x in range(0, 19):
        if t.get(x, 18) is None:
            t.set(x, 18, 'C' if x % 4 != 0 else 'c')
    t.rect(1, 17, 2, 17, 'C'); t.rect(16, 17, 17, 17, 'C')
    return t


GROUND = [grass, flowers, sand, shallow_water, deep_water, crate_in_water, plank_bridge,
          cracked_earth, lava, grey_bricks, brown_bricks, wall_window, wall_double_door]
SCENERY = [tree, forest, mountains, cave_mouth, grave, mossy_grave, signpost, log_house, shop,
           dark_building, town, shrine, ship]
