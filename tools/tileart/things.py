"""Items and furniture: pairs 7 and 8 of the tile sheet."""

import math

from canvas import layer, sphere


# --- items ------------------------------------------------------------------------------------

def treasure_chest():
    t = layer()
    t.rect(2, 4, 16, 16, 'n')
    t.rect(2, 4, 16, 8, 'm')
    t.rect(2, 4, 16, 4, 'y')
    t.rect(2, 8, 16, 8, 'N')
    t.rect(2, 12, 16, 12, 'N')
    t.rect(2, 16, 16, 16, 'N')
    for x in (4, 14):
        t.rect(x, 4, x, 16, 'Y')
        t.set(x, 4, 'y')
    t.outline()
    t.rect(1, 8, 17, 8, 'k')
    t.rect(8, 7, 10, 11, 'k')
    t.set(8, 7, 'y'); t.set(9, 7, 'y'); t.set(10, 7, 'y')
    t.rect(8, 8, 10, 10, 'y')
    t.set(9, 9, 'k')
    t.set(9, 10, 'Y')
    return t


def round_chest():
    t = layer()
    t.rect(2, 9, 16, 16, 'R')
    t.ellipse(9.5, 9.5, 7.5, 6.6, 'r')
    t.only(lambda x, y: y < 16.8)
    t.rect(2, 10, 16, 16, 'R')
    t.shade(lambda x, y: x < 6.0 and y < 7.0 and x + y > 8.5, 'P')
    t.rect(2, 9, 16, 9, 'y')
    t.rect(2, 16, 16, 16, 'Y')
    for x in (5, 13):
        t.rect(x, 4, x + 1, 16, 'Y')
        t.rect(x, 4, x, 16, 'y')
    t.outline()
    t.rect(8, 8, 10, 12, 'k')
    t.rect(9, 9, 9, 11, 'y')
    t.set(8, 9, 'y'); t.set(10, 9, 'y')
    t.set(9, 10, 'k')
    return t


def sword():
    t = layer()
    for x in range(6, 18):
        y = 18 - x
        t.set(x, y, '1')
        t.set(x, y + 1, '2')
        t.set(x - 1, y + 1, '1' if x > 6 else '2')
    t.set(17, 1, '1'); t.set(17, 2, None); t.set(16, 2, '2')
    t.set(16, 3, '2')
    for i in range(-3, 4):
        t.set(6 + i, 12 + i, 'Y')
        t.set(5 + i, 12 + i, 'y')
    for x in range(2, 5):
        y = 17 - x
        t.set(x, y, 'N')
        t.set(x, y + 1, 'n')
    t.rect(1, 16, 2, 17, 'y')
    t.set(2, 17, 'Y')
    t.outline()
    return t


def potion():
    t = layer()
    t.disc(9.5, 12.0, 6.0, 'c')
    t.rect(7, 3, 11, 7, 'c')
    t.only(lambda x, y: y > 1)
    t.where(lambda x, y: (x - 9.5) ** 2 + (y - 12) ** 2 <= 30 and y > 10.0, 'r')
    t.where(lambda x, y: (x - 9.5) ** 2 + (y - 12) ** 2 <= 30 and y > 14.5 and x > 10, 'R')
    t.rect(6, 10, 13, 10, 'P')
    t.rect(5, 11, 5, 14, 'P')
    t.rect(8, 1, 10, 2, 'n')
    t.rect(10, 1, 10, 2, 'N')
    t.rect(6, 3, 12, 3, 'C')
    t.set(6, 12, 'w'); t.set(6, 13, 'w'); t.set(8, 5, 'w'); t.set(8, 6, 'w')
    t.set(12, 8, 'C'); t.set(13, 9, 'C')
    t.outline()
    return t


