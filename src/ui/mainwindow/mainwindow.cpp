/*
 * Builds the main window over a Session and keeps its widgets in step with the session's
 * Form1State. Menu commands other than quit, canvas mouse events, scroll bars, tool buttons and
 * swatches go through run(), which calls a handler on the session and then sync(). Pictures are
 * fetched from the state when they are painted, while texts, ranges and visibility are copied by
 * sync(). Quit and the close box bypass run() and end the event loop. The session is held by
 * reference and must outlive the window.
 */
#include "mainwindow/mainwindow.h"

#include "document/geometry.h"
#include "editing/tools.h"
#include "files/filecommands.h"
#include "generate/generatecommands.h"
#include "mainwindow/controls.h"
#include "mainwindow/mainwindowcommands.h"
#include "mainwindow/startup.h"
#include "printing/printcommands.h"
#include "render/tilesheet.h"
#include "session/view.h"
#include "session/windowcentring.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace tavro {

namespace {

// The tool button index shown in each row of the column, top to bottom.
constexpr std::array<int, 17> ButtonOfRow = {0, 1, 2, 3,  4,  5,  6,  14, 13,
                                             7, 8, 9, 10, 12, 15, 16, 11};

// Takes a 0xBBGGRR colour. The auto-fill flag is needed because a plain child widget paints no
// background of its own, and the palette entry alone would not show.
void setBackground(QWidget *w, qint32 color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(color));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A picture box with the sunken border of two pixels on each side.
QFrame *sunkenBox(QWidget *parent, int x, int y, int w, int h, qint32 color)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    f->setLineWidth(2);
    f->setGeometry(x, y, w, h);
    setBackground(f, color);
    return f;
}

QScrollBar *scrollBar(Qt::Orientation o, QWidget *parent, int x, int y, int w, int h)
{
    auto *bar = new QScrollBar(o, parent);
    bar->setGeometry(x, y, w, h);
    // The position changes when the thumb is released, not while it is dragged.
    bar->setTracking(false);
    return bar;
}

void showBar(QScrollBar *bar, const ScrollBarState &st)
{
    // Without the blocker, setRange or setValue could emit valueChanged, and the handler connected
    // to the bar would run from inside sync() and call sync() again.
    const QSignalBlocker block(bar);
    // setValue clamps to the current range, so the new range has to be in place first: with an old
    // maximum of 0, a value of 30 would end as 0.
    bar->setRange(st.Min, st.Max);
    bar->setValue(st.Value);
    bar->setSingleStep(st.SmallChange);
    bar->setPageStep(st.LargeChange);
    bar->setEnabled(st.Enabled);
    bar->setVisible(st.Visible);
}

void showLabel(TextLabel *w, const LabelState &st)
{
    w->setText(st.Caption);
    w->setColor(st.ForeColor);
    w->setVisible(st.Visible);
}

} // namespace

Form1::Form1(Session &session, QWidget *parent) : QMainWindow(parent), m_session(session)
{
    // Runs before any control is built, since the widgets take their first captions, ranges and
    // pictures from the session's form.
    Form1_Load(m_session);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tavro Ver 1.84"));
    setWindowIcon(QIcon(QPixmap::fromImage(tavro::windowIcon())));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(553, 510);
    setBackground(client, 0x404040);
    setCentralWidget(client);
    buildMenus();
    buildControls(client);
    sync();

    // The menu bar and the client area must exist by now, as adjustSize() adds the menu's height
    // to the fixed 553 x 510 client. The result is then frozen, and centring comes last because it
    // depends on the final size.
    adjustSize();
    setFixedSize(size());
    centerForm(this);
}

