#include "printing/printdialogmodel.h"

#include "document/numbers.h"
#include "printing/printer.h"
#include "session/session.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

QString numberText(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

void fillCombo(ComboBoxState &c, QStringList entries, int defaultIndex)
{
    c.List = std::move(entries);
    c.DefaultIndex = defaultIndex;
    c.Text = c.List.at(defaultIndex);
    c.ListIndex = defaultIndex;
}

// A quarter turn clockwise: pixel (x, y) of a W x H image goes to (H - 1 - y, x). Done in
// tiles, so that both images are walked in cache-sized pieces.
QImage turnClockwise(const QImage &src)
{
    const int W = src.width();
    const int H = src.height();
    QImage dst(H, W, QImage::Format_RGB32);
    if (dst.isNull() || src.format() != QImage::Format_RGB32)
        return QImage();
    dst.setDotsPerMeterX(src.dotsPerMeterY());
    dst.setDotsPerMeterY(src.dotsPerMeterX());
    const uchar *from = src.constBits();
    uchar *to = dst.bits();
    const qsizetype fromStride = src.bytesPerLine();
    const qsizetype toStride = dst.bytesPerLine();
    constexpr int Tile = 64;
    for (int y0 = 0; y0 < H; y0 += Tile) {
        const int y1 = std::min(H, y0 + Tile);
        for (int x0 = 0; x0 < W; x0 += Tile) {
            const int x1 = std::min(W, x0 + Tile);
            for (int y = y0; y < y1; ++y) {
                const auto *row = reinterpret_cast<const QRgb *>(from + y * fromStride);
                const int column = H - 1 - y;
                for (int x = x0; x < x1; ++x)
                    reinterpret_cast<QRgb *>(to + x * toStride)[column] = row[x];
            }
        }
    }
    return dst;
}

int chosen(const ComboBoxState &c)
{
    return c.ListIndex >= 0 && c.ListIndex < c.List.size() ? c.ListIndex : c.DefaultIndex;
}

} // namespace

qint64 systemAvailableMemory()
{
    QFile file(u"/proc/meminfo"_s);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> words = line.simplified().split(' ');
        bool ok = false;
        const qint64 kB = words.size() >= 2 ? words.at(1).toLongLong(&ok) : 0;
        return ok ? kB * 1024 : -1;
    }
    return -1;
}

PrintDialogModel::PrintDialogModel(Session &s) : AvailableMemory(systemAvailableMemory), m_s(s) { }

qint64 PrintDialogModel::memoryNeeded(qint64 width, qint64 height, bool turned)
{
    // Per pixel: the canvas and the turned copy at 4 bytes each; the page document holds a grey
    // copy for monochrome (4), the picture's colour and alpha planes (3 + 1) and their
    // compressed form (up to 3), with a byte to spare for the document around it.
    constexpr qint64 Canvas = 4;
    constexpr qint64 PageDocument = 4 + 3 + 1 + 3 + 1;
    return width * height * (Canvas + (turned ? Canvas : 0) + PageDocument);
}

bool PrintDialogModel::canvasFits(qint64 width, qint64 height, bool turned) const
{
    const qint64 available = AvailableMemory ? AvailableMemory() : -1;
    return available < 0 || memoryNeeded(width, height, turned) <= available;
}

void PrintDialogModel::Form5_Load()
{
    fillCombo(Combo1, {u"Ａ４"_s, u"Ｂ５"_s, u"Ａ４…横向きに印刷"_s, u"Ｂ５…横向きに印刷"_s}, 0);
    fillCombo(Combo2, {u"簡易印刷"_s, u"低"_s, u"中"_s, u"高"_s}, 3);
    fillCombo(Combo3, {u"カラー"_s, u"モノクロ"_s}, 1);
    fillCombo(Combo4, {u"20pixel（標準）"_s, u"１ｃｍ"_s, u"２ｃｍ"_s, u"３ｃｍ"_s, u"５ｃｍ"_s},
              0);
    fillCombo(Combo5, {u"印刷しない"_s, u"１"_s, u"２"_s, u"３"_s, u"５（標準）"_s, u"１０"_s}, 4);
    setRangeText(3, numberText(m_s.doc.MapX));
    setRangeText(4, numberText(m_s.doc.MapY));
    StartX = 1;
    StartY = 1;
    EndX = m_s.doc.MapX;
    EndY = m_s.doc.MapY;
    Check1 = false;
}

ComboBoxState &PrintDialogModel::combo(int i)
{
    switch (i) {
    case 1: return Combo1;
    case 2: return Combo2;
    case 3: return Combo3;
    case 4: return Combo4;
    default: return Combo5;
    }
}

