/*
 * Tests the aura view: the choice of silhouette, the sectors found under the mouse, the signals
 * for hover and click, exported pictures, and the scaling and colouring of the glow. Two documents
 * are loaded once and shared, while each test builds a view of its own. Through d() the tests
 * reach auraData, with one entry per loaded session and the projections left, front and right as
 * images 0 to 2, and projectionRects, the columns of the last paint. A test that aims at a point
 * therefore has to paint the view first, with grab() or getAsPicture().
 */
#include "views/aurawidget.h"

#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/fingersector.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget_p.h"
#include "views/fingerpanel.h"
#include "views/glowpicture.h"
#include "widgets/legendwidget.h"

#include "../document/resulttesthelpers.h"
#include "../widgets/plottesthelpers.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QSignalSpy>

#include <cmath>

namespace {

// Larger than any picture of these tests: the colour probes cover the whole picture.
const QRect Everywhere(0, 0, 100000, 100000);

// Sent straight to the widget, so it needs neither a visible window nor the real pointer. With no
// button down, QApplication passes a move on only if the widget has mouse tracking, so the hover
// tests depend on that being set.
void moveTo(QWidget& widget, const QPoint& position)
{
    QMouseEvent event(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The position is fixed near the corner and hits no particular sector; a click is reported for the
// sector highlighted before, not for the one under this point.
void press(QWidget& widget, Qt::MouseButton button)
{
    const QPoint position(5, 5);
    QMouseEvent event(QEvent::MouseButtonPress, position, widget.mapToGlobal(position), button,
        button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The device point of the ellipse point at parameter angle t of a projection.
QPoint ellipsePoint(const AuraWidget& view, int projection, double t)
{
    // The ellipse is centred on the origin of its own coordinates, and the transform carries it to
    // the widget's. The point is rounded to whole pixels, so angles close to a sector's edge may
    // land on either side of it.
    const AuraImageInfo* image = view.imageInfo(0, projection);
    return image->projectionTransform
        .map(QPointF(image->axisA * std::cos(t), image->axisB * std::sin(t)))
        .toPoint();
}

// Two sectors over the front projection: A from 5.5 through 0 to 0.5, B the rest.
void wrapFrontSectors(AuraWidget& view)
{
    // The start of A lies above its end, which marks an arc that passes through 0. Place in the
    // list and sector number are swapped on purpose (A is at index 0 with number 1), so a test can
    // tell which of the two it gets.
    view.d()->auraData[0].images[1].sectors
        = {{FingerType::FINGER_4R, 5.5, 0.5, 1, QStringLiteral("A")},
            {FingerType::FINGER_5L, 0.5, 5.5, 0, QStringLiteral("B")}};
}

} // namespace

class TestAuraWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy keeps the arguments as QVariants and needs the type registered for that.
        qRegisterMetaType<FingerType::Type>();
        PlotTest::useFixedFont();
        AppConfig::instance()->load(getSettingsFileName());
        QVERIFY(m_file.load(ResultTest::fixture(QStringLiteral("fullscan"))));
        QVERIFY(m_stress.load(ResultTest::fixture(QStringLiteral("stresstest"))));
    }

    void silhouetteByAgeAndSex_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("base");
        // The limit lies between 14 and 15: up to 14 sex plays no part, from 15 on it picks the
        // figure.
        QTest::newRow("boy of 14") << 14 << 0 << "child";
        QTest::newRow("girl of 14") << 14 << 1 << "child";
        QTest::newRow("man of 15") << 15 << 0 << "man";
        QTest::newRow("woman of 15") << 15 << 1 << "woman";
        QTest::newRow("any other sex") << 40 << 2 << "woman";
    }

    void silhouetteByAgeAndSex()
    {
        QFETCH(int, age);
        QFETCH(int, sex);
        QFETCH(QString, base);
        QCOMPARE(AuraWidgetPrivate::silhouetteBaseName(age, sex), base);
        // A base name is of use only if the resources hold all three of its projections.
        for (const char* projection : {"left", "front", "right"})
            QVERIFY(QFile::exists(QStringLiteral(":/images/%1-%2.svg").arg(base, projection)));
    }

    void loadTakesTheSessionsSilhouette()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        // A woman of 34 at the session.
        QCOMPARE(view.imageInfo(0, 1)->silhouettePath, QStringLiteral(":/images/woman-front.svg"));
        QCOMPARE(view.imageInfo(0, 2)->silhouettePath, QStringLiteral(":/images/woman-right.svg"));
        // Until a correction comes in, the energy is the plain intensity times a fixed factor;
        // correctionFromTheFingers() uses the same value to see that nothing was corrected.
        QCOMPARE(view.imageInfo(0, 1)->energy, view.imageInfo(0, 1)->intencity * 4e-6);

        // A document that was never loaded is refused, and the session loaded before stays the
        // only one.
        DataFile none;
        QVERIFY(!view.load(&none, QStringLiteral("empty")));
        QCOMPARE(view.count(), 1);
    }

