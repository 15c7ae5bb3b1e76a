#pragma once

// A painted item shown in a real white window, and the same item painted by hand over white: the two pictures a
// test of ink compares.

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Shows the item filling a white window of the given size; false when the window is not shown.
inline bool showInWhiteWindow(QQuickWindow &window, QQuickItem &item, const QSize &size)
{
    window.setColor(Qt::white);
    window.resize(size);
    item.setParentItem(window.contentItem());
    item.setSize(size);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Waits for the window's next frame after asking for one.
inline bool nextFrame(QQuickWindow &window, QSignalSpy &frames)
{
    const int before = int(frames.count());
    window.update();
    return QTest::qWaitFor([&] { return frames.count() > before; }, 10000);
}

// What a white window shows of a painted item: its paint into a transparent surface, over white.
template<typename Item>
QImage overWhite(Item &item, const QSize &size)
{
    QImage surface(size, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    item.paint(&painter);
    painter.end();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    painter.begin(&image);
    painter.drawImage(0, 0, surface);
    return image;
}