def key():
    t = layer()
    t.disc(5.0, 9.5, 4.4, 'Y')
    t.disc(4.5, 9.0, 3.7, 'y')
    t.rect(8, 8, 17, 10, 'Y')
    t.rect(8, 8, 17, 8, 'y')
    t.rect(13, 11, 14, 13, 'Y')
    t.rect(16, 11, 17, 14, 'Y')
    t.rect(16, 11, 16, 14, 'y')
    t.outline()
    t.disc(5.0, 9.5, 1.8, None)
    t.ring(5.0, 9.5, 1.7, 2.5, 'k')
    t.disc(5.0, 9.5, 1.6, None)
    t.set(17, 9, 'k')
    t.rect(8, 11, 12, 11, 'k')
    t.set(15, 11, 'k')
    return t


def barrel():
    t = layer()
    t.ellipse(9.5, 9.5, 6.6, 9.2, 'n')
    t.only(lambda x, y: 1.5 < y < 17.5)
    t.ellipse(8.0, 9.5, 2.0, 8.0, 'm')
    t.only(lambda x, y: 1.5 < y < 17.5)
    t.where(lambda x, y: x > 13.0 and abs(y - 9.5) < 8.5, 'N')
    t.only(lambda x, y: ((x - 9.5) / 6.6) ** 2 + ((y - 9.5) / 9.2) ** 2 <= 1 and 1.5 < y < 17.5)
    for y in (4, 5, 13, 14):
        for x in range(19):
            if t.get(x, y) is not None:
                t.set(x, y, '4' if y in (5, 14) else '3')
    for x in (6, 11):
        for y in list(range(2, 4)) + list(range(6, 13)) + list(range(15, 17)):
            if t.get(x, y) is not None:
                t.set(x, y, 'N')
    t.outline()
    return t


def orb(dark, mid, light):
    def make():
        t = layer()
        sphere(t, 9.5, 9.5, 7.7, dark, mid, light, 'w')
        t.set(5, 5, 'w'); t.set(6, 5, 'w'); t.set(5, 6, 'w')
        t.outline()
        return t
    return make


def hexagram(colour):
    def make():
        t = layer()
        cx = cy = 9.0
        # the circle, by the midpoint rule
        x, y, err = 9, 0, 0
        while x >= y:
            for px, py in [(x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x),
                           (x, -y)]:
                t.set(cx + px, cy + py, colour)
            y += 1
            err += 1 + 2 * y
            if 2 * (err - x) + 1 > 0:
                x -= 1
                err += 1 - 2 * x
        for tri in (((9, 2), (3, 12), (15, 12)), ((9, 16), (3, 6), (15, 6))):
            t.polyline(list(tri) + [tri[0]], colour)
        return t
    return make


def crystal(dark, mid, light):
    def make():
        t = layer()
        t.poly([(9.5, 0.5), (15.0, 5.5), (15.0, 13.5), (9.5, 18.5), (4.0, 13.5), (4.0, 5.5)],
               mid)
        t.poly([(9.5, 0.5), (9.5, 18.5), (4.0, 13.5), (4.0, 5.5)], light)
        t.poly([(9.5, 0.5), (15.0, 5.5), (15.0, 13.5), (12.5, 16)], dark)
        t.poly([(7.0, 5.5), (12.0, 5.5), (12.0, 13.5), (9.5, 15.5), (7.0, 13.5)], mid)
        t.rect(7, 6, 7, 12, light)
        t.set(6, 5, 'w'); t.set(5, 6, 'w'); t.set(5, 7, 'w'); t.set(8, 7, 'w')
        t.outline()
        return t
    return make


def glass_capsule():
    t = layer()
    g = layer()
    g.rect(5, 6, 13, 14, 'c')
    g.disc(9.5, 6.5, 4.5, 'c')
    g.shade(lambda x, y: x > 11.5, 'C')
    g.shade(lambda x, y: y > 9.5, 'l')
    g.shade(lambda x, y: y > 9.5 and x > 11.5, 'e')
    g.rect(5, 10, 13, 10, 'w')
    g.rect(6, 4, 6, 13, 'w')
    g.set(7, 3, 'w')
    g.set(9, 12, 'w'); g.set(10, 8, 'w'); g.set(8, 13, 'w'); g.set(11, 11, 'w')
    g.outline()
    t.paste(g)
    c = layer()
    c.rect(3, 15, 15, 17, '3')
    c.rect(3, 15, 15, 15, '2')
    c.rect(3, 17, 15, 17, '4')
    c.set(5, 16, 'r'); c.set(7, 16, 'l')
    c.outline()
    t.paste(c)
    return t


