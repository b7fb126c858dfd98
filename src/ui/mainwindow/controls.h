#pragma once

// Small widgets the main window and its dialogs are built from: the canvas that shows a
// surface, a picture that raises a click, a rectangle outline, and a label that paints its text
// on whatever lies under it.

#include "render/surface.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include <functional>

namespace tavro {

// Shows a surface as it stands (its picture where one is set) and forwards the mouse. Button
// values: 1 left, 2 right, 4 middle (for a move, the sum of the buttons held); shift state:
// 1 shift, 2 ctrl, 4 alt; x, y in the canvas's pixels.
class CanvasWidget : public QWidget
{
public:
    using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

    CanvasWidget(const Surface &surface, QWidget *parent);

    MouseHandler onPress, onMove, onRelease;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // The second press of a double click is no press of its own: only the release that
    // follows it reaches the tools.
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const Surface &m_surface;
};

// A picture that raises onClick when pressed and released over it with the left button. A
// disabled one raises nothing.
class ImageButton : public QWidget
{
public:
    ImageButton(std::function<QImage()> image, QWidget *parent);

    // What the button shows now.
    QImage image() const { return m_image(); }
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // A double click is one click.
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<QImage()> m_image;
    bool m_pressed = false;
};

// The outline of the widget's rectangle, drawn inside it; mouse events pass through.
class OutlineFrame : public QWidget
{
public:
    OutlineFrame(int lineWidth, qint32 color, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_lineWidth;
    qint32 m_color;
};

// Text on a transparent ground in one colour, aligned left, centred or right at the top of
// the box and cut off at its edges; mouse events pass through to the control beneath.
class TextLabel : public QWidget
{
public:
    TextLabel(Qt::Alignment alignment, const QFont &font, QWidget *parent);

    QString text() const { return m_text; }
    qint32 color() const { return m_color; }
    void setText(const QString &text);
    void setColor(qint32 color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_alignment;
    QString m_text;
    qint32 m_color = 0;
};

// A multi-line text box that only shows its text: sunken border, a vertical scroll bar, text
// wrapped at the box's width. It takes no input, as a disabled text box.
class NoteBox : public QWidget
{
public:
    NoteBox(const QFont &font, QWidget *parent);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_scrollBar;
    QString m_text;
};

// A horizontal scroll bar that takes the keyboard focus: the arrow keys step the way they
// point, and a frame in the highlight colour shows the bar that has the focus.
class FocusScrollBar : public QScrollBar
{
public:
    explicit FocusScrollBar(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Qt's colour for a 0xBBGGRR value.
QColor toQColor(qint32 color);

} // namespace tavro
