"""Structures, traps and devices: pairs 5 and 6 of the tile sheet."""

import math

from canvas import Tile, layer, sphere


# --- structures -------------------------------------------------------------------------------

def iron_bars():
    t = layer()
    for x0 in (1, 7, 13):
        t.rect(x0, 0, x0 + 3, 18, 'k')
        t.rect(x0 + 1, 0, x0 + 1, 18, '2')
        t.rect(x0 + 2, 0, x0 + 2, 18, '4')
    for y0 in (3, 13):
        t.rect(0, y0, 18, y0 + 3, 'k')
        t.rect(0, y0 + 1, 18, y0 + 1, '2')
        t.rect(0, y0 + 2, 18, y0 + 2, '4')
        for x0 in (1, 7, 13):
            t.set(x0 + 1, y0 + 1, '1')
    return t


def chevrons(t, colour, edge):
    for x0 in (3, 10):
        for i in range(5):
            for dx in (0, 1, 2):
                c = colour if dx < 2 else edge
                t.set(x0 + 4 - i + dx, 9 - i, c)
                t.set(x0 + 4 - i + dx, 9 + i, c)
    return t


def current():
    t = Tile().fill('b')
    for y, xs in ((2, (0, 6, 12)), (16, (3, 9, 15))):
        for x in xs:
            t.rect(x, y, x + 3, y, 'C')
            t.set((x + 4) % 19, y + 1, 'C')
    for y, xs in ((6, (14,)), (12, (14,))):
        for x in xs:
            t.rect(x, y, x + 3, y, 'C')
    chevrons(t, 'w', 'c')
    return t


def lava_stream():
    t = Tile().fill('o')
    t.rect(0, 0, 18, 1, 'R')
    t.rect(0, 17, 18, 18, 'R')
    for x in range(0, 19, 3):
        t.set(x, 2, 'R')
        t.set(x + 1, 16, 'R')
    for y, xs in ((4, (0, 13)), (14, (2, 14))):
        for x in xs:
            t.rect(x, y, x + 3, y, 'r')
    chevrons(t, 'y', 'r')
    return t


def steps(t, treads, edge, x0=0, x1=18):
    """Six steps across the cell, the top step first."""
    for i in range(6):
        y = 1 + 3 * i
        t.rect(x0, y, x1, y + 1, treads[i])
        t.rect(x0, y + 2, x1, y + 2, edge)
    t.rect(x0, 0, x1, 0, edge)
    return t


def dark_stairs():
    t = Tile()
    steps(t, ['1', '2', '3', '4', '5', 'k'], 'k', 2, 16)
    t.rect(0, 0, 1, 18, '4')
    t.rect(17, 0, 18, 18, '4')
    for y in range(0, 19, 3):
        t.set(0, y, '5'); t.set(18, y, '5')
    t.rect(2, 0, 2, 18, 'k')
    t.rect(16, 0, 16, 18, 'k')
    for i in range(4):
        t.rect(3, 2 + 3 * i, 15, 2 + 3 * i, 'k')
    return t


def stairs_with_rails():
    t = Tile()
    steps(t, ['1'] * 6, '3', 4, 14)
    for i in range(6):
        t.rect(4, 1 + 3 * i, 14, 1 + 3 * i, 'w')
    for x0 in (0, 15):
        t.rect(x0, 0, x0 + 3, 18, 'k')
        t.rect(x0 + 1, 0, x0 + 2, 18, 'n')
        t.rect(x0 + 1, 0, x0 + 1, 18, 'm')
        for y in (2, 9, 16):
            t.rect(x0 + 1, y, x0 + 2, y, 'N')
    return t


def black_stairs():
    t = Tile().fill('k')
    for i in range(6):
        y = 1 + 3 * i
        t.rect(1, y, 17, y, '4')
    t.rect(0, 0, 0, 18, '5')
    t.rect(18, 0, 18, 18, '5')
    return t


def grey_stairs():
    t = Tile()
    steps(t, ['2'] * 6, '4', 0, 18)
    for i in range(6):
        t.rect(0, 1 + 3 * i, 18, 1 + 3 * i, '1')
    t.rect(0, 0, 0, 18, '4')
    t.rect(18, 0, 18, 18, '4')
    return t


def ladder():
    t = layer()
    for y in (1, 5, 9, 13, 17):
        t.rect(6, y, 12, y + 1, 'n')
        t.rect(6, y, 12, y, 'm')
    for x0 in (4, 13):
        t.rect(x0, 0, x0 + 1, 18, 'n')
        t.rect(x0, 0, x0, 18, 'm')
    t.outline()
    return t


