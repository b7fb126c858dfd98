#include "printing/printjob.h"

#include "document/numbers.h"
#include "printing/printer.h"
#include "session/dialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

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

double pixelMM(double twipsPerPixel)
{
    return twipsPerPixel * 25.4 / 1440.0;
}

} // namespace

qint64 memoryNeeded(qint64 width, qint64 height, bool turned)
{
    // Per pixel: the canvas and the turned copy at 4 bytes each; the page document holds a grey
    // copy for monochrome (4), the picture's colour and alpha planes (3 + 1) and their
    // compressed form (up to 3), with a byte to spare for the document around it.
    constexpr qint64 Canvas = 4;
    constexpr qint64 PageDocument = 4 + 3 + 1 + 3 + 1;
    return width * height * (Canvas + (turned ? Canvas : 0) + PageDocument);
}

bool canvasFits(qint64 width, qint64 height, bool turned, qint64 available)
{
    return available < 0 || memoryNeeded(width, height, turned) <= available;
}

int fitZoom(const QImage &picture, double twipsPerPixelX, double twipsPerPixelY,
            double printableWidthMM, double printableHeightMM)
{
    const float twipsPerMM = float(1440.0 / 25.4);
    const float heightMM = float(picture.height()) * float(twipsPerPixelY) / twipsPerMM;
    const float widthMM = float(picture.width()) * float(twipsPerPixelX) / twipsPerMM;
    const float rH = (float(printableHeightMM) - 20.0f) / heightMM;
    const float rW = (float(printableWidthMM) - 20.0f) / widthMM;
    const float r = rH > rW ? rW : rH;
    return int(std::floor(100.0f * r));
}

PrintJob::PrintJob(const MapDocument &doc, const Surface &tileSheet, Dialogs &dialogs,
                   const PrintChoices &choices, PrintPictures pictures,
                   std::function<qint64()> availableMemory)
    : m_doc(doc),
      m_tileSheet(tileSheet),
      m_dialogs(dialogs),
      m_choices(choices),
      m_pictures(pictures),
      m_availableMemory(std::move(availableMemory))
{
}

void PrintJob::message(const QString &text)
{
    m_dialogs.msgBox(text, MsgButtons::Ok, MsgIcon::None, u"Tavro"_s);
}

bool PrintJob::run(Printer &printer)
{
    if (!printer.available()) {
        message(u"プリンタが見つかりません。通常使うプリンタを設定してから印刷してください。"_s);
        return false;
    }
    const auto refused = [&](const QString &what) {
        message(u"プリンタが%1の設定を受け付けませんでした。印刷を中止します。"_s.arg(what));
    };
    const int paper = m_choices.paper;
    if (!printer.setPaperSize(paper == 1 || paper == 3 ? 13 : 9)) {
        refused(u"用紙サイズ"_s);
        return false;
    }
    if (!printer.setPrintQuality(-1 - m_choices.quality)) {
        refused(u"印刷クォリティ"_s);
        return false;
    }
    if (!printer.setColorMode(m_choices.colour == 0 ? 2 : 1)) {
        refused(u"印刷モード"_s);
        return false;
    }

    // The canvas is sized to what the process may take, but the page document's own copies can
    // still find the memory gone (another program took it meanwhile): such a job ends with a
    // message like any refusal, and the dialog stays.
    bool started = false;
    try {
        if (!preparePicture())
            return false;

        int zoom = 100;
        if (m_choices.fit) {
            const QSizeF area = printer.printableSizeMM();
            zoom = fitZoom(m_pictures.handOver, m_choices.TwipsPerPixelX, m_choices.TwipsPerPixelY,
                           area.width(), area.height());
        }
        const auto failed = [&]() {
            const QString why = printer.errorString();
            message(why.isEmpty() ? u"印刷できませんでした。"_s
                                  : u"印刷できませんでした。\r%1"_s.arg(why));
        };
        if (!printer.beginDocument()) {
            failed();
            return false;
        }
        started = true;
        if (!printer.printImage(m_pictures.handOver, 10.0, 10.0, pixelMM(m_choices.TwipsPerPixelX),
                                pixelMM(m_choices.TwipsPerPixelY), zoom)) {
            printer.abortDocument();
            failed();
            return false;
        }
        started = false;
        if (!printer.endDocument()) {
            failed();
            return false;
        }
    } catch (const std::bad_alloc &) {
        if (started)
            printer.abortDocument();
        m_pictures.handOver = QImage();
        m_pictures.Picture1.setSize(1, 1);
        m_pictures.Picture2.setSize(1, 1);
        message(u"メモリが足りないため印刷できませんでした（%1 × %2 ピクセル）。範囲を狭くするか、"
                u"拡大印刷の大きさを小さくしてください。"_s.arg(m_pictures.layout.canvasWidth())
                    .arg(m_pictures.layout.canvasHeight()));
        return false;
    }
    return true;
}