ITEMS = [treasure_chest, round_chest, sword, potion, key, barrel,
         orb('U', 'u', 'v'), hexagram('u'), crystal('U', 'u', 'v'),
         orb('O', 'o', 'y'), hexagram('r'), crystal('O', 'o', 'y'), glass_capsule]
ITEMS[6].__name__ = 'blue_orb'
ITEMS[7].__name__ = 'blue_hexagram'
ITEMS[8].__name__ = 'blue_crystal'
ITEMS[9].__name__ = 'orange_orb'
ITEMS[10].__name__ = 'red_hexagram'
ITEMS[11].__name__ = 'orange_crystal'


# --- furniture --------------------------------------------------------------------------------

def bed():
    t = layer()
    t.rect(3, 1, 15, 17, 'n')
    t.rect(3, 1, 15, 2, 'N')
    t.rect(4, 3, 14, 16, 'w')
    t.rect(5, 3, 13, 6, 'w')
    t.rect(5, 6, 13, 6, '2')
    t.rect(13, 3, 13, 6, '1')
    t.rect(4, 8, 14, 16, 'b')
    t.rect(4, 8, 14, 9, 'w')
    t.rect(4, 9, 14, 9, '1')
    t.rect(4, 10, 4, 16, 'C')
    t.rect(14, 10, 14, 16, 'B')
    for y in (12, 15):
        t.rect(5, y, 13, y, 'C')
    t.rect(3, 17, 15, 17, 'N')
    t.outline()
    return t


def table():
    t = layer()
    t.rect(1, 6, 17, 11, 'm')
    t.rect(1, 12, 17, 13, 'n')
    t.rect(2, 14, 3, 17, 'N')
    t.rect(15, 14, 16, 17, 'N')
    t.outline()
    t.rect(1, 12, 17, 12, 'N')
    t.rect(4, 8, 8, 8, 'n')
    t.rect(10, 10, 14, 10, 'n')
    t.set(13, 7, 'n')
    return t


def chair():
    t = layer()
    t.rect(4, 1, 6, 11, 'n')
    t.rect(4, 1, 4, 11, 'm')
    t.rect(4, 9, 14, 11, 'n')
    t.rect(5, 9, 14, 9, 'm')
    t.rect(7, 8, 14, 8, 'r')
    t.rect(4, 12, 5, 17, 'N')
    t.rect(13, 12, 14, 17, 'N')
    t.rect(5, 14, 13, 14, 'N')
    t.outline()
    t.rect(5, 3, 5, 7, 'N')
    return t


def chair_other_way():
    return chair().mirror()


def wardrobe():
    t = layer()
    t.rect(3, 2, 15, 17, 'n')
    t.rect(2, 1, 16, 2, 'N')
    t.rect(3, 16, 15, 16, 'N')
    t.outline()
    for x0 in (4, 10):
        t.rect(x0, 4, x0 + 4, 15, 'k')
        t.rect(x0 + 1, 5, x0 + 3, 14, 'm')
        t.rect(x0 + 3, 5, x0 + 3, 14, 'n')
    t.set(8, 10, 'y'); t.set(10, 10, 'y')
    t.set(9, 4, 'k')
    t.rect(3, 3, 15, 3, 'm')
    t.rect(3, 18, 4, 18, 'k'); t.rect(14, 18, 15, 18, 'k')
    return t


