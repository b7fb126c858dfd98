"""Monsters: pair 9 of the tile sheet."""

from canvas import layer


def slime():
    t = layer()
    t.ellipse(9.5, 13.0, 8.6, 5.2, 'E')
    t.disc(9.5, 10.5, 5.6, 'E')
    t.poly([(9.5, 1.5), (14.0, 8.5), (5.0, 8.5)], 'E')
    t.ellipse(9.0, 12.4, 7.8, 4.6, 'e')
    t.disc(9.0, 10.0, 4.9, 'e')
    t.poly([(9.5, 2.5), (13.0, 8.5), (5.0, 8.5)], 'e')
    t.only(lambda x, y: y < 17.8)
    t.rect(5, 6, 5, 8, 'l'); t.rect(4, 9, 4, 10, 'l'); t.set(6, 5, 'l'); t.set(8, 3, 'l')
    t.outline()
    for x in (6, 12):
        t.rect(x, 9, x + 1, 11, 'w')
        t.rect(x + 1, 10, x + 1, 11, 'k')
    t.rect(8, 13, 11, 13, 'k')
    t.set(7, 12, 'k'); t.set(12, 12, 'k')
    t.rect(8, 14, 11, 14, 'R')
    return t


def skull():
    t = layer()
    t.disc(9.5, 8.0, 7.3, 'w')
    t.rect(5, 11, 14, 17, 'w')
    t.only(lambda x, y: y < 17.8)
    t.rect(4, 13, 4, 13, None)
    t.where(lambda x, y: x > 12.0 and (x - 9.5) ** 2 + (y - 8.0) ** 2 <= 53.3, '1')
    t.rect(13, 11, 14, 17, '1')
    t.rect(4, 11, 4, 12, 'w'); t.rect(15, 11, 15, 12, '1')
    t.outline()
    t.disc(6.5, 9.0, 2.1, 'k')
    t.disc(12.5, 9.0, 2.1, 'k')
    t.set(9, 12, 'k'); t.set(10, 12, 'k'); t.set(9, 11, '3'); t.set(10, 11, '3')
    t.rect(5, 14, 14, 14, 'k')
    for x in (6, 8, 11, 13):
        t.rect(x, 15, x, 16, '3')
    t.set(5, 3, '1'); t.set(11, 13, '2')
    t.rect(4, 15, 4, 17, 'k')
    t.rect(15, 15, 15, 17, 'k')
    return t


def bone(t, x0, y0, x1, y1):
    t.thick(x0, y0, x1, y1, 2.2, 'w')
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    px, py = -dy / length * 1.3, dx / length * 1.3
    for ex, ey in ((x0, y0), (x1, y1)):
        t.disc(ex + px, ey + py, 1.5, 'w')
        t.disc(ex - px, ey - py, 1.5, 'w')


def bones():
    t = layer()
    a = layer()
    bone(a, 3.5, 3.5, 15.5, 15.5)
    a.shade(lambda x, y: x - y > 1.2, '1')
    a.outline()
    b = layer()
    bone(b, 15.5, 3.5, 3.5, 15.5)
    b.shade(lambda x, y: x + y > 20.2, '1')
    b.outline()
    t.paste(a)
    t.paste(b)
    return t


def knight():
    t = layer()
    body = layer()
    body.rect(6, 8, 12, 12, '2')
    body.rect(6, 8, 7, 12, '1')
    body.rect(6, 13, 12, 13, 'N')
    body.rect(7, 14, 8, 17, '3')
    body.rect(10, 14, 11, 17, '3')
    body.rect(7, 14, 7, 17, '2')
    body.rect(10, 14, 10, 17, '2')
    body.rect(13, 8, 14, 11, '2')
    body.rect(4, 8, 5, 11, '2')
    body.rect(8, 2, 11, 7, '2')
    body.rect(7, 3, 12, 6, '2')
    body.rect(7, 3, 8, 6, '1')
    body.rect(9, 0, 10, 1, 'r')
    body.set(11, 1, 'r'); body.set(12, 2, 'R')
    body.outline()
    t.paste(body)
    t.rect(8, 5, 11, 5, 'k')
    t.rect(9, 3, 9, 7, '3')
    t.set(9, 5, 'k')
    sw = layer()
    sw.rect(15, 1, 15, 10, '1')
    sw.rect(16, 2, 16, 10, '2')
    sw.rect(14, 11, 17, 11, 'Y')
    sw.rect(15, 12, 16, 13, 'N')
    sw.set(16, 1, None)
    sw.outline()
    t.paste(sw)
    sh = layer()
    sh.rect(1, 8, 6, 13, 'B')
    sh.poly([(1, 13.5), (7, 13.5), (4, 17)], 'B')
    sh.rect(3, 9, 4, 15, 'y')
    sh.rect(2, 11, 5, 11, 'y')
    sh.rect(1, 8, 1, 13, 'b')
    sh.outline()
    t.paste(sh)
    t.rect(6, 18, 8, 18, 'k')
    t.rect(10, 18, 12, 18, 'k')
    t.rect(12, 17, 12, 17, '3')
    t.set(12, 16, 'k')
    return t


