/*
 * Exercises the widget for editing an ellipse over a picture by sending it mouse events and
 * reading the ellipse back from the shared settings object. The widget and the tests work on the
 * same Ellipse, so a drag shows up in the settings and a value set there shows up in the track
 * points. Points 0 and 1 are the two ends of axis A, point 2 is an end of axis B and point 4 is
 * the centre. Track points are in picture coordinates, mouse positions in widget coordinates, and
 * the zoom factor converts between them.
 */
#include "app/ellipse.h"
#include "capture/ellipsepositionwidget.h"
#include "capture/ellipsepossettings.h"

#include "testsupport.h"

#include <QSignalSpy>

#include <cmath>

namespace {
// Delivers the event at once, without the event queue, so callers can check the result on the next
// line. A release reports no button as still held; the other types report the given one.
void send(QWidget* w, QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, at, w->mapToGlobal(at.toPoint()), button,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
        Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Drags track point `index` to the widget position.
void drag(EllipsePositionWidget& w, int index, const QPointF& to)
{
    // Track points do not include the zoom, so they are scaled to get the place to press.
    const QPointF from = w.trackPoint(index) * w.getZoom();
    send(&w, QEvent::MouseButtonPress, from);
    // A failed QCOMPARE returns from this helper only. The calling test is marked as failed but
    // goes on to its next line.
    QCOMPARE(w.dragIndex(), index);
    send(&w, QEvent::MouseMove, to);
    send(&w, QEvent::MouseButtonRelease, to);
    QCOMPARE(w.dragIndex(), int(EllipsePositionWidget::NoTrackPoint));
}
} // namespace

class TestEllipsePositionWidget : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = new EllipsePosSettings(this);
        // Nothing is saved under this group, so each test starts from the defaults: centre 185,
        // 142.5 and both half axes 60. The numbers in the tests below rely on them.
        m_settings->loadFromConfig(QStringLiteral("unsaved"));
        m_widget = new EllipsePositionWidget(m_settings, QSize(370, 285));
    }
    void cleanup()
    {
        // The widget goes first because it was built on the settings object. Deleting the settings
        // here also takes it off the child list of this test object, so it is not deleted again.
        delete m_widget;
        delete m_settings;
    }

    void startsOverNoise()
    {
        QCOMPARE(m_widget->size(), QSize(370, 285));
        QCOMPARE(m_widget->sizeHint(), QSize(370, 285));
        QVERIFY(!m_widget->changed());
        QVERIFY(m_widget->showEraseRadius());
        QVERIFY(!m_widget->showSectors());
        // The centre is half of 370 by 285. With half axes of 60, point 0 lies at y = 142.5 - 60 =
        // 82.5 and point 2 at x = 185 + 60 = 245.
        QCOMPARE(m_widget->trackPoint(4), QPointF(185, 142.5));
        // Point 0 lies axis A along theta (straight up), point 2 axis B a quarter turn on.
        QVERIFY(std::fabs(m_widget->trackPoint(0).y() - 82.5) < 1e-9);
        QVERIFY(std::fabs(m_widget->trackPoint(2).x() - 245) < 1e-9);
    }

    void reset()
    {
        m_settings->setEraseRadius(50);
        m_settings->ellipse()->set(100, 100, 30, 20, 1);
        // Created after the ellipse was altered, so it counts just two steps: setImage() clears
        // the flag and resetEllipse() sets it again.
        QSignalSpy changedSpy(m_widget, &EllipsePositionWidget::changedChanged);
        m_widget->setImage(QImage(370, 285, QImage::Format_Grayscale8));
        QVERIFY(!m_widget->changed());
        m_widget->resetEllipse();
        QCOMPARE(m_settings->eraseRadius(), 120u);
        // A reset gives half axes of 57, not the 60 that loading an empty group gives. The angle
        // is 3π/2 to six decimals.
        QCOMPARE(m_settings->ellipse()->toString(),
            QStringLiteral("185.000000|142.500000|57.000000|57.000000|4.712389"));
        QVERIFY(m_widget->changed());
        QCOMPARE(changedSpy.count(), 2);
    }

    void keptInsideThePicture_data()
    {
        QTest::addColumn<QList<double>>("ellipse");
        QTest::addColumn<QList<double>>("fixed");
        QTest::newRow("inside") << QList<double> {100, 100, 30, 20}
                                << QList<double> {100, 100, 30, 20};
        // The centre stays 10 away from each border: 500 becomes 370 - 10 = 360 and -5 becomes 10.
        // The rows below show the same lower limit of 10 for the axes, even for a negative length,
        // and upper limits of 360 and 275.
        QTest::newRow("centre beyond")
            << QList<double> {500, -5, 30, 20} << QList<double> {360, 10, 30, 20};
        QTest::newRow("axes too long")
            << QList<double> {100, 100, 400, 300} << QList<double> {100, 100, 360, 275};
        QTest::newRow("axes too short")
            << QList<double> {100, 100, 2, -4} << QList<double> {100, 100, 10, 10};
    }
    void keptInsideThePicture()
    {
        QFETCH(QList<double>, ellipse);
        QFETCH(QList<double>, fixed);
        Ellipse* e = m_settings->ellipse();
        e->set(ellipse[0], ellipse[1], ellipse[2], ellipse[3], 1);
        // Read right after set() with no event loop in between, so the correction must happen
        // within that call.
        QCOMPARE((QList<double> {e->cx(), e->cy(), e->axisA(), e->axisB()}), fixed);
        QCOMPARE(m_widget->trackPoint(4), QPointF(fixed[0], fixed[1]));
    }

    void dragCentreToCorners()
    {
        drag(*m_widget, 4, QPointF(0, 0));
        QCOMPARE(m_settings->ellipse()->cx(), 10.0);
        QCOMPARE(m_settings->ellipse()->cy(), 10.0);
        QVERIFY(m_widget->changed());
        // The target lies outside the 370 by 285 widget, as it can when the pointer is dragged
        // past the edge; the centre stops at the limits.
        drag(*m_widget, 4, QPointF(600, 600));
        QCOMPARE(m_settings->ellipse()->cx(), 360.0);
        QCOMPARE(m_settings->ellipse()->cy(), 275.0);
    }

    void dragAxisEndToCentre()
    {
        // A distance of 0 from the centre would leave no axis, so the length stops at its minimum
        // of 10.
        drag(*m_widget, 0, QPointF(185, 142.5));
        QCOMPARE(m_settings->ellipse()->axisA(), 10.0);
    }

    void dragTurnsTheEllipse()
    {
        // Point 2 straight to the right: axis B lies at theta + π/2, so theta points up.
        // (Mouse positions are whole pixels.)
        m_settings->ellipse()->setCy(142);
        // Starts from an angle that is neither the default nor the expected one, so only the drag
        // can produce the result. The new half axis is the distance from the centre, 235 - 185 =
        // 50, and an angle of -π/2 is stored as 3π/2.
        m_settings->ellipse()->setTheta(1.0);
        drag(*m_widget, 2, QPointF(235, 142));
        QCOMPARE(m_settings->ellipse()->theta(), 3 * M_PI / 2);
        QCOMPARE(m_settings->ellipse()->axisB(), 50.0);
        // Point 1 straight down: axis A points the other way, up.
        m_settings->ellipse()->setTheta(1.0);
        // Point 1 is the far end of axis A, so half a turn is added to its direction: π/2 + π =
        // 3π/2. The length is 222 - 142 = 80.
        drag(*m_widget, 1, QPointF(185, 222));
        QCOMPARE(m_settings->ellipse()->theta(), 3 * M_PI / 2);
        QCOMPARE(m_settings->ellipse()->axisA(), 80.0);
    }

    void hitArea_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("dx");
        QTest::addColumn<int>("hit");
        QTest::newRow("4 pixels away") << 1.0 << 4.0 << 4;
        QTest::newRow("5 pixels away") << 1.0 << 5.0 << int(EllipsePositionWidget::NoTrackPoint);
        // The hit distance is measured in picture pixels: at zoom 2, 8 screen pixels are 4 and
        // still hit, while 10 are 5 and miss.
        QTest::newRow("zoomed, 8 screen pixels") << 2.0 << 8.0 << 4;
        QTest::newRow("zoomed, 10 screen pixels")
            << 2.0 << 10.0 << int(EllipsePositionWidget::NoTrackPoint);
    }
    void hitArea()
    {
        QFETCH(double, zoom);
        QFETCH(double, dx);
        QFETCH(int, hit);
        m_widget->setZoom(zoom);
        QCOMPARE(m_widget->size(), QSize(qRound(370 * zoom), qRound(285 * zoom)));
        const QPointF centre = m_widget->trackPoint(4) * zoom;
        QCOMPARE(m_widget->findTrackPoint(centre.x() + dx, centre.y()), hit);
    }

    void pressBesidePointsDragsNothing()
    {
        const QString was = m_settings->ellipse()->toString();
        // Far from every track point, as the ellipse reaches no more than 60 from its centre. The
        // move that follows must then leave the ellipse as it was.
        send(m_widget, QEvent::MouseButtonPress, QPointF(20, 20));
        QCOMPARE(m_widget->dragIndex(), int(EllipsePositionWidget::NoTrackPoint));
        send(m_widget, QEvent::MouseMove, QPointF(40, 40));
        QCOMPARE(m_settings->ellipse()->toString(), was);
        // Leaving the widget ends a drag.
        send(m_widget, QEvent::MouseButtonPress, m_widget->trackPoint(4));
        QCOMPARE(m_widget->dragIndex(), 4);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_widget, &leave);
        QCOMPARE(m_widget->dragIndex(), int(EllipsePositionWidget::NoTrackPoint));
    }

    void paints()
    {
        TSectorSet sectors;
        sectors.divideEqual(16);
        m_widget->setSectors(sectors);
        m_widget->setShowSectors(true);
        // grab() renders the widget into a pixmap, so it need not be on screen.
        const QImage picture = m_widget->grab().toImage();
        QCOMPARE(picture.size(), QSize(370, 285));
        // The ellipse is drawn (dark green) on the noise.
        bool green = false;
        // Both loops stop at the first match. The colour must match exactly, so at least one pixel
        // has to carry the pure line colour without blending.
        for (int y = 0; y < picture.height() && !green; ++y) {
            for (int x = 0; x < picture.width() && !green; ++x)
                green = QColor(picture.pixel(x, y)) == QColor(0x00a14b);
        }
        QVERIFY(green);
    }

private:
    EllipsePosSettings* m_settings = nullptr;
    EllipsePositionWidget* m_widget = nullptr;
};

GLIMORA_TEST_MAIN(TestEllipsePositionWidget)
#include "tst_ellipsepositionwidget.moc"