void Form1::buildMenus()
{
    QMenuBar *bar = menuBar();
    // Adds one menu entry whose handler goes through run(), so the widgets are synced after each
    // command. An empty key leaves the entry without a shortcut.
    const auto item = [this](QMenu *menu, const QString &name, const QString &caption,
                             const QKeySequence &key, void (*handler)(Session &)) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, handler] { run(handler); });
        return a;
    };

    QMenu *file = bar->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("file_mnu"));
    item(file, QStringLiteral("new_mnu"), QStringLiteral("新規作成"), QKeySequence(Qt::Key_F2),
         new_mnu_Click);
    file->addSeparator();
    item(file, QStringLiteral("newsave_mnu"), QStringLiteral("新規保存"),
         QKeySequence(Qt::SHIFT | Qt::Key_F3), newsave_mnu_Click);
    item(file, QStringLiteral("save_mnu"), QStringLiteral("保存"), QKeySequence(Qt::Key_F3),
         save_mnu_Click);
    file->addSeparator();
    item(file, QStringLiteral("read_mnu"), QStringLiteral("読み込み"), QKeySequence(Qt::Key_F4),
         read_mnu_Click);
    file->addSeparator();
    item(file, QStringLiteral("bmpmap_mnu"), QStringLiteral("画像変換"), QKeySequence(Qt::Key_F5),
         bmpmap_mnu_Click);
    file->addSeparator();
    item(file, QStringLiteral("print_mnu"), QStringLiteral("印刷"), {}, print_mnu_Click);
    file->addSeparator();
    QAction *quit = file->addAction(QStringLiteral("終了"));
    quit->setObjectName(QStringLiteral("quit_mnu"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ends the run at once: no question, nothing saved.
    connect(quit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    // A command on the menu bar itself: it acts when clicked, without a drop-down.
    QAction *color = bar->addAction(QStringLiteral("色変更"));
    color->setObjectName(QStringLiteral("color_mnu"));
    connect(color, &QAction::triggered, this, [this] { run(color_mnu_Click); });

    QMenu *rnd = bar->addMenu(QStringLiteral("ランダム作成"));
    rnd->setObjectName(QStringLiteral("rnd_mnu"));
    QMenu *maze = rnd->addMenu(QStringLiteral("迷路を作成"));
    maze->setObjectName(QStringLiteral("maze_mnu"));
    item(maze, QStringLiteral("line_mnu"), QStringLiteral("線画迷路"), {}, line_mnu_Click);
    item(maze, QStringLiteral("blockmaze_mnu"), QStringLiteral("ブロック迷路"), {},
         blockmaze_mnu_Click);
    rnd->addSeparator();
    QMenu *dng = rnd->addMenu(QStringLiteral("ダンジョンを作成"));
    dng->setObjectName(QStringLiteral("dng_mnu"));
    item(dng, QStringLiteral("cave_mnu"), QStringLiteral("洞窟タイプ"), {}, cave_mnu_Click);
    item(dng, QStringLiteral("room_mnu"), QStringLiteral("部屋タイプ"), {}, room_mnu_Click);
    rnd->addSeparator();
    item(rnd, QStringLiteral("maze_dng_mnu"), QStringLiteral("迷路＋ダンジョン"), {},
         maze_dng_mnu_Click);
}

void Form1::buildControls(QWidget *client)
{
    // The picture lambdas below capture f by reference and are called at later times, so they rely
    // on the session's form staying where it is.
    Form1State &f = m_session.form;
    const QFont rulers = rulerFont(17, 13);

    // The canvas keeps a reference to the surface, not a copy; what a handler draws on it shows
    // after the update() in sync().
    m_picture1 = new CanvasWidget(f.Picture1, client);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(4, 4, ViewPx, ViewPx);
    m_picture1->onPress = [this](int b, int sh, double x, double y) {
        // run() calls this inner lambda before it returns, so its reference captures do not
        // outlive the mouse arguments.
        run([&](Session &s) { Picture1_MouseDown(s, b, sh, x, y); });
    };
    m_picture1->onMove = [this](int b, int sh, double x, double y) {
        run([&](Session &s) { Picture1_MouseMove(s, b, sh, x, y); });
    };
    m_picture1->onRelease = [this](int b, int sh, double x, double y) {
        run([&](Session &s) { Picture1_MouseUp(s, b, sh, x, y); });
    };

    // Each pass makes the four ruler labels of one index, as children of the canvas so that they
    // lie over its picture. The label arrays hold 21 entries and sync() walks 0 to 20, so
    // ViewCells has to be 20 unless those change with it.
    for (int i = 0; i <= ViewCells; ++i) {
        // The formula would put index 0 at x = 12; it goes to 20 instead, aligned left, and index
        // 20 goes to 400, aligned right. The labels between them are centred and step by CellPx.
        const int x = i == 0 ? 20 : i == 20 ? 400 : 12 + CellPx * i;
        const Qt::Alignment a = i == 0 ? Qt::AlignLeft
            : i == 20                  ? Qt::AlignRight
                                       : Qt::AlignHCenter;
        // Bottom labels 0, 9, 18, 19 and 20 are 21 pixels wide, the others 20. A label aligns and
        // cuts its text by its box, so another width can shift or clip the number.
        const bool wideBottom = i == 9 || i == 18 || i == 19 || i == 20;
        auto *top = new TextLabel(a, rulers, m_picture1);
        top->setGeometry(x, 4, i == 0 ? 21 : 20, 13);
        auto *bottom = new TextLabel(a, rulers, m_picture1);
        bottom->setGeometry(x, 424, i == 0 || wideBottom ? 21 : 20, 13);
        auto *left = new TextLabel(Qt::AlignRight, rulers, m_picture1);
        left->setGeometry(0, 16 + CellPx * i, 17, 13);
        auto *right = new TextLabel(Qt::AlignLeft, rulers, m_picture1);
        right->setGeometry(424, 16 + CellPx * i, 17, 13);
        const QString n = QString::number(i);
        // The numbering runs top, left, bottom, right, which is not the order of creation. sync()
        // pairs each array with the state of the same number, so a swap here would show one edge's
        // captions on another.
        top->setObjectName(u"Label1_"_s + n);
        left->setObjectName(u"Label2_"_s + n);
        bottom->setObjectName(u"Label3_"_s + n);
        right->setObjectName(u"Label4_"_s + n);
        m_label1[std::size_t(i)] = top;
        m_label2[std::size_t(i)] = left;
        m_label3[std::size_t(i)] = bottom;
        m_label4[std::size_t(i)] = right;
    }

    m_hScroll1 = scrollBar(Qt::Horizontal, client, 4, 448, ViewPx, 17);
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    connect(m_hScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        run([v](Session &s) {
            // run() syncs even when setScrollValue returns false, so the bar goes back to the
            // value the state holds.
            if (setScrollValue(s.form.HScroll1, v))
                HScroll1_Change(s);
        });
    });
    m_vScroll1 = scrollBar(Qt::Vertical, client, 448, 4, 17, ViewPx);
    m_vScroll1->setObjectName(QStringLiteral("VScroll1"));
    connect(m_vScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        run([v](Session &s) {
            if (setScrollValue(s.form.VScroll1, v))
                VScroll1_Change(s);
        });
    });

    for (int r = 0; r < 17; ++r) {
        // r is only the row, i the tool's index: row 7 shows tool 14 and row 16 shows tool 11.
        // Every index from 0 to 16 must occur once in ButtonOfRow, as a missing one would leave a
        // null pointer in m_picture2 that sync() then follows.
        const int i = ButtonOfRow[std::size_t(r)];
        auto *b = new ImageButton(
            [&f, i] {
                const auto k = std::size_t(i);
                // Chosen each time the picture is asked for, so a changed selection needs no more
                // than an update() of the button.
                return f.ToolButtonSelected[k] ? f.Picture4[k] : f.Picture3[k];
            },
            client);
        b->setObjectName(u"Picture2_"_s + QString::number(i));
        b->setGeometry(472, 4 + 24 * r, 75, 21);
        b->onClick = [this, i] { run([i](Session &s) { Picture2_Click(s, i); }); };
        m_picture2[std::size_t(i)] = b;
    }

    m_picture7 = sunkenBox(client, 4, 468, 65, 37, 0x000000);
    m_picture7->setObjectName(QStringLiteral("Picture7"));
    m_label5 = new TextLabel(Qt::AlignHCenter, interfaceFont(9), m_picture7);
    m_label5->setObjectName(QStringLiteral("Label5"));
    // Child positions count from the outer corner of the box, so 2 is added for its border; the
    // width 61 is what the border leaves of 65.
    m_label5->setGeometry(2 + 0, 2 + 10, 61, 13);
    m_label5->setColor(0x00FFFF);

    m_picture12 = sunkenBox(client, 72, 468, 375, 37, 0xFFFFFF);
    m_picture12->setObjectName(QStringLiteral("Picture12"));
    // The frames lie under the swatches, so a swatch covers the inner edge of its frame.
    for (int k = 0; k < 13; ++k) {
        auto *frame = new OutlineFrame(3, 0xFF8080, m_picture12);
        frame->setObjectName(u"Shape1_"_s + QString::number(k));
        frame->setGeometry(2 + 4 + 28 * k, 2 + 4, 25, 25);
        m_shape1[std::size_t(k)] = frame;
    }
    for (int k = 0; k < 13; ++k) {
        auto *sw = new ImageButton([&f, k] { return f.Picture13[std::size_t(k)].Picture.shown(); },
                                   m_picture12);
        sw->setObjectName(u"Picture13_"_s + QString::number(k));
        // The swatch starts two pixels inside its frame and is four pixels smaller, which leaves a
        // rim of two pixels in view. For k = 1 the frame spans x 34 to 58 and the swatch 36 to 56.
        sw->setGeometry(2 + 6 + 28 * k, 2 + 6, 21, 21);
        sw->onClick = [this, k] { run([k](Session &s) { Picture13_Click(s, k); }); };
        m_picture13[std::size_t(k)] = sw;
    }

    m_vScroll2 = scrollBar(Qt::Vertical, client, 448, 468, 17, 37);
    m_vScroll2->setObjectName(QStringLiteral("VScroll2"));
    connect(m_vScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        run([v](Session &s) {
            if (setScrollValue(s.form.VScroll2, v))
                VScroll2_Change(s);
        });
    });

    // The note box covers the swatch box and its scroll bar together: 72 + 393 = 465 = 448 + 17.
    // Created last, it lies on top of them while visible; sync() shows or hides each one from its
    // own state.
    m_text1 = new NoteBox(interfaceFont(11.25), client);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(72, 468, 393, 37);
}

