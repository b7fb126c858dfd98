/*
 * Paints the small hand-drawn widgets and turns their mouse and key input into callbacks or scroll
 * actions. The canvas reads its surface through a reference and the image button asks a function
 * for its picture, so neither notices a change: the owner has to call update(). Labels and the
 * note box keep their own text and ask for a repaint themselves when a setter changes it. The
 * mouse callbacks may be left empty; the handlers test them before calling.
 */
#include "mainwindow/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

namespace tavro {

QColor toQColor(qint32 color)
{
    // The QColor built from a QRgb ignores the alpha byte, so the result is opaque.
    return QColor(Surface::toQRgb(color));
}

namespace {

// Other buttons, such as back and forward, give 0, which the press and release handlers take as
// nothing to report.
int buttonValue(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0)
        | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftValue(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
        | (m & Qt::AltModifier ? 4 : 0);
}

// A frame of the given width along the inside of rect.
void fillFrame(QPainter &p, const QRect &rect, int width, const QColor &color)
{
    // The strips overlap at the corners, which shows only with a translucent colour. Width 3 in a
    // 25 by 25 rectangle leaves 19 by 19 free.
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    p.fillRect(x, y, w, width, color);
    p.fillRect(x, y + h - width, w, width, color);
    p.fillRect(x, y, width, h, color);
    p.fillRect(x + w - width, y, width, h, color);
}

} // namespace

// The surface is kept by reference and must outlive the widget.
CanvasWidget::CanvasWidget(const Surface &surface, QWidget *parent)
    : QWidget(parent),
      m_surface(surface)
{
    // Qt no longer clears the widget before painting, so the drawn image has to cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

void CanvasWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_surface.shown());
}

// The handlers get whole pixels, as the canvas counts them.
void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    const int b = buttonValue(event->button());
    if (onPress && b)
        onPress(b, shiftValue(event->modifiers()), std::floor(event->position().x()),
                std::floor(event->position().y()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A button value of 0 is passed on here, unlike for a press: it means moving with no button
    // held.
    if (onMove)
        onMove(buttonValue(event->buttons()), shiftValue(event->modifiers()),
               std::floor(event->position().x()), std::floor(event->position().y()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // floor keeps a drag past the left or top edge outside: -0.5 becomes -1, where truncation
    // would give 0, a pixel of the canvas.
    const int b = buttonValue(event->button());
    if (onRelease && b)
        onRelease(b, shiftValue(event->modifiers()), std::floor(event->position().x()),
                  std::floor(event->position().y()));
}

ImageButton::ImageButton(std::function<QImage()> image, QWidget *parent)
    : QWidget(parent),
      m_image(std::move(image))
{
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QImage img = m_image();
    if (!img.isNull())
        p.drawImage(0, 0, img);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    // The second press of a double click never gets here, so the flag stays false and the second
    // release raises no click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // Cleared before the callback runs, so a release counts at most once for each press.
    m_pressed = false;
    if (click && isEnabled() && onClick)
        onClick();
}

OutlineFrame::OutlineFrame(int lineWidth, qint32 color, QWidget *parent)
    : QWidget(parent),
      m_lineWidth(lineWidth),
      m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    fillFrame(p, rect(), m_lineWidth, toQColor(m_color));
}

TextLabel::TextLabel(Qt::Alignment alignment, const QFont &font, QWidget *parent)
    : QWidget(parent),
      m_alignment(alignment)
{
    setFont(font);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TextLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TextLabel::setColor(qint32 color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(toQColor(m_color));
    p.setFont(font());
    // The single-line flag keeps a line break in the text from starting a second row.
    p.drawText(rect(), int(m_alignment | Qt::AlignTop) | Qt::TextSingleLine, m_text);
}

// Drawn by hand rather than with a text edit: the box never takes input, and a text edit costs
// more to create than the rest of the main window together.
NoteBox::NoteBox(const QFont &font, QWidget *parent)
    : QWidget(parent),
      m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setFont(font);
    m_scrollBar->setEnabled(false);
}

void NoteBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void NoteBox::resizeEvent(QResizeEvent *)
{
    const int w = m_scrollBar->sizeHint().width();
    // The bar sits inside the two-pixel border: in a box of 393 by 37 it starts at 391 - w and is
    // 33 high.
    m_scrollBar->setGeometry(width() - 2 - w, 2, w, height() - 4);
}

void NoteBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Base));
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 2;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    // Leaves two pixels between text and bar. Lines that don't fit the height are clipped, as
    // nothing scrolls them.
    const QRect area = rect().adjusted(4, 3, -(m_scrollBar->width() + 4), -2);
    p.setClipRect(area);
    p.setFont(font());
    // Disabled text colour on the active base colour, whatever the widget's own state.
    p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, m_text);
}

FocusScrollBar::FocusScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void FocusScrollBar::keyPressEvent(QKeyEvent *event)
{
    // A scroll bar's controls are inverted, so that Down and the wheel go down the page; on a
    // horizontal bar Qt inverts Left and Right with them, which would step against the arrow.
    const bool left = event->key() == Qt::Key_Left;
    if (!left && event->key() != Qt::Key_Right) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Left steps down in a left-to-right layout (true != false) and up in a right-to-left one
    // (true != true), where the minimum is on the right.
    const bool towardsMinimum = left != isRightToLeft();
    triggerAction(towardsMinimum ? SliderSingleStepSub : SliderSingleStepAdd);
    event->accept();
}

void FocusScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    // Painted after the base class, which would otherwise cover the frame.
    fillFrame(p, rect(), 2, palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace tavro
