#pragma once

// A printer that records what the print job asks of it, and can be told to be missing or to
// refuse a setting.

#include "printing/printer.h"

#include <QStringList>

namespace tavro::test {

class FakePrinter : public Printer
{
public:
    bool present = true;
    int refusePaper = 0; // a paper code the printer refuses
    bool refuseQuality = false;
    bool refuseColor = false;
    bool refuseJob = false; // the print system does not take the page
    QSizeF area{190.0, 277.0};

    QStringList calls;
    int paper = 0, quality = 0, color = 0;
    QImage picture;
    double x = 0, y = 0, pixelWidth = 0, pixelHeight = 0;
    int zoom = 0;
    int pages = 0;

    bool available() const override { return present; }
    bool setPaperSize(int code) override
    {
        calls << QStringLiteral("paper %1").arg(code);
        paper = code;
        return code != refusePaper;
    }
    bool setPrintQuality(int code) override
    {
        calls << QStringLiteral("quality %1").arg(code);
        quality = code;
        return !refuseQuality;
    }
    bool setColorMode(int code) override
    {
        calls << QStringLiteral("color %1").arg(code);
        color = code;
        return !refuseColor;
    }
    QSizeF printableSizeMM() const override { return area; }
    bool beginDocument() override
    {
        calls << QStringLiteral("begin");
        return true;
    }
    bool printImage(const QImage &p, double xMM, double yMM, double pw, double ph,
                    int zoomPercent) override
    {
        calls << QStringLiteral("image");
        picture = p;
        x = xMM;
        y = yMM;
        pixelWidth = pw;
        pixelHeight = ph;
        zoom = zoomPercent;
        return true;
    }
    bool endDocument() override
    {
        calls << QStringLiteral("end");
        if (refuseJob)
            return false;
        ++pages;
        return true;
    }
    QString errorString() const override
    {
        return refuseJob ? QStringLiteral("プリンタが印刷ジョブを受け付けていません。") : QString();
    }
    void abortDocument() override { calls << QStringLiteral("abort"); }
};

} // namespace tavro::test
