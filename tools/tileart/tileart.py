#!/usr/bin/env python3
"""Draws the 91 coloured tile pictures and writes them as assets/tiles/pair3.xpm .. pair9.xpm.

Each file is one column pair of the tile sheet: 19 pixels wide, 13 pictures of 19 x 19 stacked
top to bottom (row r at y = 19 r). The transparent ground is the XPM colour None.

Usage: tileart.py [output folder]   (default: the repository's assets/tiles)
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import PALETTE, SIZE  # noqa: E402
import ground  # noqa: E402
import structure  # noqa: E402
import things  # noqa: E402
import creatures  # noqa: E402

PAGES = {
    3: ('ground', ground.GROUND),
    4: ('scenery', ground.SCENERY),
    5: ('structures', structure.STRUCTURE),
    6: ('traps and devices', structure.TRAPS),
    7: ('items', things.ITEMS),
    8: ('furniture', things.FURNITURE),
    9: ('monsters', creatures.MONSTERS),
}

NOTES = {
    5: 'rows 9..12: the round staircase, laid 2 x 2 as row 9 top-left, row 10 top-right, '
       'row 11 bottom-left, row 12 bottom-right',
}


def page_rows(pair):
    _, makers = PAGES[pair]
    assert len(makers) == 13, (pair, len(makers))
    rows = []
    for make in makers:
        t = make()
        assert t.w == SIZE and t.h == SIZE, make.__name__
        rows.extend(t.p)
    return rows


def xpm_text(pair):
    rows = page_rows(pair)
    used = sorted({c for row in rows for c in row if c is not None})
    for c in used:
        assert c in PALETTE, c
        assert c != 'u' or pair == 7, 'pure blue outside the item page'
    name, makers = PAGES[pair]
    out = ['/* XPM */', 'static char *pair%d[] = {' % pair,
           '/* tile pictures, %s: %s */' % (name, ', '.join(m.__name__ for m in makers))]
    if pair in NOTES:
        out.append('/* %s */' % NOTES[pair])
    out.append('/* columns rows colours chars-per-pixel */')
    out.append('"%d %d %d 1 ",' % (SIZE, len(rows), len(used) + 1))
    out.append('". c None",')
    for c in used:
        out.append('"%s c #%02X%02X%02X",' % ((c,) + PALETTE[c]))
    out.append('/* pixels */')
    lines = ['"%s"' % ''.join('.' if c is None else c for c in row) for row in rows]
    out.append(',\n'.join(lines))
    out.append('};')
    return '\n'.join(out) + '\n'


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'assets', 'tiles')
    os.makedirs(dest, exist_ok=True)
    for pair in PAGES:
        with open(os.path.join(dest, 'pair%d.xpm' % pair), 'w', encoding='ascii') as f:
            f.write(xpm_text(pair))


if __name__ == '__main__':
    main()
