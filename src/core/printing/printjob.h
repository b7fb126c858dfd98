#pragma once

// The print job that the print dialog's OK button runs: the printed cell size and block of cells
// from the dialog's choices, the canvas sized to them within the memory the process may take, the
// map drawn into it and turned for the turned papers, and the picture on one page to the printer.

#include "printing/printrender.h"
#include "render/surface.h"

#include <QImage>

#include <functional>

namespace tavro {

class Dialogs;
class MapDocument;
class Printer;

// What the job reads from the dialog: the list index of each combo box's choice, the two check
// boxes, the range as read from its boxes, and the screen's twips per pixel.
struct PrintChoices
{
    int paper = 0; // A4, B5, A4 turned, B5 turned
    int quality = 3; // draft, low, medium, high
    int colour = 1; // colour, monochrome
    int cellSize = 0; // 20 pixels, 1, 2, 3, 5 cm
    int rulers = 4; // the ruler combo box's index
    bool fit = false; // fit the picture to the paper
    bool range = false; // print only the range
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double TwipsPerPixelX = 15.0;
    double TwipsPerPixelY = 15.0;
};

// The dialog's own values that the job sets: the block and cell size, the print canvas, the
// turned canvas and the picture handed to the printer.
struct PrintPictures
{
    PrintLayout &layout;
    Surface &Picture1;
    Surface &Picture2;
    QImage &handOver;
};

class PrintJob
{
public:
    // availableMemory gives the bytes the job may take (below 0: the system does not say).
    PrintJob(const MapDocument &doc, const Surface &tileSheet, Dialogs &dialogs,
             const PrintChoices &choices, PrintPictures pictures,
             std::function<qint64()> availableMemory);

    // The whole job on the printer; true when the page went to it. Every refusal shows its
    // message and returns false.
    bool run(Printer &printer);
    // The job from the cell size to the hand-over of the picture (no printer involved); false,
    // after its message, when the range or the canvas is refused.
    bool preparePicture();

private:
    void message(const QString &text);

    const MapDocument &m_doc;
    const Surface &m_tileSheet;
    Dialogs &m_dialogs;
    PrintChoices m_choices;
    PrintPictures m_pictures;
    std::function<qint64()> m_availableMemory;
};

// The bytes a job needs for a canvas of width x height pixels: the canvas, its turned copy when
// turned, and the page document that carries the picture to the printer.
qint64 memoryNeeded(qint64 width, qint64 height, bool turned);
// Whether such a canvas fits in available bytes (below 0: no bound known).
bool canvasFits(qint64 width, qint64 height, bool turned, qint64 available);
// The fit zoom in percent for a picture on a printable area (mm), its pixels at the screen's
// twips per pixel.
int fitZoom(const QImage &picture, double twipsPerPixelX, double twipsPerPixelY,
            double printableWidthMM, double printableHeightMM);

} // namespace tavro
