/*
 * Qt Test cases that drive a FingerPanel through its setters, paint it into an off-screen image
 * and then count or compare pixels; other cases call the FingerPanelGeometry functions directly or
 * watch the panel's signals. Pictures come from one path: ringPicture() makes the pixels,
 * ringFinger() wraps them in a finger result, a panel loads a plain pointer to that, and render()
 * paints the panel. Where a finger is loaded, it is declared before its panel and therefore
 * outlives a panel on the stack. The cases build their own panels and share only the application
 * configuration, loaded before the first case, and the last clicked finger.
 */
#include "views/fingerpanel.h"

#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/fingerparam.h"
#include "widgets/fontsandlabels.h"

#include "../widgets/plottesthelpers.h"
#include "testsupport.h"

#include <QPainter>
#include <QSignalSpy>

#include <cmath>

using namespace ProgramColors;

namespace {

// Larger than any picture of these tests: the colour probes cover the whole picture.
const QRect Everywhere(0, 0, 100000, 100000);

// The ring's centre (50, 40) and the probe points in the cases are written for this size, so they
// have to change with it. The default size of render() is twice this one, which makes one picture
// pixel a block of 2 x 2 image pixels.
constexpr int PictureWidth = 100;
constexpr int PictureHeight = 80;

// A grey ring of glow around the middle of a 100 x 80 picture; level 0 elsewhere.
QImage ringPicture()
{
    // In an indexed image setPixel() takes an index into the colour table, not a colour, so the
    // palette has to be in place before the first pixel is set.
    QImage picture(PictureWidth, PictureHeight, QImage::Format_Indexed8);
    createGrayscalePalette(picture);
    picture.fill(0);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            const double r = std::hypot(x - 50.0, y - 40.0);
            // Both limits are exclusive. The levels run in steps of 20 from 80 to 200: pixel (50,
            // 18) has r = 22 and 50 % 7 = 1, so its level is 100.
            if (r > 18 && r < 30)
                picture.setPixel(x, y, uint(80 + (x % 7) * 20));
        }
    }
    return picture;
}

// A finger result with the ring picture, four quarter sectors named "Q1" .. "Q4" and an
// ellipse of half axes 25 and 20 around the picture's centre.
std::unique_ptr<FingerParam> ringFinger()
{
    CalcParams params;
    // A finger of the left hand; nameBandTextNullVersusEmpty() counts the green of that hand's
    // name band.
    params.finger = FingerType::FINGER_2L;
    params.cx = 50;
    params.cy = 40;
    params.axisA = 25;
    params.axisB = 20;
    // The angles are in degrees here: q = 0 gives "Q1" from 0 to 90, q = 3 gives "Q4" from 270 to
    // 360.
    for (int q = 0; q < 4; ++q) {
        // The named variable keeps the bytes behind constData() alive through both calls below.
        const QByteArray name = "Q" + QByteArray::number(q + 1);
        params.sectors.initSector(q * 90.0, (q + 1) * 90.0, name.constData());
        params.statSectors.initSector(q * 90.0, (q + 1) * 90.0, name.constData());
    }
    // Only the statistics sectors get a fifth entry, so a count of 4 or 5 tells which of the two
    // sets a panel is using.
    params.statSectors.initSector(0, 45, "extra");
    const QImage picture = ringPicture();
    params.spectrum = calcImageSpectrum(picture);
    params.spectrumFiltered = params.spectrum;
    auto finger = std::make_unique<FingerParam>();
    finger->load(params, picture);
    return finger;
}

// Paints the panel without showing it. The dark flag goes straight to paintTo(), so one panel can
// be painted both ways in a row.
QImage render(FingerPanel& panel, bool dark, const QSize& size = QSize(200, 160))
{
    QImage image(size, QImage::Format_ARGB32);
    // A pixel the panel leaves unpainted stays magenta and fails the colour comparisons, instead
    // of passing for a white or black background.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    panel.paintTo(painter, image.rect(), dark);
    return image;
}

} // namespace