def lift():
    t = layer()
    t.rect(1, 1, 17, 17, 'k')
    t.rect(2, 2, 16, 16, '3')
    t.rect(3, 3, 15, 15, '2')
    t.rect(3, 3, 15, 3, '1')
    t.rect(3, 3, 3, 15, '1')
    for x, y in [(2, 2), (16, 2), (2, 16), (16, 16)]:
        t.set(x, y, '4')
    t.rect(5, 9, 13, 9, '3')
    tri = layer()
    tri.poly([(9.5, 3.8), (13.6, 8.2), (5.4, 8.2)], 'y')
    tri.poly([(9.5, 15.2), (13.6, 10.8), (5.4, 10.8)], 'y')
    tri.outline()
    tri.only(lambda x, y: 3 < x < 16 and 3 < y < 16)
    t.paste(tri)
    t.set(9, 5, 'w')
    return t


def round_staircase():
    """The whole 38 x 38 round staircase, cut into the four quarter tiles."""
    big = Tile(38, 38)
    cx = cy = 19.0
    shades = ['w', '1', '1', '2', '2', '3', '3', '3', '4', '4', '5', '5']
    n = len(shades)
    step = 360.0 / n
    # steps start half a step past the seams, so no step edge runs along a tile edge
    start = step / 2.0
    for y in range(38):
        for x in range(38):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if d > 18.6:
                continue
            if d > 17.4:
                big.p[y][x] = 'k'
                continue
            if d < 4.6:
                big.p[y][x] = ('2' if dx + dy < -1.5 else '3') if d < 3.5 else 'k'
                continue
            a = (math.degrees(math.atan2(dx, -dy)) - start + 360.0) % 360.0
            big.p[y][x] = shades[int(a / step)]
    for i in range(n):
        a = math.radians(start + i * step)
        for s in range(46, 176):
            r = s / 10.0
            x = int(math.floor(cx + r * math.sin(a)))
            y = int(math.floor(cy - r * math.cos(a)))
            big.set(x, y, 'k')
    return big