RangeBoxState &PrintDialogModel::rangeBox(int i)
{
    switch (i) {
    case 1: return Text1;
    case 2: return Text2;
    case 3: return Text3;
    default: return Text4;
    }
}

void PrintDialogModel::chooseEntry(int i, int index)
{
    ComboBoxState &c = combo(i);
    if (index < 0 || index >= c.List.size())
        return;
    c.ListIndex = index;
    c.Text = c.List.at(index);
}

void PrintDialogModel::typeComboText(int i, const QString &text)
{
    ComboBoxState &c = combo(i);
    c.Text = text;
    c.ListIndex = -1; // an edit in the box leaves no entry chosen
    switch (i) {
    case 1: Combo1_Change(); break;
    case 2: Combo2_Change(); break;
    case 3: Combo3_Change(); break;
    case 4: Combo4_Change(); break;
    default: Combo5_Change(); break;
    }
}

void PrintDialogModel::setRangeText(int box, const QString &text)
{
    RangeBoxState &b = rangeBox(box);
    if (b.Text == text)
        return;
    b.Text = text;
    switch (box) {
    case 1: Text1_Change(); break;
    case 2: Text2_Change(); break;
    case 3: Text3_Change(); break;
    default: Text4_Change(); break;
    }
}

void PrintDialogModel::fallBack(ComboBoxState &c)
{
    if (c.ListIndex == -1 && !c.List.isEmpty()) {
        c.ListIndex = c.DefaultIndex;
        c.Text = c.List.at(c.DefaultIndex);
    }
}

void PrintDialogModel::Combo1_Change()
{
    fallBack(Combo1);
}
void PrintDialogModel::Combo2_Change()
{
    fallBack(Combo2);
}
void PrintDialogModel::Combo3_Change()
{
    fallBack(Combo3);
}
void PrintDialogModel::Combo4_Change()
{
    fallBack(Combo4);
}
void PrintDialogModel::Combo5_Change()
{
    fallBack(Combo5);
}

void PrintDialogModel::Check2_Click()
{
    Text1.Enabled = Check2;
    Text2.Enabled = Check2;
    Text3.Enabled = Check2;
    Text4.Enabled = Check2;
}

// A Start box treats 0 as too small; an End box keeps 0, which the job refuses.
void PrintDialogModel::Text1_Change()
{
    StartX = Val(Text1.Text);
    if (StartX > m_s.doc.MapX) {
        StartX = m_s.doc.MapX;
        setRangeText(1, numberText(StartX));
    }
    if (StartX <= 0) {
        StartX = 1;
        setRangeText(1, numberText(StartX));
    }
}

void PrintDialogModel::Text2_Change()
{
    StartY = Val(Text2.Text);
    if (StartY > m_s.doc.MapY) {
        StartY = m_s.doc.MapY;
        setRangeText(2, numberText(StartY));
    }
    if (StartY <= 0) {
        StartY = 1;
        setRangeText(2, numberText(StartY));
    }
}

void PrintDialogModel::Text3_Change()
{
    EndX = Val(Text3.Text);
    if (EndX < 0) {
        EndX = 1;
        setRangeText(3, numberText(EndX));
    }
    if (EndX > m_s.doc.MapX) {
        EndX = m_s.doc.MapX;
        setRangeText(3, numberText(EndX));
    }
}

void PrintDialogModel::Text4_Change()
{
    EndY = Val(Text4.Text);
    if (EndY < 0) {
        EndY = 1;
        setRangeText(4, numberText(EndY));
    }
    if (EndY > m_s.doc.MapY) {
        EndY = m_s.doc.MapY;
        setRangeText(4, numberText(EndY));
    }
}

void PrintDialogModel::message(const QString &text)
{
    m_s.dialogs.msgBox(text, MsgButtons::Ok, MsgIcon::None, u"Tavro"_s);
}

void PrintDialogModel::Command2_Click()
{
    close();
}

void PrintDialogModel::Command1_Click(Printer &printer)
{
    if (!printer.available()) {
        message(u"プリンタが見つかりません。通常使うプリンタを設定してから印刷してください。"_s);
        return;
    }
    const auto refused = [&](const QString &what) {
        message(u"プリンタが%1の設定を受け付けませんでした。印刷を中止します。"_s.arg(what));
    };
    const int paper = chosen(Combo1);
    if (!printer.setPaperSize(paper == 1 || paper == 3 ? 13 : 9)) {
        refused(u"用紙サイズ"_s);
        return;
    }
    if (!printer.setPrintQuality(-1 - chosen(Combo2))) {
        refused(u"印刷クォリティ"_s);
        return;
    }
    if (!printer.setColorMode(chosen(Combo3) == 0 ? 2 : 1)) {
        refused(u"印刷モード"_s);
        return;
    }

    if (!preparePicture())
        return;

    int zoom = 100;
    if (Check1) {
        const QSizeF area = printer.printableSizeMM();
        zoom = fitZoom(area.width(), area.height());
    }
    const auto failed = [&]() {
        const QString why = printer.errorString();
        message(why.isEmpty() ? u"印刷できませんでした。"_s
                              : u"印刷できませんでした。\r%1"_s.arg(why));
    };
    if (!printer.beginDocument()) {
        failed();
        return;
    }
    if (!printer.printImage(m_handOver, 10.0, 10.0, pixelMM(TwipsPerPixelX),
                            pixelMM(TwipsPerPixelY), zoom)) {
        printer.abortDocument();
        failed();
        return;
    }
    if (!printer.endDocument()) {
        failed();
        return;
    }
    close();
}