class TestFingerPanel : public QObject
{
    Q_OBJECT

public slots:
    // Connected by name from a panel.
    void panelClicked(FingerType::Type finger) { m_clickedFinger = finger; }

private slots:
    // Qt Test runs this once before all cases, so the font and the configuration are set before
    // the first panel is built.
    void initTestCase()
    {
        PlotTest::useFixedFont();
        AppConfig::instance()->load(getSettingsFileName());
    }

    // Both axes have to be above zero for the overlays to appear; one zero axis is enough to
    // suppress them, and two equal negative ones do so too.
    void overlaysNeedAMeasuredEllipse_data()
    {
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("measured") << 25.0 << 20.0 << true;
        QTest::newRow("no first axis") << 0.0 << 20.0 << false;
        QTest::newRow("no second axis") << 25.0 << 0.0 << false;
        QTest::newRow("negative axes") << -3.0 << -3.0 << false;
    }

    void overlaysNeedAMeasuredEllipse()
    {
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        QFETCH(bool, drawn);
        const auto finger = ringFinger();
        FingerPanel panel;
        panel.load(finger.get());
        // Grey picture on black: red and green can only come from the overlays.
        panel.setShowImagePalette(ImagePalette::IMAGE_ORIGINAL);
        // The name band would add colours of its own to a count that covers the whole image.
        panel.setShowFingerName(false);
        panel.setShowEllipse(true);
        // Set after load(), which brings in the axes 25 and 20 of ringFinger(); the values of the
        // row have to be the last ones written.
        panel.ellipse()->setAxisA(axisA);
        panel.ellipse()->setAxisB(axisB);
        const QImage image = render(panel, false);
        // One flag decides both overlays. When it is false, not a single pixel of either colour
        // may be left in the image, which rules out half-drawn overlays as well.
        QCOMPARE(PlotTest::countColor(image, Everywhere, PRed) > 0, drawn);
        QCOMPARE(PlotTest::countColor(image, Everywhere, PDarkGreen) > 0, drawn);
    }

    void veilCoversTheSectorsNotSelected()
    {
        // Sector angles are in radians here, and y grows downwards, so angles grow clockwise on
        // the screen: 0 to pi/2 is the quarter to the right and below the centre.
        const QVector<FingerPanelSector> quarters = {{0, M_PI / 2, QStringLiteral("a")},
            {M_PI / 2, M_PI, QStringLiteral("b")}, {M_PI, 3 * M_PI / 2, QStringLiteral("c")},
            {3 * M_PI / 2, 2 * M_PI, QStringLiteral("d")}};
        // With no sector selected the path is empty: nothing is veiled, rather than everything.
        QVERIFY(FingerPanelGeometry::veilPath(quarters, {}, 50, 40, 0, 200).isEmpty());

        // The selection holds positions in the sector list, so {1} is quarter b. The centre is
        // (50, 40) and the rotation 0.
        const QPainterPath veil = FingerPanelGeometry::veilPath(quarters, {1}, 50, 40, 0, 200);
        QVERIFY(veil.contains(QPointF(80, 50))); // quarter a: right and down
        QVERIFY(!veil.contains(QPointF(20, 50))); // quarter b: left and down, selected
        QVERIFY(veil.contains(QPointF(20, 30)));
        QVERIFY(veil.contains(QPointF(80, 30)));

        // The rotation of the ellipse turns the sectors with it; the triangles of a sector
        // that wraps through 0 and its neighbour do not cancel where they overlap.
        const QVector<FingerPanelSector> wrapping = {{3 * M_PI / 2, 0.3, QStringLiteral("w")},
            {0.2, M_PI, QStringLiteral("x")}, {M_PI, 3 * M_PI / 2, QStringLiteral("y")}};
        const QPainterPath turned
            = FingerPanelGeometry::veilPath(wrapping, {2}, 50, 40, M_PI / 2, 200);
        QVERIFY(turned.contains(QPointF(55, 80))); // angle about 0.25 + pi/2: both triangles
        // The offset (30, -2) from the centre is an angle of about -0.07, the same as 2*pi - 0.07.
        // The turn by pi/2 moves y from pi..3*pi/2 to 3*pi/2..2*pi, which holds that angle just
        // before its end.
        QVERIFY(!turned.contains(QPointF(80, 38))); // y turned to about 0: selected
    }