def quarter(q):
    def make():
        big = round_staircase()
        return big.crop(19 * (q % 2), 19 * (q // 2))
    make.__name__ = 'round_staircase_%d' % (q + 1)
    return make


STRUCTURE = [iron_bars, current, lava_stream, dark_stairs, stairs_with_rails, black_stairs,
             grey_stairs, ladder, lift, quarter(0), quarter(1), quarter(2), quarter(3)]


# --- traps and devices ------------------------------------------------------------------------

def ceiling_trap():
    t = layer()
    s = layer()
    for cx in (4.0, 9.5, 15.0):
        s.poly([(cx - 2.6, 4.5), (cx + 2.6, 4.5), (cx, 14.5)], '2')
        s.poly([(cx - 2.6, 4.5), (cx, 4.5), (cx, 14.5)], '1')
    s.rect(1, 1, 17, 4, '4')
    s.rect(1, 1, 17, 1, '3')
    s.outline()
    t.paste(s)
    for x in (4, 9, 15):
        t.set(x, 2, 'k')
    for x in range(1, 18, 3):
        t.rect(x, 17, x + 1, 17, '4')
    return t


def boulder():
    t = layer()
    sphere(t, 9.5, 10.0, 8.4, '4', '3', '2', '1')
    t.disc(15.5, 15.5, 1.2, '4')
    t.line(11, 5, 13, 8, 'k')
    t.line(13, 8, 12, 10, 'k')
    t.line(4, 12, 7, 14, 'k')
    t.set(8, 14, '4')
    t.set(6, 5, '1'); t.set(7, 5, '1'); t.set(5, 6, '1')
    t.outline()
    return t


def arrow_trap():
    t = layer()
    w = layer()
    w.rect(0, 4, 3, 14, '3')
    w.rect(0, 4, 3, 4, '2')
    w.rect(0, 9, 3, 9, '4')
    w.outline()
    t.paste(w)
    t.rect(0, 8, 3, 10, 'k')
    a = layer()
    a.rect(4, 9, 14, 9, 'n')
    a.poly([(13.0, 5.5), (18.6, 9.5), (13.0, 13.5)], '2')
    a.poly([(13.0, 5.5), (18.6, 9.5), (13.0, 9.5)], '1')
    a.rect(5, 7, 8, 8, 'r')
    a.rect(5, 10, 8, 11, 'r')
    a.set(4, 7, 'w'); a.set(4, 11, 'w')
    a.outline()
    a.rect(0, 8, 3, 10, 'k')
    t.paste(a)
    for y, x0 in ((3, 7), (15, 7)):
        t.rect(x0, y, x0 + 3, y, '3')
    return t


def lever():
    t = layer()
    h = layer()
    h.thick(9.5, 13.0, 14.5, 4.5, 2.0, '3')
    h.thick(9.0, 13.0, 14.0, 4.5, 0.8, '2')
    h.outline()
    t.paste(h)
    k = layer()
    sphere(k, 14.8, 4.0, 2.8, 'R', 'r', 'P')
    k.outline()
    t.paste(k)
    b = layer()
    b.rect(3, 13, 15, 16, '3')
    b.rect(3, 13, 15, 13, '2')
    b.rect(3, 16, 15, 16, '4')
    b.rect(7, 14, 12, 14, 'k')
    b.set(4, 15, '5'); b.set(14, 15, '5')
    b.outline()
    t.paste(b)
    return t


FONT = {
    'P': ['###', '#.#', '###', '#..', '#..'],
    'U': ['#.#', '#.#', '#.#', '#.#', '###'],
    'S': ['###', '#..', '###', '..#', '###'],
    'H': ['#.#', '#.#', '###', '#.#', '#.#'],
    '!': ['#', '#', '#', '.', '#'],
}


def text(t, s, x, y, c):
    for ch in s:
        glyph = FONT[ch]
        for j, row in enumerate(glyph):
            for i, b in enumerate(row):
                if b == '#':
                    t.set(x + i, y + j, c)
        x += len(glyph[0]) + 1
    return t


def push_switch():
    t = layer()
    t.rect(0, 3, 18, 16, 'k')
    t.rect(1, 4, 17, 12, 'r')
    t.rect(1, 4, 17, 4, 'P')
    t.rect(1, 13, 17, 15, 'R')
    t.rect(1, 13, 17, 13, 'k')
    text(t, 'PUSH!', 1, 6, 'w')
    t.rect(3, 17, 15, 17, '4')
    t.rect(2, 18, 16, 18, 'k')
    t.set(2, 17, 'k'); t.set(16, 17, 'k')
    return t


def hole():
    t = layer()
    t.ellipse(9.5, 10.0, 8.6, 6.8, 'N')
    t.ellipse(9.5, 10.6, 7.2, 5.4, 'k')
    t.ellipse(9.5, 9.6, 6.6, 4.4, 'k')
    t.ellipse(9.5, 8.6, 6.0, 3.0, '5')
    t.ellipse(9.5, 9.8, 6.4, 3.4, 'k')
    for x, y in [(3, 5), (15, 5), (17, 11), (2, 13)]:
        t.set(x, y, 'n')
    t.outline()
    return t


def trapdoor():
    t = layer()
    t.rect(1, 1, 17, 17, 'k')
    t.rect(2, 2, 16, 16, 'n')
    for x in (2, 6, 10, 14):
        t.rect(x, 2, x + 2, 16, 'm')
        t.rect(x + 2, 2, x + 2, 16, 'n')
    t.rect(5, 2, 5, 16, 'N'); t.rect(9, 2, 9, 16, 'N'); t.rect(13, 2, 13, 16, 'N')
    for y in (4, 13):
        t.rect(2, y, 16, y + 1, '4')
        t.rect(2, y, 16, y, '3')
    t.ring(9.5, 10.0, 1.3, 2.4, '2')
    t.set(8, 8, '1')
    for x, y in [(3, 4), (15, 4), (3, 13), (15, 13)]:
        t.set(x, y, '1')
    return t


def pit():
    t = layer()
    t.rect(0, 0, 18, 18, 'k')
    t.rect(1, 1, 17, 17, '3')
    t.rect(1, 1, 17, 1, '2')
    t.rect(1, 1, 1, 17, '2')
    t.rect(2, 2, 16, 16, 'k')
    t.poly([(3, 3), (16, 3), (12.5, 7), (6.5, 7)], '4')
    t.poly([(3, 3), (6.5, 7), (6.5, 16), (3, 16)], '5')
    t.poly([(16, 3), (12.5, 7), (12.5, 16), (16, 16)], '5')
    t.rect(3, 3, 15, 3, '3')
    return t


def chute():
    t = layer()
    c = layer()
    c.poly([(0.5, 0.5), (18.5, 0.5), (14.0, 12.5), (5.0, 12.5)], '3')
    c.poly([(3.0, 0.5), (16.0, 0.5), (12.5, 12.0), (6.5, 12.0)], '2')
    c.poly([(6.0, 0.5), (13.0, 0.5), (11.0, 11.0), (8.0, 11.0)], '1')
    c.ellipse(9.5, 14.5, 5.8, 3.6, 'k')
    c.outline()
    t.paste(c)
    t.ellipse(9.5, 14.2, 4.4, 2.3, '5')
    t.ellipse(9.5, 14.9, 4.2, 2.1, 'k')
    a = layer()
    a.rect(9, 2, 10, 6, 'w')
    a.poly([(6.0, 6.5), (13.0, 6.5), (9.5, 10.5)], 'w')
    a.outline()
    t.paste(a)
    return t


def table_with_objects():
    t = layer()
    tb = layer()
    tb.rect(1, 8, 17, 12, 'm')
    tb.rect(1, 12, 17, 13, 'n')
    tb.rect(2, 14, 3, 17, 'N')
    tb.rect(15, 14, 16, 17, 'N')
    tb.outline()
    t.paste(tb)
    t.rect(1, 13, 17, 13, 'N')
    t.set(5, 10, 'n'); t.set(6, 10, 'n'); t.set(12, 11, 'n'); t.set(13, 11, 'n')
    b = layer()
    b.rect(3, 5, 5, 10, 'e')
    b.rect(4, 2, 4, 4, 'e')
    b.set(3, 6, 'l'); b.set(3, 7, 'l')
    b.set(4, 1, 'n')
    b.outline()
    t.paste(b)
    bk = layer()
    bk.rect(8, 8, 13, 10, 'r')
    bk.rect(8, 10, 13, 10, 'w')
    bk.rect(13, 8, 13, 10, 'R')
    bk.outline()
    t.paste(bk)
    c = layer()
    c.rect(14, 5, 16, 9, 'w')
    c.rect(16, 5, 16, 9, '2')
    c.set(17, 7, 'k')
    c.outline()
    t.paste(c)
    t.set(15, 4, 'k'); t.set(15, 3, '2'); t.set(14, 2, '2')
    return t


def low_chest():
    t = layer()
    b = layer()
    b.rect(1, 6, 17, 16, 'n')
    b.rect(0, 5, 18, 6, 'm')
    b.rect(2, 17, 3, 17, 'N')
    b.rect(15, 17, 16, 17, 'N')
    b.outline()
    t.paste(b)
    t.rect(0, 7, 18, 7, 'N')
    for y0 in (8, 12):
        t.rect(2, y0, 16, y0 + 3, 'N')
        t.rect(3, y0, 15, y0 + 2, 'm')
        t.rect(3, y0 + 2, 15, y0 + 2, 'n')
        t.rect(8, y0 + 1, 10, y0 + 1, 'Y')
        t.set(9, y0 + 1, 'y')
    t.set(1, 16, 'N'); t.set(17, 16, 'N')
    return t


def grandfather_clock():
    t = layer()
    c = layer()
    c.rect(5, 3, 13, 17, 'n')
    c.disc(9.5, 4.5, 4.4, 'n')
    c.rect(4, 8, 14, 9, 'N')
    c.rect(4, 16, 14, 17, 'N')
    c.rect(6, 10, 12, 15, 'N')
    c.rect(7, 10, 11, 14, '5')
    c.only(lambda x, y: y > 0.5)
    c.outline()
    t.paste(c)
    t.disc(9.5, 5.0, 3.1, 'w')
    t.ring(9.5, 5.0, 3.1, 3.6, 'Y')
    t.rect(9, 3, 9, 5, 'k')
    t.rect(10, 5, 11, 5, 'k')
    t.rect(9, 10, 9, 12, 'Y')
    t.disc(9.5, 13.0, 1.4, 'y')
    t.set(9, 14, 'Y')
    t.rect(5, 3, 5, 15, 'm')
    return t


def broken_machine():
    t = layer()
    m = layer()
    m.rect(2, 7, 16, 17, '3')
    m.rect(2, 7, 16, 7, '2')
    m.rect(2, 7, 2, 17, '2')
    m.rect(16, 8, 16, 17, '4')
    m.rect(3, 17, 15, 17, '4')
    m.rect(1, 17, 3, 18, '4')
    m.rect(15, 17, 17, 18, '4')
    m.outline()
    t.paste(m)
    t.disc(6.5, 11.5, 2.7, 'k')
    t.disc(6.5, 11.5, 2.0, 'w')
    t.line(6, 11, 8, 13, 'r')
    t.rect(11, 9, 14, 10, 'k')
    t.set(12, 9, 'R'); t.set(13, 9, '5')
    t.rect(11, 12, 14, 12, '4')
    t.rect(11, 14, 14, 14, '4')
    t.polyline([(10, 7), (9, 9), (10, 11), (8, 13), (9, 15), (8, 17)], 'k')
    t.set(5, 15, '2'); t.set(6, 15, '2')
    smoke = layer()
    smoke.disc(5.0, 4.5, 2.4, '2')
    smoke.disc(7.5, 2.8, 2.2, '1')
    smoke.disc(3.2, 2.0, 1.5, '1')
    smoke.outline('3')
    smoke.only(lambda x, y: y < 6.8)
    t.paste(smoke)
    for x, y in [(14, 1), (14, 2), (14, 4), (14, 5), (12, 3), (13, 3), (15, 3), (16, 3),
                 (12, 1), (16, 5), (16, 1), (12, 5)]:
        t.set(x, y, 'y')
    t.set(14, 3, 'w')
    t.set(14, 6, 'k')
    return t


TRAPS = [ceiling_trap, boulder, arrow_trap, lever, push_switch, hole, trapdoor, pit, chute,
         table_with_objects, low_chest, grandfather_clock, broken_machine]
