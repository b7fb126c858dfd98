#include "generate/roomdungeon.h"

#include "document/numbers.h"
#include "generate/generatorframe.h"

using namespace Qt::StringLiterals;

namespace tavro {

int RoomBase(const MapDocument &doc, RandomSource &random)
{
    const int a = ((doc.MapX + doc.MapY) / 2) / 4;
    return a + random.RndInt(a);
}

int RoomCountQuestion(Session &s)
{
    const MsgAnswer answer =
        s.dialogs.msgBox(u"部屋数を設定してください。\r"
                         u"『　 　はい 　　』　…　多い\r"
                         u"『　　いいえ　　』　…　普通\r"
                         u"『　キャンセル　』　…　少ない"_s,
                         MsgButtons::YesNoCancel, MsgIcon::None, u"ランダム作成：確認"_s);
    const int half = (s.doc.MapX + s.doc.MapY) / 2;
    switch (answer) {
    case MsgAnswer::Yes: return half / 3;
    case MsgAnswer::No: return half / 4;
    default: return half / 5;
    }
}

void RoomDungeonRooms(MapDocument &doc, RandomSource &random, int rooms)
{
    const int MapX = doc.MapX;
    const int MapY = doc.MapY;
    double SizeDiv = 1;
    for (int i = 1; i <= rooms; ++i) {
        if (SizeDiv < 5)
            SizeDiv += 0.2;
        // A room as wide (high) as the map would reach past the border column (row) and leave
        // the border open, so such a draw is drawn again.
        int w = 0;
        do {
            w = random.RndInt(int(IntDiv(MapX, SizeDiv)));
        } while (w >= MapX);
        int h = 0;
        do {
            h = random.RndInt(int(IntDiv(MapY, SizeDiv)));
        } while (h >= MapY);
        const int x0 = random.RndInt(MapX - w);
        const int y0 = random.RndInt(MapY - h);
        RoomOutline(doc, x0, y0, w, h);
    }
}

} // namespace tavro