def ogre():
    t = layer()
    club = layer()
    club.thick(15.0, 15.0, 16.5, 6.0, 1.8, 'n')
    club.thick(16.6, 5.5, 17.2, 1.5, 3.4, 'n')
    club.set(16, 2, 'm'); club.set(16, 3, 'm'); club.set(15, 8, 'm')
    club.set(17, 4, 'N')
    club.outline()
    t.paste(club)
    o = layer()
    o.ellipse(9.0, 11.0, 6.2, 5.2, 'S')
    o.ellipse(8.4, 10.5, 5.0, 4.2, 's')
    o.disc(9.0, 4.8, 3.6, 's')
    o.rect(4, 15, 7, 17, 'S')
    o.rect(10, 15, 13, 17, 'S')
    o.rect(3, 14, 14, 15, 'n')
    o.rect(3, 15, 14, 15, 'N')
    o.rect(2, 8, 3, 13, 'S')
    o.rect(14, 9, 15, 14, 'S')
    o.rect(15, 13, 16, 15, 's')
    o.rect(1, 13, 3, 14, 's')
    o.set(7, 1, 'N'); o.set(11, 1, 'N')
    o.outline()
    t.paste(o)
    t.set(7, 4, 'k'); t.set(10, 4, 'k')
    t.rect(6, 3, 8, 3, 'N'); t.rect(10, 3, 12, 3, 'N')
    t.rect(7, 7, 10, 7, 'k')
    t.set(7, 6, 'w'); t.set(10, 6, 'w')
    t.set(8, 5, 'S'); t.set(9, 5, 'S')
    t.rect(6, 1, 11, 1, 'N'); t.set(5, 2, 'N'); t.set(12, 2, 'N')
    t.rect(8, 11, 9, 11, 'S')
    t.set(6, 10, 'S'); t.set(11, 10, 'S')
    t.rect(3, 12, 3, 13, 'k')
    return t


def robed_wizard():
    t = layer()
    st = layer()
    st.rect(15, 4, 15, 18, 'n')
    st.set(16, 5, 'N')
    st.outline()
    t.paste(st)
    orb = layer()
    orb.disc(15.5, 2.5, 2.0, 'c')
    orb.set(14, 1, 'w')
    orb.outline()
    t.paste(orb)
    w = layer()
    w.poly([(6.5, 7.5), (12.5, 7.5), (15.5, 18.5), (3.5, 18.5)], 'p')
    w.poly([(6.5, 7.5), (9.5, 7.5), (8.0, 18.5), (3.5, 18.5)], 'p')
    w.poly([(9.5, 8.5), (12.5, 8.5), (15.5, 18.5), (11.0, 18.5)], 'q')
    w.rect(13, 10, 14, 12, 'p')
    w.rect(4, 10, 6, 12, 'p')
    w.rect(14, 11, 14, 12, 's')
    w.poly([(10.5, -0.5), (13.5, 6.5), (4.5, 6.5)], 'p')
    w.rect(3, 6, 15, 6, 'q')
    w.rect(7, 7, 12, 8, 's')
    w.poly([(6.5, 8.5), (12.5, 8.5), (9.5, 14.5)], 'w')
    w.only(lambda x, y: y < 18.0)
    w.outline()
    t.paste(w)
    t.set(8, 7, 'k'); t.set(11, 7, 'k')
    t.set(9, 4, 'y'); t.set(8, 3, 'y'); t.set(11, 2, 'y')
    t.set(9, 11, '1'); t.set(10, 9, '1')
    t.rect(4, 18, 15, 18, 'k')
    t.rect(14, 10, 14, 12, 'k')
    t.rect(14, 11, 15, 12, 's')
    return t