    void sectorNumbersSitInsideTheArea()
    {
        // QRect counts its last pixel as inside, so right() is 199 and bottom() is 149; the
        // expected positions below start from these.
        const QRect area(0, 0, 200, 150);
        // The centre has large fractions on purpose for the checks: the expected 100 and 75 hold
        // only if they are cut off, since rounding would give 101 and 76.
        const QTransform frame = FingerPanelGeometry::sectorTransform(QTransform(), 100.7, 75.9, 0);
        // The middle ray points right: the number sits on the right edge of the inner area,
        // one digit width in, centred on the crossing, half a line below it.
        const QPoint right = FingerPanelGeometry::sectorNumberPosition(
            {-0.1, 0.1, QString()}, frame, area, 400, 14, 8, 8);
        // With a line height of 14 and a digit and text width of 8 this is x = 199 - 8 - 4 = 187
        // and y = 75 + 7 = 82.
        QCOMPARE(right, QPoint(199 - 8 - 4, 75 + 7));
        // A number of two digits ("16") ends at the area's right edge, not beyond it.
        const QPoint twoDigits = FingerPanelGeometry::sectorNumberPosition(
            {-0.1, 0.1, QString()}, frame, area, 400, 14, 8, 16);
        // Only the text width grows to 16, the inset stays one digit: x = 199 - 8 - 16 / 2 = 183,
        // and 183 + 16 is 199 again.
        QCOMPARE(twoDigits.x() + 16, 199);
        // Pointing down: the bottom edge, one line up.
        const QPoint down = FingerPanelGeometry::sectorNumberPosition(
            {M_PI / 2 - 0.1, M_PI / 2 + 0.1, QString()}, frame, area, 400, 14, 8, 8);
        // Worked out: x = 100 - 4 = 96 and y = 149 - 14 + 7 = 142.
        QCOMPARE(down, QPoint(100 - 4, 149 - 14 + 7));
        // An area too small to cross falls back to the painter's origin.
        const QPoint none = FingerPanelGeometry::sectorNumberPosition(
            {0, 0.2, QString()}, frame, QRect(0, 0, 10, 10), 400, 14, 8, 8);
        // The centring is still applied to the origin: half the text width to the left, 8 / 2 = 4,
        // and half a line down, 14 / 2 = 7.
        QCOMPARE(none, QPoint(-4, 7));
    }

    // An empty override blanks the band, while a null one brings the finger's own name back. Code
    // that passes a name on must not turn one into the other.
    void nameBandTextNullVersusEmpty()
    {
        const auto finger = ringFinger();
        FingerPanel panel;
        panel.load(finger.get());
        const QImage named = render(panel, false);
        // The height has to come from the same 12 point set-up of the panel's font as the painted
        // band, or the probe rectangle would reach into the picture.
        const int bandHeight
            = FingerPanelGeometry::nameBandHeight(QFontMetrics(setupFontSize(&panel, 12)).height());
        const QRect band(0, 160 - bandHeight, 200, bandHeight);
        // Text pixels: whatever in the band is not the left hand's green.
        const int bandPixels = band.width() * band.height();
        QVERIFY(PlotTest::countColor(named, band, PLightGreen) < bandPixels);

        QSignalSpy changed(&panel, &FingerPanel::overrideFingerNameChanged);
        panel.setOverrideFingerName(QStringLiteral(""));
        QCOMPARE(changed.count(), 1);
        // An empty name still leaves the band itself: each of its pixels is the plain green, with
        // no text on it.
        QCOMPARE(PlotTest::countColor(render(panel, false), band, PLightGreen), bandPixels);
        panel.setOverrideFingerName(QString());
        // QString() == "" is true in Qt, so a setter that compared old and new name with == alone
        // would miss this change. The count is cumulative, hence 2.
        QCOMPARE(changed.count(), 2);
        QVERIFY(PlotTest::countColor(render(panel, false), band, PLightGreen) < bandPixels);
    }