def bookshelf():
    t = layer()
    t.rect(1, 1, 17, 17, 'N')
    t.outline()
    books = 'rBeYpBrYeRbp'
    for r, y0 in enumerate((2, 7, 12)):
        t.rect(2, y0, 16, y0 + 3, '5')
        x = 2
        i = r * 3
        while x <= 16:
            w = 2 if (x + r) % 3 else 1
            c = books[i % len(books)]
            top = y0 + (1 if (i * 7 + r) % 3 == 0 else 0)
            t.rect(x, top, min(16, x + w - 1), y0 + 3, c)
            t.set(x, top, 'w' if c in 'Bbpq' else 'y')
            x += w + (1 if i % 4 == 3 else 0)
            i += 1
        t.rect(2, y0 + 4, 16, y0 + 4, 'n')
    return t


def fence():
    t = layer()
    for y0 in (6, 12):
        t.rect(0, y0, 18, y0 + 1, 'n')
        t.rect(0, y0, 18, y0, 'm')
    t.outline()
    p = layer()
    for x0 in (2, 8, 14):
        p.rect(x0, 4, x0 + 2, 17, 'm')
        p.rect(x0 + 2, 4, x0 + 2, 17, 'n')
        p.set(x0 + 1, 3, 'm')
    p.outline()
    t.paste(p)
    return t


def portrait():
    t = layer()
    t.rect(2, 1, 16, 17, 'Y')
    t.rect(2, 1, 16, 1, 'y')
    t.rect(2, 1, 2, 17, 'y')
    t.outline()
    t.rect(4, 3, 14, 15, 'k')
    t.rect(5, 4, 13, 14, 'E')
    t.ellipse(9.5, 16.5, 5.0, 4.5, 'p')
    t.rect(8, 11, 10, 12, 's')
    t.disc(9.5, 8.5, 2.8, 's')
    t.rect(7, 5, 12, 6, 'N')
    t.set(7, 7, 'N'); t.set(12, 7, 'N'); t.set(12, 8, 'N')
    t.set(8, 8, 'k'); t.set(11, 8, 'k')
    t.set(9, 10, 'S'); t.set(10, 10, 'S')
    t.rect(8, 13, 10, 13, 'w')
    t.only(lambda x, y: y < 18)
    t.rect(4, 15, 14, 15, 'k')
    t.rect(14, 3, 14, 15, 'k')
    t.set(16, 17, 'O'); t.set(15, 17, 'O')
    t.rect(16, 2, 16, 17, 'O')
    t.rect(3, 17, 16, 17, 'O')
    return t


def mirror():
    t = layer()
    t.ellipse(9.5, 9.5, 7.0, 9.0, 'Y')
    t.ellipse(9.0, 9.0, 6.4, 8.4, 'y')
    t.ellipse(9.5, 9.5, 5.4, 7.4, 'O')
    t.ellipse(9.5, 9.5, 4.6, 6.6, 'c')
    t.where(lambda x, y: ((x - 9.5) / 4.6) ** 2 + ((y - 9.5) / 6.6) ** 2 <= 1
            and x + y > 22.5, 'C')
    for i in range(4):
        t.set(7 + i, 7 - i, 'w')
        t.set(7 + i, 10 - i, 'w')
    t.set(9, 11, 'w')
    t.outline()
    return t


def fountain():
    t = layer()
    b = layer()
    b.ellipse(9.5, 13.5, 8.6, 3.6, '2')
    b.rect(1, 13, 17, 16, '3')
    b.rect(1, 13, 1, 16, '2')
    b.ellipse(9.5, 16.0, 8.0, 1.6, '3')
    b.ellipse(9.5, 12.8, 7.0, 2.2, 'C')
    b.ellipse(9.0, 12.4, 5.6, 1.3, 'c')
    b.rect(8, 6, 11, 12, '2')
    b.rect(8, 6, 8, 12, '1')
    b.rect(11, 6, 11, 12, '3')
    b.ellipse(9.5, 6.0, 4.2, 1.6, '2')
    b.rect(6, 5, 13, 5, '1')
    b.outline()
    t.paste(b)
    w = layer()
    for side in (-1, 1):
        prev = None
        for i in range(0, 21):
            s = i / 20.0
            x = 9.5 + side * 6.5 * s
            y = 1.6 + 9.0 * s * s - 1.5 * s
            if prev:
                w.thick(prev[0], prev[1], x, y, 1.2, 'C')
            prev = (x, y)
    w.rect(9, 1, 10, 5, 'c')
    w.set(9, 0, 'w'); w.set(10, 0, 'w')
    t.paste(w)
    t.set(3, 11, 'w'); t.set(16, 11, 'w'); t.set(2, 12, 'c'); t.set(17, 12, 'c')
    return t