bool PrintDialogModel::preparePicture()
{
    const MapDocument &doc = m_s.doc;
    PrintLayout l;
    static constexpr int centimetres[] = {0, 1, 2, 3, 5};
    const int size = chosen(Combo4);
    if (size > 0 && size < 5) {
        l.PrnCellW = centimetres[size] * int(IntDiv(567, TwipsPerPixelX));
        l.PrnCellH = centimetres[size] * int(IntDiv(567, TwipsPerPixelY));
    }

    if (!Check2) {
        l.PrnCols = doc.MapX;
        l.PrnRows = doc.MapY;
    } else {
        // Whole cells only: a fraction typed into a box counts as its whole part, and the Start
        // boxes never go below the first column or row. The range is refused on the values as
        // typed, and also when their whole parts leave no column or row.
        const auto whole = [](double v, double lo, double hi) {
            return int(std::clamp(std::floor(v), lo, hi));
        };
        const int sx = whole(StartX, 1, doc.MapX);
        const int sy = whole(StartY, 1, doc.MapY);
        const int ex = whole(EndX, 0, doc.MapX);
        const int ey = whole(EndY, 0, doc.MapY);
        QString refusal;
        if (StartX > EndX || sx > ex)
            refusal = u"Start X が End X より大きいと正しく印刷できません"_s;
        if (StartY > EndY || sy > ey)
            refusal = u"Start Y が End Y より大きいと正しく印刷できません"_s;
        if (!refusal.isEmpty()) {
            message(refusal);
            return false;
        }
        l.PrnOffX = sx - 1;
        l.PrnOffY = sy - 1;
        l.PrnCols = ex - sx + 1;
        l.PrnRows = ey - sy + 1;
    }
    m_layout = l;

    const qint64 W = l.canvasWidth();
    const qint64 H = l.canvasHeight();
    const auto tooLarge = [&]() {
        message(u"印刷する画像が大きすぎて作れません（%1 × %2 ピクセル）。範囲を狭くするか、"
                u"拡大印刷の大きさを小さくしてください。"_s.arg(W)
                    .arg(H));
    };
    const int paper = chosen(Combo1);
    const bool turned = paper == 2 || paper == 3;
    if (W <= 0 || H <= 0 || W > std::numeric_limits<int>::max()
        || H > std::numeric_limits<int>::max() || !canvasFits(W, H, turned)) {
        tooLarge();
        return false;
    }
    m_handOver = QImage();
    Picture2.setSize(1, 1);
    const qint32 back = doc.ColTab[std::size_t(std::clamp(doc.BackCol, 0, 28))];
    Picture1.setBackColor(back);
    Picture1.setSize(int(W), int(H));
    if (Picture1.image().isNull()) {
        Picture1.setSize(1, 1);
        tooLarge();
        return false;
    }
    renderPrint(doc, m_s.form.Picture6, Picture1, l, chosen(Combo5));

    if (turned) {
        const QImage quarter = turnClockwise(Picture1.image());
        if (quarter.isNull()) {
            tooLarge();
            return false;
        }
        Picture2.setBackColor(back);
        Picture2.setImage(quarter);
        m_handOver = Picture2.image();
    } else {
        m_handOver = Picture1.image();
    }
    return true;
}

int PrintDialogModel::fitZoom(double printableWidthMM, double printableHeightMM) const
{
    const float twipsPerMM = float(1440.0 / 25.4);
    const float heightMM = float(m_handOver.height()) * float(TwipsPerPixelY) / twipsPerMM;
    const float widthMM = float(m_handOver.width()) * float(TwipsPerPixelX) / twipsPerMM;
    const float rH = (float(printableHeightMM) - 20.0f) / heightMM;
    const float rW = (float(printableWidthMM) - 20.0f) / widthMM;
    const float r = rH > rW ? rW : rH;
    return int(std::floor(100.0f * r));
}

} // namespace tavro