def fire_spirit():
    t = layer()
    f = layer()
    f.disc(9.5, 12.0, 6.2, 'r')
    f.poly([(3.4, 11.0), (15.6, 11.0), (10.5, 0.2)], 'r')
    f.poly([(3.5, 12.0), (1.5, 5.0), (7.0, 8.0)], 'r')
    f.poly([(15.5, 12.0), (17.5, 4.0), (12.0, 8.0)], 'r')
    f.disc(9.5, 12.5, 4.8, 'o')
    f.poly([(5.0, 12.0), (14.0, 12.0), (10.0, 3.0)], 'o')
    f.disc(9.5, 13.5, 3.0, 'y')
    f.only(lambda x, y: y < 18.5)
    f.outline('R')
    t.paste(f)
    t.rect(7, 10, 7, 11, 'k'); t.rect(12, 10, 12, 11, 'k')
    t.set(6, 10, 'k'); t.set(13, 10, 'k')
    t.rect(8, 14, 11, 14, 'R')
    t.set(9, 15, 'R'); t.set(10, 15, 'R')
    t.set(9, 12, 'w')
    return t


def snake():
    t = layer()
    body = layer()
    body.ellipse(9.5, 14.0, 8.4, 4.0, 'e')
    body.ellipse(9.5, 14.0, 5.0, 1.6, None)
    body.ellipse(9.5, 13.5, 4.6, 2.2, 'e')
    body.ellipse(9.5, 13.5, 2.2, 0.9, None)
    body.thick(12.0, 12.0, 13.5, 6.5, 3.0, 'e')
    body.ellipse(11.5, 4.5, 3.6, 2.4, 'e')
    body.outline()
    t.paste(body)
    for x, y in [(3, 14), (5, 16), (8, 17), (11, 17), (14, 16), (16, 14), (6, 12), (9, 11),
                 (13, 12), (13, 9)]:
        t.set(x, y, 'E')
    for x, y in [(4, 12), (7, 11), (2, 15), (12, 10), (12, 3), (13, 3)]:
        t.set(x, y, 'l')
    t.set(10, 4, 'y'); t.set(10, 5, 'k')
    t.set(13, 4, 'y'); t.set(13, 5, 'k')
    t.set(7, 5, 'r'); t.set(6, 5, 'r'); t.set(5, 4, 'r'); t.set(5, 6, 'r')
    t.set(8, 5, 'k')
    return t


def spider():
    t = layer()
    legs = layer()
    for side in (-1, 1):
        for knee, foot, root in [((4.5, 2.5), (2.5, 0.5), (7.5, 7.0)),
                                 ((2.5, 6.5), (0.5, 9.5), (7.5, 8.5)),
                                 ((2.5, 11.5), (0.5, 15.5), (7.5, 10.0)),
                                 ((4.5, 15.5), (3.5, 18.5), (7.5, 11.0))]:
            kx = knee[0] if side < 0 else 19.0 - knee[0]
            fx = foot[0] if side < 0 else 19.0 - foot[0]
            rx = root[0] if side < 0 else 19.0 - root[0]
            legs.thick(rx, root[1], kx, knee[1], 1.5, 'q')
            legs.thick(kx, knee[1], fx, foot[1], 1.3, 'q')
    t.paste(legs)
    b = layer()
    b.disc(9.5, 12.0, 4.8, 'q')
    b.disc(8.5, 11.0, 2.4, 'p')
    b.disc(9.5, 5.8, 2.9, 'q')
    b.outline()
    t.paste(b)
    t.set(8, 5, 'r'); t.set(10, 5, 'r'); t.set(9, 4, 'r')
    t.set(9, 13, 'r'); t.set(10, 13, 'r'); t.set(9, 14, 'y'); t.set(10, 12, 'y')
    t.set(8, 8, 'k'); t.set(10, 8, 'k')
    return t