    void hitTestAcrossTheWrappingArc_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("sector");
        QTest::newRow("6.0 on the ellipse") << 6.0 << 0.0 << 0;
        QTest::newRow("0.2 on the ellipse") << 0.2 << 0.0 << 0;
        QTest::newRow("0 inside the band") << 0.0 << 9.0 << 0;
        // The rows at 0.499 and 0.501 close in on the shared edge at 0.5 from both sides, so a gap
        // or an overlap there would show.
        QTest::newRow("0.499 ends the wrapping arc") << 0.499 << 0.0 << 0;
        QTest::newRow("0.501 starts the next") << 0.501 << 0.0 << 1;
        QTest::newRow("5.49 before the wrap") << 5.49 << 0.0 << 1;
        // The width is 10: a point 9 outside the ellipse still hits, one 11 outside does not.
        QTest::newRow("off the band") << 0.2 << 11.0 << -1;
    }

    void hitTestAcrossTheWrappingArc()
    {
        QFETCH(double, angle);
        QFETCH(double, distance);
        QFETCH(int, sector);
        AuraImageInfo image;
        image.axisA = 60;
        image.axisB = 40;
        image.ellipseWidth = 10;
        image.sectors = {{FingerType::FINGER_4R, 5.5, 0.5, 1, QStringLiteral("A")},
            {FingerType::FINGER_5L, 0.5, 5.5, 0, QStringLiteral("B")}};
        // Along the outward normal of the ellipse point.
        const double nx = std::cos(angle) / image.axisA;
        const double ny = std::sin(angle) / image.axisB;
        const double norm = std::hypot(nx, ny);
        const QPointF point(image.axisA * std::cos(angle) + distance * nx / norm,
            image.axisB * std::sin(angle) + distance * ny / norm);
        // hitTest() returns the place in the list and not the sector's own number: angle 6.0 gives
        // 0, though that sector's number is 1.
        QCOMPARE(image.hitTest(point), sector);
    }

    void hoverFollowsTheMouse()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        wrapFrontSectors(view);
        view.resize(900, 450);
        // Grabbing paints the view without showing it, which sets the columns the mouse is matched
        // against.
        view.grab();
        QSignalSpy selection(&view, &AuraWidget::currentSelectionChanged);

        moveTo(view, ellipsePoint(view, 1, 6.0));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.last().at(0).value<FingerType::Type>(), FingerType::FINGER_4R);
        // The signal carries the sector's number, 1, while selectedSector further down holds its
        // index, 0.
        QCOMPARE(selection.last().at(1).toInt(), 1);
        // The same sector across 0: nothing new.
        moveTo(view, ellipsePoint(view, 1, 0.2));
        QCOMPARE(selection.count(), 1);
        moveTo(view, ellipsePoint(view, 1, 1.0));
        QCOMPARE(selection.count(), 2);
        QCOMPARE(selection.last().at(0).value<FingerType::Type>(), FingerType::FINGER_5L);
        QCOMPARE(selection.last().at(1).toInt(), 0);
        moveTo(view, ellipsePoint(view, 1, 6.2));
        QCOMPARE(selection.count(), 3);
        QCOMPARE(selection.last().at(1).toInt(), 1);

        // The middle of the ellipse is off the band: the highlight stays.
        moveTo(view, view.d()->projectionRects[1].center());
        QCOMPARE(selection.count(), 3);
        // The highlight survives a move to the empty middle, and the click below is reported for
        // it.
        QCOMPARE(view.imageInfo(0, 1)->selectedSector, 0);

        QSignalSpy clicked(&view, &AuraWidget::clickedOnSector);
        press(view, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).value<FingerType::Type>(), FingerType::FINGER_4R);
    }

    void hoverAcrossProjectionsAndGaps()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        view.resize(900, 450);
        view.grab();
        const TAuraSector left = view.imageInfo(0, 0)->sectors.at(2);
        // Set by hand, with no mouse event: the highlight is there but the view has not yet noted
        // a current projection, as if the mouse had been on this column earlier.
        view.d()->auraData[0].images[0].selectedSector = 2;
        QSignalSpy selection(&view, &AuraWidget::currentSelectionChanged);

        // Entering the left projection reports what it had hovered, before any hit test.
        moveTo(view, view.d()->projectionRects[0].center());
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.last().at(0).value<FingerType::Type>(), left.finger);
        QCOMPARE(selection.last().at(1).toInt(), left.sector);

        // Between the columns the hover is dropped without a word.
        const QRect& front = view.d()->projectionRects[1];
        // Four pixels left of the front column, in the gap, where no projection is current.
        moveTo(view, QPoint(front.left() - 4, front.center().y()));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(view.d()->auraData[0].currentProjection, -1);
        QCOMPARE(view.imageInfo(0, 0)->selectedSector, -1);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&view, &leave);
        // Leaving the widget does send a signal, with sector -1, even though the hover was already
        // dropped in the gap. Listeners learn about the loss here.
        QCOMPARE(selection.count(), 2);
        QCOMPARE(selection.last().at(1).toInt(), -1);
    }

    void hoverUsesTheLastPaintsColumns()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        view.resize(300, 150);
        view.grab();
        const QRect small = view.d()->projectionRects[2];
        // Drawing a picture goes through the same painting code and overwrites the columns. Hit
        // tests then follow the picture's size until the view is painted again.
        view.getAsPicture(QSize(1800, 900), true, 1.0, false, false, view.imagePalette());
        const QRect large = view.d()->projectionRects[2];
        QVERIFY(large.left() > small.right());
        QCOMPARE(view.d()->projectionAt(large.center()), 2);
        // The left edge belongs to the column; one pixel before it is the gap.
        QCOMPARE(view.d()->projectionAt(QPoint(large.left() - 1, large.top())), -1);
    }

    void wedgeEdgesOnTheVerticalAxis()
    {
        AuraImageInfo image;
        image.axisA = 60;
        image.axisB = 40;
        QPoint point;
        QPoint normal;
        // The tangent has no finite value at this angle, so a formula built on a slope would break
        // here. "normal" receives the far end of the line and not a direction: 40 + 1000 on the y
        // axis.
        image.getEllipsePerp(M_PI / 2, 1000, point, normal);
        QCOMPARE(point, QPoint(0, 40));
        QCOMPARE(normal, QPoint(0, 1040));
        image.getEllipsePerp(3 * M_PI / 2, 1000, point, normal);
        QCOMPARE(normal, QPoint(0, -1040));
        // On the left half the normal points left.
        image.getEllipsePerp(M_PI, 1000, point, normal);
        // -60 - 1000: the line leads away from the centre on this side too.
        QCOMPARE(normal, QPoint(-1060, 0));
    }

    void correctionFromTheFingers()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        // A sector number outside the finger's list adds nothing and breaks nothing.
        view.d()->auraData[0].images[0].sectors[0].sector = 99;
        // A copy, so that it can be compared with the sector after the corrections.
        const TAuraSector kept = view.imageInfo(0, 0)->sectors.at(1);

        // The fingers of the other document do not lead to a correction: the energy stays at its
        // uncorrected value and the 5.0 is not taken over.
        view.correctLastAuraData(m_stress.fingerParams(false), 5.0);
        QCOMPARE(view.imageInfo(0, 1)->energy, view.imageInfo(0, 1)->intencity * 4e-6);

        view.correctLastAuraData(m_file.fingerParams(false), 5.0);
        // The given energy goes to the front projection, and the side ones are marked with -1 as
        // having none.
        QCOMPARE(view.imageInfo(0, 1)->energy, 5.0);
        QCOMPARE(view.imageInfo(0, 0)->energy, -1.0);
        QCOMPARE(view.imageInfo(0, 2)->energy, -1.0);
        // The left projection sums the sectors that exist.
        int area = 0;
        // Adds up the expected area from the fingers themselves, leaving out numbers beyond a
        // finger's list, such as the 99 set above. The check against 0 keeps the comparison from
        // passing on two empty sums.
        for (const TAuraSector& sector : view.imageInfo(0, 0)->sectors) {
            const FingerParam* finger = m_file.fingerParams(false)->get(sector.finger);
            if (sector.sector >= 0 && sector.sector < finger->sectorList().size())
                area += finger->sectorList().at(sector.sector)->area();
        }
        QVERIFY(area > 0);
        QCOMPARE(view.imageInfo(0, 0)->area, area);
        QCOMPARE(view.imageInfo(0, 0)->sectors.at(1).sector, kept.sector);

        // A negative energy stands for none given; the side projections then get a value of their
        // own again.
        view.correctLastAuraData(m_file.fingerParams(false), -1.0);
        QVERIFY(view.imageInfo(0, 0)->energy >= 0);
    }

    void detailsShowTheSector()
    {
        const FingerParam* finger = m_file.fingerParams(false)->get(FingerType::FINGER_1R);
        QVERIFY(finger->sectorList().size() >= 2);
        AuraDetailsWidget details;
        details.clearAll();
        QVERIFY(!details.fingerPanel()->showFingerName());
        // -1 asks for the finger without a sector: name and picture appear, the sector's values
        // stay empty.
        details.showFingerSector(finger, -1);
        QCOMPARE(details.fingerNameLabel()->text(), finger->name());
        QVERIFY(details.areaValue()->text().isEmpty());
        QVERIFY(!details.fingerPanel()->isEmptyImage());
        QVERIFY(details.fingerPanel()->showFingerName());

        details.showFingerSector(finger, 1);
        const FingerSector* sector = finger->sectorList().at(1);
        QCOMPARE(details.sectorNameLabel()->text(), sector->name());
        QCOMPARE(details.areaValue()->text(), QString::number(sector->area()));
        QCOMPARE(details.energyValue()->text(), QString::number(sector->energyI(), 'f', 2));
        QCOMPARE(details.fingerPanel()->getSelectedSectors(), QVector<int>({1}));

        // A sector number from a document beyond the finger's list shows no sector.
        details.showFingerSector(finger, 99);
        QVERIFY(details.fingerPanel()->getSelectedSectors().isEmpty());
        QVERIFY(details.sectorNameLabel()->text().isEmpty());
        QVERIFY(details.energyValue()->text().isEmpty());
    }

    void outlinesOnlyWhenComparing()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("first")));
        // Without the glow, the colours counted below can come from the outlines alone.
        view.setDrawAura(false);
        const QColor first = findSuitableColor(0);
        const QColor second = findSuitableColor(1);
        QImage single
            = view.getAsPicture(QSize(900, 450), false, 1.0, false, false, view.imagePalette())
                  .toImage();
        // A single session has nothing to be told apart from, so its outline is not drawn.
        QCOMPARE(PlotTest::countColor(single, Everywhere, first), 0);

        QVERIFY(view.load(&m_file, QStringLiteral("second")));
        // The first session's field a little smaller, so that the current one does not hide it.
        for (AuraImageInfo& image : view.d()->auraData[0].images) {
            image.axisA -= 1;
            image.axisB -= 1;
        }
        QImage both
            = view.getAsPicture(QSize(900, 450), false, 1.0, false, false, view.imagePalette())
                  .toImage();
        QVERIFY(PlotTest::countColor(both, Everywhere, first) > 0);
        QVERIFY(PlotTest::countColor(both, Everywhere, second) > 0);
    }

    void rightPressTogglesGlowOnlyWhenComparing()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("first")));
        // With one session the press leaves the glow on; after the second load the same press
        // turns it off.
        press(view, Qt::RightButton);
        QVERIFY(view.d()->drawAura);
        QVERIFY(view.load(&m_file, QStringLiteral("second")));
        press(view, Qt::RightButton);
        QVERIFY(!view.d()->drawAura);
    }

    void picturesAndLegend()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        // A size with a negative side is invalid, and the default is used in its place: 1800 by
        // 900, times the ratio of 2. The legend is asked for as well but adds no width, because no
        // legend widget is set yet.
        const QPixmap plain
            = view.getAsPicture(QSize(-1, 5), true, 2.0, true, true, view.imagePalette());
        QCOMPARE(plain.size(), QSize(3600, 1800));
        QCOMPARE(plain.devicePixelRatio(), 2.0);

        LegendWidget legend;
        view.setLegendWidget(&legend);
        // Fills the legend, one row for each session, before its picture is measured.
        view.prepareAll();
        QCOMPARE(legend.rowCount(), 1);
        const QPixmap legendPicture = legend.getAsPicture(1.0, false);
        const QPixmap joined
            = view.getAsPicture(QSize(600, 300), true, 1.0, true, false, view.imagePalette());
        // The legend is put beside the picture with 10 pixels between them.
        QCOMPARE(joined.width(), 600 + 10 + legendPicture.width());
        QVERIFY(view.saveAsPicture(TestSupport::homePath() + QStringLiteral("/aura.png"), QSize(),
            true, true, view.imagePalette()));
    }

    void whiteBecomesTransparent_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("rgb") << int(QImage::Format_RGB32);
        QTest::newRow("argb") << int(QImage::Format_ARGB32);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
    }

    // Only opaque pure white goes; every other pixel keeps its colour.
    void whiteBecomesTransparent()
    {
        QFETCH(int, format);
        QImage picture(4, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgb(255, 255, 255));
        picture.setPixel(1, 0, qRgb(200, 30, 40));
        picture.setPixel(2, 0, qRgb(254, 255, 255));
        // White but half transparent, so it has to stay wherever the format can store alpha.
        picture.setPixel(3, 0, qRgba(255, 255, 255, 128));
        const QImage source = picture.convertToFormat(QImage::Format(format));
        const QImage cleared = clearWhiteBackground(source);
        QCOMPARE(cleared.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(cleared.pixel(0, 0), 0u);
        for (int x = 1; x < 4; ++x) {
            // The expectation is taken from the converted picture. RGB32 drops the alpha, so the
            // last pixel becomes opaque white there and has to go, while in ARGB32 it keeps its
            // 128 and stays.
            const QColor before = source.pixelColor(x, 0);
            if (before == QColor(Qt::white))
                QCOMPARE(cleared.pixel(x, 0), 0u);
            else
                QCOMPARE(cleared.pixelColor(x, 0), before);
        }
    }

    void scaledAsQtScales_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        const int formats[] = {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32};
        // Fractions that round to whole steps, odd sizes, growing (also many times over, where
        // rows and columns repeat), a line, and shrinking past half (another sampling in Qt).
        const QSize sizes[][2] = {{{600, 500}, {400, 333}}, {{640, 480}, {427, 320}},
            {{600, 400}, {400, 300}}, {{500, 500}, {249, 251}}, {{101, 99}, {50, 49}},
            {{300, 200}, {601, 399}}, {{16, 16}, {542, 542}}, {{9, 13}, {250, 97}},
            {{7, 5}, {3, 2}}, {{1, 1}, {5, 5}}, {{426, 448}, {667, 1}}, {{72, 49}, {18, 49}},
            {{562, 56}, {140, 7}}, {{100, 100}, {33, 33}}};
        for (int format : formats) {
            for (const auto& size : sizes) {
                QTest::addRow("%d: %dx%d to %dx%d", format, size[0].width(), size[0].height(),
                    size[1].width(), size[1].height())
                    << format << size[0] << size[1];
            }
        }
    }

    // The cached glow is the picture QPixmap::scaled makes with the fast transformation,
    // pixel for pixel.
    void scaledAsQtScales()
    {
        QFETCH(int, format);
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QImage picture(from, QImage::Format(format));
        // A fixed seed gives the same picture in each run, so a failure can be repeated. The
        // arithmetic is unsigned and may overflow: it wraps round at 32 bits.
        quint32 seed = 12345;
        for (int y = 0; y < from.height(); ++y) {
            for (int x = 0; x < from.width(); ++x) {
                seed = seed * 1103515245u + 12345u;
                // RGB32 stores no alpha, so the colour is made opaque from the start.
                const int alpha = format == QImage::Format_RGB32 ? 255 : int(seed >> 24);
                picture.setPixelColor(x, y,
                    QColor(int(seed >> 8) & 255, int(seed >> 16) & 255, int(seed) & 255, alpha));
            }
        }
        // Both ways start from the same pixmap, and the scaled image passes through a pixmap as
        // well. Otherwise the formats could differ and the comparison would fail for a reason
        // other than the scaling.
        const QPixmap pixmap = QPixmap::fromImage(picture);
        const QImage expected
            = pixmap.scaled(to, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
        const QImage scaled = QPixmap::fromImage(fastScaled(pixmap.toImage(), to)).toImage();
        QCOMPARE(scaled.size(), expected.size());
        QCOMPARE(scaled.format(), expected.format());
        QVERIFY(scaled == expected);
    }

    // Each palette's glow picture is made when first drawn: switching back and forth shows
    // each palette's own picture, the same every time.
    void glowFollowsPalette()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        view.resize(600, 300);
        QMap<int, QImage> shots;
        // The first three rounds make each palette's picture, the last three ask for them again in
        // the same order, each time after another palette was drawn.
        for (int palette : {2, 0, 1, 2, 0, 1}) {
            view.setImagePalette(ImagePaletteOptions(palette));
            const QImage shot = view.grab().toImage();
            if (shots.contains(palette))
                QCOMPARE(shot, shots.value(palette));
            shots.insert(palette, shot);
        }
        // Without these checks a view that ignored the palette would pass, as its pictures would
        // all be equal.
        QVERIFY(shots.value(0) != shots.value(1));
        QVERIFY(shots.value(1) != shots.value(2));
        QVERIFY(shots.value(0) != shots.value(2));
    }

    void greyPaletteOnBlack()
    {
        AuraWidget view;
        QVERIFY(view.load(&m_file, QStringLiteral("Anna")));
        QVERIFY(view.paletteSupported());
        view.setImagePalette(ImagePalette::IMAGE_ORIGINAL);
        view.resize(600, 300);
        const QImage screen = view.grab().toImage();
        // The corner lies outside the figures, so it shows the background.
        QCOMPARE(screen.pixelColor(1, 1), QColor(Qt::black));
        const QRect& left = view.d()->projectionRects[0];
        // The strip below the column down to the last row. bottom() is the column's last row
        // itself, so rows bottom() + 1 to 299 remain, which makes 299 - bottom() of them.
        const QImage caption
            = screen.copy(QRect(left.left(), left.bottom() + 1, left.width(), 299 - left.bottom()));
        QVERIFY(PlotTest::countColor(caption, Everywhere, ProgramColors::POffWhite) > 0);

        // On a white picture the captions stay dark.
        const QImage picture
            = view.getAsPicture(QSize(600, 300), true, 1.0, false, false, view.imagePalette())
                  .toImage();
        // "left" is a reference, so it now holds the column as the picture was drawn. The picture
        // has the size of the view, and the caption strip is cut out the same way.
        const QImage darkCaption = picture.copy(
            QRect(left.left(), left.bottom() + 1, left.width(), 299 - left.bottom()));
        int darkPixels = 0;
        for (int y = 0; y < darkCaption.height(); ++y) {
            for (int x = 0; x < darkCaption.width(); ++x)
                darkPixels += qGray(darkCaption.pixel(x, y)) < 128 ? 1 : 0;
        }
        QVERIFY(darkPixels > 0);
    }

private:
    // The views are given pointers to these documents, which live as long as the test object and
    // so outlast each view.
    DataFile m_file;
    DataFile m_stress;
};

GLIMORA_TEST_MAIN(TestAuraWidget)
#include "tst_aurawidget.moc"