    void selectionRules()
    {
        const auto finger = ringFinger();
        FingerPanel panel;
        panel.load(finger.get());
        panel.setSelectedSector(3);
        // Selecting a sector again neither toggles it off nor enters it twice.
        panel.setSelectedSector(3);
        panel.setSelectedSector(1);
        // The list keeps the order of selection, 3 before 1, and is not sorted by position.
        QCOMPARE(panel.getSelectedSectors(), QVector<int>({3, 1}));
        panel.setSelectedSector(-1);
        QVERIFY(panel.getSelectedSectors().isEmpty());

        QCOMPARE(panel.getSectors().size(), 4);
        panel.setSelectedSector(2);
        // Selected positions refer to the set in use, so changing the set clears them: position 2
        // could mean another sector there.
        panel.setUseStatSectors(true);
        QVERIFY(panel.getSelectedSectors().isEmpty());
        QCOMPARE(panel.getSectors().size(), 5);
        const TSectorSet set = panel.getSectorSet();
        QCOMPARE(set.count(), 5);
        // The set's name carries the prefix "Sector " before the name given to initSector().
        // Wrapping both in QByteArray compares the characters.
        QCOMPARE(QByteArray(set.at(4).name), QByteArray("Sector extra"));
        // For this sector the set holds no contour start, marked by -1, and no area.
        QCOMPARE(set.at(4).startContourIndex, -1);
        QCOMPARE(set.at(4).area, 0);
    }

