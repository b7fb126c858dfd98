/*
 * Runs each random-menu command in the same order: confirm, clear the map, seed the random source,
 * generate, then RndDone. No random number is taken before seeding, and a refusal returns before
 * ClearMap. RndConfirm also turns away maps under 20 cells a side, which keeps the generators'
 * ranges, such as MapX / 5, above zero.
 */
#include "generate/generatecommands.h"

#include "generate/blockmaze.h"
#include "generate/cave.h"
#include "generate/dungeoncolordialogmodel.h"
#include "generate/generatorframe.h"
#include "generate/linemaze.h"
#include "generate/roomdungeon.h"

using namespace Qt::StringLiterals;

namespace tavro {

void line_mnu_Click(Session &s)
{
    if (!RndConfirm(s))
        return;
    s.doc.ClearMap(EdgeWall, 0);
    s.random.seedFromTime();
    LineMazeWalk(s.doc, s.random);
    RndDone(s);
}

void blockmaze_mnu_Click(Session &s)
{
    if (!s.doc.MapExists)
        return;
    // Carved cells are told apart from walls by their colour alone, so the two colours must
    // differ. Checked before the confirmation: there is nothing to confirm for a run that cannot
    // be made.
    if (s.doc.LineCol == s.doc.BackCol) {
        s.dialogs.msgBox(u"ブロック迷路を作成するには、実線の色と背景色を別の色にしてください。"_s,
                         MsgButtons::Ok, MsgIcon::None, u"ランダム作成"_s);
        return;
    }
    if (!RndConfirm(s))
        return;
    s.doc.ClearMap(EdgeNone, 0);
    // The walk takes any cell that is not BackCol for uncarved, so every cell starts as LineCol.
    for (int y = 1; y <= s.doc.MapY; ++y)
        for (int x = 1; x <= s.doc.MapX; ++x)
            s.doc.MapData(x, y).FillCol = qint16(s.doc.LineCol);
    s.random.seedFromTime();
    BlockMazeWalk(s.doc, s.random);
    BlockMazeOpenings(s.doc, s.random);
    RndDone(s);
}

void cave_mnu_Click(Session &s)
{
    if (!RndConfirm(s))
        return;
    {
        DungeonColorDialogModel form(s.doc);
        form.Form6_Load();
        s.dialogs.showDungeonColorDialog(form);
        if (form.DngColCancel || !form.accepted())
            return;
    }
    // The dialog has committed its colours by now, so this uses the BackCol just chosen.
    s.doc.ClearMap(EdgeNone, s.doc.BackCol);
    s.random.seedFromTime();
    DungeonWork work(s.doc);
    CaveLayout(s, work);
    RndDone(s);
}

void room_mnu_Click(Session &s)
{
    if (!RndConfirm(s))
        return;
    s.doc.ClearMap(EdgeNone, 0);
    s.random.seedFromTime();
    const int a = RoomBase(s.doc, s.random);
    // Asked after the clearing, so Cancel means few rooms and does not stop the run. On a 20 x 20
    // map a is 6..10 and No gives k = 5, so 30 to 50 rooms.
    const int k = RoomCountQuestion(s);
    RoomDungeonRooms(s.doc, s.random, k * a);
    RndDone(s);
}

void maze_dng_mnu_Click(Session &s)
{
    if (!RndConfirm(s))
        return;
    s.doc.ClearMap(EdgeWall, 0);
    s.random.seedFromTime();
    DungeonWork work(s.doc);
    MazeDungeonLayout(s.doc, s.random, work);
    RndDone(s);
}

} // namespace tavro