void Form1::sync()
{
    const Form1State &f = m_session.form;

    // update() only schedules a paint, so repeated syncs before control returns to the event loop
    // are merged into one repaint.
    m_picture1->update();
    for (std::size_t i = 0; i <= 20; ++i) {
        showLabel(m_label1[i], f.Label1[i]);
        showLabel(m_label2[i], f.Label2[i]);
        showLabel(m_label3[i], f.Label3[i]);
        showLabel(m_label4[i], f.Label4[i]);
    }
    showBar(m_hScroll1, f.HScroll1);
    showBar(m_vScroll1, f.VScroll1);
    for (ImageButton *b : m_picture2)
        b->update();

    m_label5->setText(f.Label5);

    // The swatches and frames are children of this box, so hiding it hides them whatever
    // Shape1Visible says.
    m_picture12->setVisible(f.Picture12Visible);
    for (std::size_t k = 0; k < 13; ++k) {
        m_picture13[k]->setEnabled(f.Picture13[k].Enabled);
        m_picture13[k]->update();
        m_shape1[k]->setVisible(f.Shape1Visible[k]);
    }
    showBar(m_vScroll2, f.VScroll2);

    m_text1->setText(f.Text1.Text);
    m_text1->setEnabled(f.Text1.Enabled);
    m_text1->setVisible(f.Text1.Visible);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The close box ends the run like the quit command: nothing is asked, nothing saved.
    event->accept();
    // Accepting the event closes this window only; exit(0) makes the event loop return, whether or
    // not another window is still open.
    QCoreApplication::exit(0);
}

} // namespace tavro
