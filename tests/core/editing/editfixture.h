#pragma once

// A session with an open, empty map, synthetic wall-kind icons and tile sheet, and small helpers
// that turn view cells and offsets into canvas pixels.

#include "document/mapdocument.h"
#include "editing/tools.h"
#include "scripteddialogs.h"
#include "session/session.h"

namespace tavro::test {

constexpr qint32 Red = 0x0000FF;

// The canvas coordinate of offset off inside view cell c (1..20).
inline int at(int c, int off)
{
    return 20 + 20 * (c - 1) + off;
}

// Tile n's on-white half is filled with the colour value n; icon row r has one black pixel at
// (r, 5) in its black-on-white column (white on black in the other).
inline void fillSyntheticPictures(Form1State &f)
{
    for (int p = 1; p <= 13; ++p)
        for (int i = 0; i < 13; ++i) {
            const int x = 38 * (p - 1), y = 19 * i;
            f.Picture6.fillBox(x, y, x + 18, y + 18, 13 * (p - 1) + i + 1);
            f.Picture6.fillBox(x + 19, y, x + 37, y + 18, 0x123456);
        }
    f.Picture5.fillBox(0, 0, 19, 219, 0xFFFFFF);
    f.Picture5.fillBox(20, 0, 39, 219, 0x000000);
    for (int r = 0; r < 11; ++r) {
        f.Picture5.setPixel(r, 20 * r + 5, 0x000000);
        f.Picture5.setPixel(20 + r, 20 * r + 5, 0xFFFFFF);
    }
}

struct EditFixture
{
    ScriptedDialogs dialogs;
    Session s{dialogs};
    MapDocument &d = s.doc;

    explicit EditFixture(int mapX = 20, int mapY = 20)
    {
        startDocument(d);
        d.MapX = mapX;
        d.MapY = mapY;
        d.ViewX = 1;
        d.ViewY = 1;
        d.MapExists = true;
        d.ClearMap(0, 0);
        fillSyntheticPictures(s.form);
        Picture2_Click(s, 0);
    }

    void tool(int toolMode) { Picture2_Click(s, toolMode - 1); }
    void page(int p)
    {
        if (setScrollValue(s.form.VScroll2, p))
            VScroll2_Change(s);
    }
    // Press, move and release at offset (dx, dy) of view cell (c, r).
    void down(int c, int r, int dx, int dy, int button = 1)
    {
        Picture1_MouseDown(s, button, 0, at(c, dx), at(r, dy));
    }
    void move(int c, int r, int dx, int dy, int buttons = 0)
    {
        Picture1_MouseMove(s, buttons, 0, at(c, dx), at(r, dy));
    }
    void up(int button = 1) { Picture1_MouseUp(s, button, 0, 0, 0); }
    void click(int c, int r, int dx = 10, int dy = 10, int button = 1)
    {
        down(c, r, dx, dy, button);
        up(button);
    }
    qint32 pixel(int x, int y) const { return s.form.Picture1.pixel(x, y); }
    int redPixels() const
    {
        int n = 0;
        for (int y = 0; y < 441; ++y)
            for (int x = 0; x < 441; ++x)
                n += pixel(x, y) == Red;
        return n;
    }
};

} // namespace tavro::test
