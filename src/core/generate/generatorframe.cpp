#include "generate/generatorframe.h"

using namespace Qt::StringLiterals;

namespace tavro {

bool RndConfirm(Session &s)
{
    if (!s.doc.MapExists)
        return false;
    // A map file may bring a size below the smallest the editor makes (one saved before any map
    // existed has none at all); the layouts need room for their walks and rooms.
    if (s.doc.MapX < 20 || s.doc.MapY < 20) {
        s.dialogs.msgBox(u"マップの大きさが２０未満のため、ランダム作成はできません。"_s,
                         MsgButtons::Ok, MsgIcon::None, u"ランダム作成"_s);
        return false;
    }
    const MsgAnswer a = s.dialogs.msgBox(
        u"ランダム作成を行なうと、現在の作業内容はクリアされます。\rよろしいですか？"_s,
        MsgButtons::YesNo, MsgIcon::None, u"ランダム作成：確認"_s);
    return a == MsgAnswer::Yes;
}

void RndDone(Session &s)
{
    s.DrawScr();
    s.dialogs.msgBox(u"完成しました"_s, MsgButtons::Ok, MsgIcon::Information,
                     u"ランダム作成：完成"_s);
}

void RoomOutline(MapDocument &doc, int x0, int y0, int w, int h)
{
    for (int yy = y0; yy <= y0 + h; ++yy) {
        for (int xx = x0; xx <= x0 + w; ++xx) {
            MapCell &c = doc.MapData(xx, yy);
            c.TopEdge = qint16(yy == y0 ? EdgeWall : EdgeNone);
            if (yy == y0 + h)
                doc.MapData(xx, yy + 1).TopEdge = EdgeWall;
            c.LeftEdge = qint16(xx == x0 ? EdgeWall : EdgeNone);
            if (xx == x0 + w)
                doc.MapData(xx + 1, yy).LeftEdge = EdgeWall;
        }
    }
}

} // namespace tavro