def candlestick():
    t = layer()
    h = layer()
    h.rect(6, 16, 13, 17, 'Y')
    h.rect(8, 15, 11, 15, 'Y')
    h.rect(9, 9, 10, 15, 'Y')
    h.thick(3.5, 9.0, 9.5, 12.0, 1.6, 'Y')
    h.thick(15.5, 9.0, 9.5, 12.0, 1.6, 'Y')
    h.rect(2, 8, 5, 8, 'Y')
    h.rect(14, 8, 17, 8, 'Y')
    h.rect(8, 8, 11, 8, 'Y')
    h.rect(6, 16, 13, 16, 'y')
    h.rect(9, 9, 9, 15, 'y')
    h.rect(3, 4, 4, 7, 'w')
    h.rect(15, 4, 16, 7, 'w')
    h.rect(9, 3, 10, 7, 'w')
    h.rect(4, 4, 4, 7, '1')
    h.rect(16, 4, 16, 7, '1')
    h.rect(10, 3, 10, 7, '1')
    h.outline()
    t.paste(h)
    f = layer()
    for cx, cy in ((3.5, 1.6), (15.5, 1.6), (9.5, 0.6)):
        f.ellipse(cx, cy + 0.4, 1.1, 1.6, 'o')
        f.set(int(cx), int(cy + 0.6), 'y')
    t.paste(f)
    t.set(3, 3, 'k'); t.set(16, 3, 'k'); t.set(9, 2, 'k')
    return t


def pillar():
    t = layer()
    t.rect(5, 3, 13, 15, '1')
    t.rect(3, 1, 15, 3, '1')
    t.rect(3, 15, 15, 17, '1')
    t.outline()
    t.rect(3, 3, 15, 3, '2')
    t.rect(3, 1, 15, 1, 'w')
    t.rect(4, 15, 14, 15, 'w')
    t.rect(3, 17, 15, 17, '2')
    for x in (7, 9, 11):
        t.rect(x, 4, x, 14, '2')
    t.rect(13, 4, 13, 14, '3')
    t.rect(12, 4, 12, 14, '2')
    t.rect(5, 4, 5, 14, 'w')
    return t


def throne():
    t = layer()
    t.rect(4, 3, 14, 11, 'Y')
    t.disc(9.5, 3.5, 5.0, 'Y')
    t.rect(5, 4, 13, 11, 'r')
    t.disc(9.5, 4.5, 3.6, 'r')
    t.rect(6, 4, 6, 10, 'P')
    t.rect(2, 10, 16, 13, 'Y')
    t.rect(4, 11, 14, 12, 'R')
    t.rect(4, 11, 14, 11, 'r')
    t.rect(2, 10, 3, 10, 'y')
    t.rect(15, 10, 16, 10, 'y')
    t.rect(3, 14, 4, 17, 'Y')
    t.rect(14, 14, 15, 17, 'Y')
    t.rect(2, 16, 16, 16, 'Y')
    t.set(9, 0, 'y'); t.set(10, 0, 'y')
    t.only(lambda x, y: y < 18)
    t.outline()
    t.set(9, 1, 'y'); t.set(10, 1, 'y')
    t.set(9, 3, 'y')
    t.set(10, 3, 'y')
    return t


FURNITURE = [bed, table, chair, chair_other_way, wardrobe, bookshelf, fence, portrait, mirror,
             fountain, candlestick, pillar, throne]