def beast_head():
    t = layer()
    h = layer()
    h.poly([(2.0, 0.5), (7.5, 4.0), (3.0, 8.5)], 'n')
    h.poly([(17.0, 0.5), (11.5, 4.0), (16.0, 8.5)], 'n')
    h.poly([(3.0, 2.5), (6.5, 4.5), (3.8, 7.0)], 'P')
    h.poly([(16.0, 2.5), (12.5, 4.5), (15.2, 7.0)], 'P')
    h.disc(9.5, 9.5, 7.2, 'n')
    h.poly([(2.0, 8.0), (0.5, 13.0), (4.0, 12.0)], 'N')
    h.poly([(17.0, 8.0), (18.5, 13.0), (15.0, 12.0)], 'N')
    h.ellipse(9.5, 13.2, 4.6, 3.6, 't')
    h.rect(7, 9, 12, 11, 'n')
    h.outline()
    t.paste(h)
    t.rect(5, 7, 7, 7, 'N'); t.rect(12, 7, 14, 7, 'N')
    t.rect(5, 8, 6, 8, 'y'); t.rect(13, 8, 14, 8, 'y')
    t.set(7, 8, 'k'); t.set(12, 8, 'k')
    t.rect(8, 11, 11, 11, 'k')
    t.rect(9, 12, 10, 12, 'k')
    t.rect(7, 14, 12, 15, 'R')
    t.rect(6, 14, 13, 14, 'k')
    t.set(7, 15, 'w'); t.set(12, 15, 'w'); t.set(7, 14, 'w'); t.set(12, 14, 'w')
    t.rect(8, 16, 11, 16, 'k')
    return t


def winged(skin, shade, light, wing, wing_dark, eyes, horn):
    t = layer()
    wg = layer()
    for side in (-1, 1):
        def sx(x):
            return x if side < 0 else 19.0 - x
        wg.poly([(sx(7.0), 6.0), (sx(0.5), 1.0), (sx(0.5), 11.0), (sx(2.0), 9.0),
                 (sx(3.5), 11.5), (sx(5.0), 9.5), (sx(7.0), 11.5)], wing)
        wg.thick(sx(7.0), 6.0, sx(0.8), 1.3, 1.0, wing_dark)
        wg.thick(sx(2.6), 2.8, sx(2.0), 9.0, 0.9, wing_dark)
        wg.thick(sx(4.6), 4.4, sx(3.5), 11.0, 0.9, wing_dark)
    wg.outline()
    t.paste(wg)
    b = layer()
    b.rect(6, 7, 13, 13, skin)
    b.rect(6, 7, 7, 13, light)
    b.rect(12, 7, 13, 13, shade)
    b.rect(7, 14, 8, 17, skin)
    b.rect(11, 14, 12, 17, shade)
    b.rect(6, 17, 8, 17, shade)
    b.rect(11, 17, 13, 17, shade)
    b.rect(7, 1, 12, 6, skin)
    b.rect(7, 1, 8, 6, light)
    b.rect(12, 1, 12, 6, shade)
    b.set(6, 0, horn); b.set(6, 1, horn); b.set(5, 0, horn)
    b.set(13, 0, horn); b.set(13, 1, horn); b.set(14, 0, horn)
    b.rect(4, 9, 5, 13, skin)
    b.rect(14, 9, 15, 13, shade)
    b.set(4, 14, horn); b.set(15, 14, horn)
    b.outline()
    t.paste(b)
    t.set(8, 3, eyes); t.set(11, 3, eyes)
    t.rect(8, 5, 11, 5, 'k')
    t.set(8, 6, 'w'); t.set(11, 6, 'w')
    t.rect(9, 10, 10, 10, shade)
    t.rect(8, 9, 8, 9, shade); t.rect(11, 9, 11, 9, shade)
    return t


def gargoyle():
    t = winged('2', '3', '1', '4', '5', 'r', '1')
    t.rect(2, 17, 16, 18, '4')
    t.rect(2, 17, 16, 17, '3')
    t.rect(1, 16, 17, 16, 'k')
    for x in (6, 7, 8, 11, 12, 13):
        t.set(x, 16, '3')
    t.rect(6, 15, 8, 15, 'k'); t.rect(11, 15, 13, 15, 'k')
    t.rect(7, 14, 8, 15, '2'); t.rect(11, 14, 12, 15, '3')
    t.rect(1, 17, 1, 18, 'k'); t.rect(17, 17, 17, 18, 'k')
    return t


def demon(skin, shade, light, wing, wing_dark):
    def make():
        t = winged(skin, shade, light, wing, wing_dark, 'y', 'w')
        t.rect(7, 1, 12, 1, shade)
        return t
    return make


MONSTERS = [slime, skull, bones, knight, ogre, robed_wizard, fire_spirit, snake, spider,
            beast_head, gargoyle, demon('e', 'E', 'l', 'q', 'k'), demon('r', 'R', 'o', '5', 'k')]
MONSTERS[11].__name__ = 'green_demon'
MONSTERS[12].__name__ = 'red_demon'