bool PrintJob::preparePicture()
{
    const MapDocument &doc = m_doc;
    const PrintChoices &c = m_choices;
    PrintLayout l;
    static constexpr int centimetres[] = {0, 1, 2, 3, 5};
    const int size = c.cellSize;
    if (size > 0 && size < 5) {
        l.PrnCellW = centimetres[size] * int(IntDiv(567, c.TwipsPerPixelX));
        l.PrnCellH = centimetres[size] * int(IntDiv(567, c.TwipsPerPixelY));
    }

    if (!c.range) {
        l.PrnCols = doc.MapX;
        l.PrnRows = doc.MapY;
    } else {
        // Whole cells only: a fraction typed into a box counts as its whole part, and the Start
        // boxes never go below the first column or row. The range is refused on the values as
        // typed, and also when their whole parts leave no column or row.
        const auto whole = [](double v, double lo, double hi) {
            return int(std::clamp(std::floor(v), lo, hi));
        };
        const int sx = whole(c.StartX, 1, doc.MapX);
        const int sy = whole(c.StartY, 1, doc.MapY);
        const int ex = whole(c.EndX, 0, doc.MapX);
        const int ey = whole(c.EndY, 0, doc.MapY);
        QString refusal;
        if (c.StartX > c.EndX || sx > ex)
            refusal = u"Start X が End X より大きいと正しく印刷できません"_s;
        if (c.StartY > c.EndY || sy > ey)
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
    m_pictures.layout = l;

    Surface &Picture1 = m_pictures.Picture1;
    Surface &Picture2 = m_pictures.Picture2;
    QImage &handOver = m_pictures.handOver;
    const qint64 W = l.canvasWidth();
    const qint64 H = l.canvasHeight();
    const auto tooLarge = [&]() {
        message(u"印刷する画像が大きすぎて作れません（%1 × %2 ピクセル）。範囲を狭くするか、"
                u"拡大印刷の大きさを小さくしてください。"_s.arg(W)
                    .arg(H));
    };
    const bool turned = c.paper == 2 || c.paper == 3;
    const qint64 available = m_availableMemory ? m_availableMemory() : -1;
    if (W <= 0 || H <= 0 || W > std::numeric_limits<int>::max()
        || H > std::numeric_limits<int>::max() || !canvasFits(W, H, turned, available)) {
        tooLarge();
        return false;
    }
    handOver = QImage();
    Picture2.setSize(1, 1);
    // The reader takes colour numbers 1..28 only, so a number without an entry comes from no
    // file; black stands in for it as for every other colour.
    const qint32 back = doc.paletteColor(doc.BackCol).value_or(0);
    Picture1.setBackColor(back);
    Picture1.setSize(int(W), int(H));
    if (Picture1.image().isNull()) {
        Picture1.setSize(1, 1);
        tooLarge();
        return false;
    }
    renderPrint(doc, m_tileSheet, Picture1, l, c.rulers);

    if (turned) {
        const QImage quarter = turnClockwise(Picture1.image());
        if (quarter.isNull()) {
            tooLarge();
            return false;
        }
        Picture2.setBackColor(back);
        Picture2.setImage(quarter);
        handOver = Picture2.image();
    } else {
        handOver = Picture1.image();
    }
    return true;
}

} // namespace tavro
