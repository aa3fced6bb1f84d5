/*
 * Turns repaint requests into Qt updates, copies a widget's picture into a GdiBitmap, and gives a
 * paint handler its drawing context. Invalidate calls queue a paint event; while that event is in
 * hand, a WindowPaint opens a painter on the widget and wraps it in a DeviceContext. RenderTo
 * draws the widget afresh, GrabShown reads the screen, and both hand over their pixels through
 * CopyImage.
 */
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowInternal.h"

// ---- repainting --------------------------------------------------------------------------------

void Window::Invalidate(bool erase)
{
    // The flag is sticky: a later call with erase false can't cancel an erase already asked for.
    // It is recorded even while no widget exists.
    impl_->erasePending = impl_->erasePending || erase;
    if (impl_->widget != nullptr) {
        impl_->widget->update();
    }
}

void Window::InvalidateRect(const PixelRect& r, bool erase)
{
    impl_->erasePending = impl_->erasePending || erase;
    if (impl_->widget != nullptr) {
        impl_->widget->update(QRect(r.left, r.top, r.Width(), r.Height()));
    }
}

void Window::UpdateWindow()
{
    // repaint() paints at once, unlike update(), so a call from inside a paint event would
    // recurse; a set paintEvent blocks that.
    if (impl_->widget != nullptr && impl_->paintEvent == nullptr) {
        impl_->widget->repaint();
    }
}

void Window::SetBackgroundColor(Rgb color)
{
    impl_->background = color;
}
Rgb Window::BackgroundColor() const
{
    return impl_->background;
}

namespace {

bool CopyImage(const QImage& image, GdiBitmap& target)
{
    std::vector<Rgb> pixels;
    // Widening to size_t before multiplying keeps the product out of int range limits.
    pixels.reserve(size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = image.pixel(x, y);
            pixels.push_back(MakeRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    }
    return target.CreateFromPixels(image.width(), image.height(), pixels);
}

}  // namespace

bool WindowInternal::RenderWidget(QWidget* widget, GdiBitmap& target)
{
    if (widget == nullptr || widget->width() < 1 || widget->height() < 1) {
        return false;
    }
    QImage image(widget->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so whatever the widget leaves unpainted comes out
    // white.
    image.fill(Qt::white);
    widget->render(&image);
    return CopyImage(image, target);
}

bool Window::RenderTo(GdiBitmap& target)
{
    return WindowInternal::RenderWidget(impl_->widget, target);
}

bool Window::GrabShown(GdiBitmap& target)
{
    QWidget* widget = impl_->widget;
    if (widget == nullptr || !widget->isVisible() || widget->width() < 1 || widget->height() < 1) {
        return false;
    }
    QWidget* top = widget->window();
    QScreen* screen = top->screen();
    if (screen == nullptr) {
        return false;
    }
    // The grab goes through the top-level window's id, so the widget's corner must be given in
    // that window's coordinates.
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    const QPixmap shown =
        screen->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height());
    return !shown.isNull() && CopyImage(shown.toImage(), target);
}

// ---- WindowPaint -------------------------------------------------------------------------------

struct WindowPaint::Impl {
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<DeviceContext> dc;
    PixelRect rect;
};

WindowPaint::WindowPaint(Window& window) : impl_(std::make_unique<Impl>())
{
    QWidget* widget = static_cast<QWidget*>(window.NativeWidget());
    QPaintEvent* event = WindowEvents::ImplOf(window).paintEvent;
    if (widget == nullptr || event == nullptr) {
        // Outside a paint event there is still a context, so DC() can dereference its pointer.
        impl_->dc = std::make_unique<DeviceContext>();
        return;
    }
    impl_->painter = std::make_unique<QPainter>(widget);
    impl_->dc = DeviceContext::ForNativePainter(impl_->painter.get(),
                                                {widget->width(), widget->height()}, false);
    QRect r = event->rect();
    // The right and bottom edges are exclusive: left 10 with width 30 gives 40, where
    // QRect::right() would give 39.
    impl_->rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

WindowPaint::~WindowPaint()
{
    // The context draws through the painter's raw pointer, so it must go before the painter ends.
    impl_->dc.reset();
    if (impl_->painter) {
        impl_->painter->end();
    }
}

DeviceContext& WindowPaint::DC()
{
    return *impl_->dc;
}
PixelRect WindowPaint::PaintRect() const
{
    return impl_->rect;
}