    // Dark painting turns the white margin of the energy palette black; the grey picture has a
    // black margin either way. The option travels as an int and is cast back in the test.
    void backgroundsAndDarkPictures_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("margin");
        QTest::newRow("energy palette, light") << 1 << false << QColor(Qt::white);
        QTest::newRow("energy palette, dark") << 1 << true << QColor(Qt::black);
        QTest::newRow("contrast palette, dark") << 2 << true << QColor(Qt::black);
        QTest::newRow("grey, light") << 0 << false << QColor(Qt::black);
        QTest::newRow("grey, dark") << 0 << true << QColor(Qt::black);
    }

    void backgroundsAndDarkPictures()
    {
        QFETCH(int, option);
        QFETCH(bool, dark);
        QFETCH(QColor, margin);
        const auto finger = ringFinger();
        FingerPanel panel;
        panel.load(finger.get());
        panel.setShowFingerName(false);
        panel.setShowSectors(false);
        panel.setShowImagePalette(ImagePaletteOptions(option));
        // The 100 x 80 picture fills the 200 x 160 area; its corner is background level 0.
        const QImage image = render(panel, dark);
        QCOMPARE(image.pixelColor(3, 3), margin);
        // The very last pixel is probed as well, because a picture scaled one pixel short would
        // leave it unpainted.
        QCOMPARE(image.pixelColor(199, 159), margin);
    }

    void darkPictureFollowsThePalette()
    {
        const auto finger = ringFinger();
        FingerPanel panel;
        panel.load(finger.get());
        panel.setShowFingerName(false);
        panel.setShowSectors(false);
        panel.setShowImagePalette(ImagePalette::IMAGE_OLD_PALETTE);
        // A glow pixel of the ring: picture pixel (50, 18), level 80 + (50 % 7) * 20.
        const QPoint glow(100, 37);
        // Gives 100. The probe (100, 37) is halved to picture pixel (50, 18), as the image is
        // twice the picture's size.
        const uint level = 80 + (50 % 7) * 20;
        // The opaque alpha is added to the table's entry because pixel() returns the painted,
        // opaque colour.
        QCOMPARE(render(panel, true).pixel(glow),
            finger->pictureEnergy().colorTable().at(int(level)) | 0xff000000);
        // The same loaded panel has to follow the new palette without another load().
        panel.setShowImagePalette(ImagePalette::IMAGE_NEW_PALETTE);
        QCOMPARE(render(panel, true).pixel(glow),
            finger->pictureNewEnergy().colorTable().at(int(level)) | 0xff000000);
    }

    void settingsDefaultsDifferFromANewPanel()
    {
        FingerPanel panel;
        QCOMPARE(panel.showImagePalette(), ImagePalette::IMAGE_NEW_PALETTE);
        // Sectors and contours are set to the opposite of what loading is expected to give, so
        // that the checks can't pass on values left as they were.
        panel.setShowSectors(false);
        panel.setShowContours(true);
        // The spies start after the setters above and therefore count only what loadFromConfig()
        // emits.
        QSignalSpy sectors(&panel, &FingerPanel::showSectorsChanged);
        QSignalSpy palette(&panel, &FingerPanel::showImagePaletteChanged);
        panel.loadFromConfig(QStringLiteral("emptypanelgroup"));
        QVERIFY(panel.showSectors());
        QVERIFY(!panel.showContours());
        QVERIFY(!panel.showEllipse());
        QCOMPARE(panel.showImagePalette(), ImagePalette::IMAGE_OLD_PALETTE);
        // Loading turns the sectors from off to on without this signal, while the changed palette
        // does send its own. A listener can't rely on showSectorsChanged to learn of loaded
        // settings.
        QCOMPARE(sectors.count(), 0);
        QCOMPARE(palette.count(), 1);

        // The ellipse and the grey palette differ from the defaults checked above, so the second
        // panel can only have them from the saved group.
        panel.setShowEllipse(true);
        panel.setShowImagePalette(ImagePalette::IMAGE_ORIGINAL);
        panel.saveToConfig(QStringLiteral("panel"));
        FingerPanel other;
        other.loadFromConfig(QStringLiteral("panel"));
        QVERIFY(other.showEllipse());
        QCOMPARE(other.showImagePalette(), ImagePalette::IMAGE_ORIGINAL);
    }

    void exportPictures_data()
    {
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("statSectors");
        // Counts the text lines added below the picture; -1 marks the row whose extra height is
        // the name band's.
        QTest::addColumn<int>("extraLines");
        QTest::newRow("bare picture") << false << false << false << 0;
        // One line for each of the four sectors of ringFinger(): the height is 80 + 4 * line.
        QTest::newRow("bare picture, list") << false << true << false << 4;
        QTest::newRow("name band") << true << false << false << -1;
        // The list is asked for but left out, as the panel uses the statistics sectors.
        QTest::newRow("statistics sectors: no list") << false << true << true << 0;
    }

    void exportPictures()
    {
        QFETCH(bool, name);
        QFETCH(bool, list);
        QFETCH(bool, statSectors);
        QFETCH(int, extraLines);
        const auto finger = ringFinger();
        FingerPanel panel;
        // Before a finger is loaded there is nothing to export, and the result is a null pixmap.
        QVERIFY(panel.renderToPixmap(true).isNull());
        panel.load(finger.get());
        panel.setShowFingerName(name);
        panel.setUseStatSectors(statSectors);
        const QPixmap pixmap = panel.renderToPixmap(list);
        const int line = QFontMetrics(setupFontSize(&panel, 12)).height();
        const int expected = extraLines < 0
            ? PictureHeight + FingerPanelGeometry::nameBandHeight(line)
            : PictureHeight + extraLines * line;
        // The list and the band add height only; the width stays that of the picture, unscaled.
        QCOMPARE(pixmap.size(), QSize(PictureWidth, expected));
    }

    void placeholderAndText()
    {
        FingerPanel* made = FingerPanel::create(
            nullptr, FingerType::FINGER_3R, nullptr, nullptr, nullptr, nullptr);
        made->setShowFingerName(false);
        made->setText(QStringLiteral("No image"));
        // The hand placeholder is drawn, not the text.
        const QImage placeholder = render(*made, false);
        // Fewer than 28800 of the 32000 pixels may be white, so more than a tenth must belong to
        // the drawing.
        QVERIFY(PlotTest::countColor(placeholder, Everywhere, Qt::white) < 200 * 160 * 9 / 10);
        QCOMPARE(PlotTest::countColor(placeholder, Everywhere, PDarkGray), 0);
        // Created without a parent, so nothing else deletes it.
        delete made;

        // Built by the constructor and not by create(), this panel shows its text, which also
        // proves that dark grey is the text's colour.
        FingerPanel plain;
        plain.setShowFingerName(false);
        plain.setText(QStringLiteral("No image"));
        QVERIFY(PlotTest::countColor(render(plain, false), Everywhere, PDarkGray) > 0);

        // A finger outside the ten has no placeholder: nothing but the background, no warning.
        FingerPanel* stranger = FingerPanel::create(
            nullptr, FingerType::Type(12), nullptr, nullptr, nullptr, nullptr);
        stranger->setShowFingerName(false);
        // The name between the path and the suffix is empty for this finger value, so the file
        // name is only the frame around it.
        QCOMPARE(stranger->noImageFile(), QStringLiteral(":/images/.svg"));
        QCOMPARE(PlotTest::countColor(render(*stranger, false), Everywhere, Qt::white), 200 * 160);
        delete stranger;
    }

    void stateIcons()
    {
        const auto finger = ringFinger();
        FingerPanel* panel = FingerPanel::create(
            nullptr, FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr);
        panel->load(finger.get());
        panel->setShowFingerName(false);
        panel->setShowSectors(false);
        panel->setShowImagePalette(ImagePalette::IMAGE_ORIGINAL);
        const QRect icon = FingerPanelGeometry::stateIconRect(QRect(0, 0, 200, 160));
        // The icon is 24 pixels square and ends 2 pixels from the right and bottom edges: 200 - 2
        // - 24 = 174 and 160 - 2 - 24 = 134.
        QCOMPARE(icon, QRect(174, 134, 24, 24));
        // This count before any state is set shows that the picture itself has none of the icon's
        // green in that corner.
        QCOMPARE(PlotTest::countColor(render(*panel, false), icon, QColor(0x00a14b)), 0);
        panel->setPanelState(FingerCheck::IMG_OK);
        QVERIFY(PlotTest::countColor(render(*panel, false), icon, QColor(0x00a14b)) > 0);
        panel->setPanelState(FingerCheck::IMG_WARNING);
        QVERIFY(PlotTest::countColor(render(*panel, false), icon, QColor(0xd9534f)) > 0);
        delete panel;
    }

    void clicksAndButtons()
    {
        FingerPanel* panel = FingerPanel::create(
            nullptr, FingerType::FINGER_4L, this,
            [this](FingerType::Type finger) { panelClicked(finger); }, nullptr, nullptr);
        // Makes (50, 40) the middle of the panel, inside it for the simulated mouse events.
        panel->resize(100, 80);
        QSignalSpy clicked(panel, &FingerPanel::clicked);
        QSignalSpy right(panel, &FingerPanel::rightClicked);
        QSignalSpy edit(panel, &FingerPanel::editButtonClicked);
        QTest::mousePress(panel, Qt::RightButton, {}, QPoint(50, 40));
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.first().first().value<FingerType::Type>(), FingerType::FINGER_4L);
        // The edit action needs the visible edit button.
        QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(50, 40));
        QCOMPARE(edit.count(), 0);
        panel->setShowEditButton(true);
        QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(50, 40));
        QCOMPARE(edit.count(), 1);
        // The count covers both double clicks, one signal for each, with or without the edit
        // button; the right press added none.
        QCOMPARE(clicked.count(), 2);
        // Reached through the callback given to create(), not through the spy.
        QCOMPARE(m_clickedFinger, FingerType::FINGER_4L);
        delete panel;
    }

private:
    // Starts with a finger other than the one clicked, so the comparison can't succeed unless the
    // callback ran.
    FingerType::Type m_clickedFinger = FingerType::FINGER_1R;
};

GLIMORA_TEST_MAIN(TestFingerPanel)
#include "tst_fingerpanel.moc"
