#include "magnifierlensitem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class TestMagnifierLensItem : public QObject
{
    Q_OBJECT

    struct FakeScreen {
        QList<QRect> requests;
        bool fail = false;
        QColor colour = Qt::green;
    };

    static void attach(MagnifierLensItem &item, FakeScreen &fake, QPoint cursor)
    {
        item.setCursorSource([cursor] { return cursor; });
        item.setScreenGrabber([&fake](QScreen *, const QRect &rect) {
            fake.requests << rect;
            if (fake.fail)
                return QPixmap();
            QPixmap pixmap(rect.size());
            pixmap.fill(fake.colour);
            return pixmap;
        });
    }

private slots:
    void zoomSteps_data()
    {
        QTest::addColumn<double>("requested");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("emitted");
        QTest::newRow("above the range") << 5.0 << 4.0 << 1;
        QTest::newRow("below the range") << 1.0 << 1.25 << 1;
        QTest::newRow("unchanged") << 2.0 << 2.0 << 0;
        QTest::newRow("quarter step") << 2.25 << 2.25 << 1;
    }

    void zoomSteps()
    {
        QFETCH(double, requested);
        QFETCH(double, stored);
        QFETCH(int, emitted);
        MagnifierLensItem item;
        QSignalSpy spy(&item, &MagnifierLensItem::zoomFactorChanged);
        item.setZoomFactor(requested);
        QCOMPARE(item.zoomFactor(), stored);
        QCOMPARE(spy.count(), emitted);
    }

    void grabSide_data()
    {
        QTest::addColumn<qreal>("itemSide");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("side");
        QTest::newRow("scale 1.2, zoom 2: exact doubling") << qreal(242) << 2.0 << 121;
        QTest::newRow("zoom 4, halves away from zero") << qreal(242) << 4.0 << 61;
        QTest::newRow("zoom 1.25") << qreal(242) << 1.25 << 194;
        QTest::newRow("never below 16") << qreal(20) << 4.0 << 16;
    }

    void grabSide()
    {
        QFETCH(qreal, itemSide);
        QFETCH(double, zoom);
        QFETCH(int, side);
        QCOMPARE(MagnifierLensItem::grabSide(itemSide, itemSide, zoom), side);
    }

    void grabsOnlyWhileActive()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QPoint centre = screen->geometry().center();
        MagnifierLensItem item;
        FakeScreen fake;
        attach(item, fake, centre);
        item.setSize(QSizeF(242, 242));
        QSignalSpy spy(&item, &MagnifierLensItem::activeChanged);
        item.setActive(true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(item.isGrabbing());
        QCOMPARE(fake.requests.size(), 1); // at once, not at the first tick
        const QRect expected = MagnifierLensItem::grabSquare(centre, 121).translated(-screen->geometry().topLeft());
        QCOMPARE(fake.requests.first(), expected);
        QTRY_VERIFY(fake.requests.size() >= 3); // and again on the timer
        // A failing grab keeps the previous image.
        fake.fail = true;
        item.captureFrame();
        QVERIFY(!item.lastImage().isNull());
        item.setActive(false);
        QVERIFY(!item.isGrabbing());
        QVERIFY(item.lastImage().isNull());
        const int made = fake.requests.size();
        item.captureFrame();
        QCOMPARE(fake.requests.size(), made);
    }

    void notLaidOutGrabsNothing()
    {
        MagnifierLensItem item;
        FakeScreen fake;
        attach(item, fake, QPoint(10, 10));
        item.setActive(true);
        QCOMPARE(fake.requests.size(), 0);
        item.setSize(QSizeF(100, 100));
        QTRY_COMPARE(fake.requests.size(), 1);
    }

    // Near the screen's corner the square is cut to the screen.
    void cutToScreen()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect geometry = screen->geometry();
        MagnifierLensItem item;
        FakeScreen fake;
        attach(item, fake, geometry.topLeft() + QPoint(10, 20));
        item.setSize(QSizeF(242, 242));
        item.setActive(true);
        QCOMPARE(fake.requests.value(0), QRect(0, 0, 10 + 61, 20 + 61));
    }

    void paintsInsideCircle()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        MagnifierLensItem item;
        FakeScreen fake;
        attach(item, fake, screen->geometry().center());
        item.setSize(QSizeF(100, 100));
        auto render = [&item] {
            QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            item.paint(&painter);
            return image;
        };
        QImage image = render();
        QCOMPARE(QColor::fromRgba(image.pixel(50, 50)).alpha(), 220); // dark fill without an image
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
        item.setActive(true);
        image = render();
        QCOMPARE(QColor(image.pixel(50, 50)), QColor(Qt::green));
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
    }
};

QTEST_MAIN(TestMagnifierLensItem)
#include "tst_magnifierlensitem.moc"
