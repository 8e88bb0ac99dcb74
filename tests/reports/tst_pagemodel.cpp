/*
 * Checks the page geometry of printed reports in layers: page sizes and the conversion from
 * millimetres to pixels, then single page elements with their margins, stored settings and cached
 * picture, and last the printer that brings page, elements and page number together. Data-driven
 * tests take their rows from the slot of the same name ending in _data, which Qt Test runs first.
 * Expected pixels are mostly millimetres times Px, and drawing is checked by painting on a QImage
 * and searching it for a colour. Settings go through the shared AppConfig, so the tests use
 * different prefixes to stay out of one another's values.
 */
#include "app/appconfig.h"
#include "reports/pagedefaults.h"
#include "reports/pageelement.h"
#include "reports/pagemetrics.h"
#include "reports/reportprinter.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QPainter>

namespace {

// About 3.7795, so a margin of 25 mm is 94.49 pixels. The factor is worked out here and not taken
// from PageMetrics, so the class is not checked against itself.
constexpr double Px = 96 / 25.4; // document pixels per millimetre at 96 DPI

QImage solid(int width, int height, const QColor& color)
{
    // A new QImage holds uninitialised pixels, so the fill is needed for a known colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The bounding box of the pixels near the colour.
QRect colorBox(const QImage& image, const QColor& color)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. With no
    // match the result stays null, which pageNumbers() uses to prove that nothing was drawn.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A channel may be off by up to 39, which lets in slightly blended edge pixels but
            // still keeps red, black and white apart.
            if (qAbs(c.red() - color.red()) < 40 && qAbs(c.green() - color.green()) < 40
                && qAbs(c.blue() - color.blue()) < 40)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool near(double a, double b)
{
    // An absolute limit, which suits lengths of this scale: the rounding error of a double stays
    // far below it.
    return qAbs(a - b) < 1e-6;
}

} // namespace

// QTest::addColumn and QFETCH need the type known to the meta-object system. The declaration has
// to stand at global scope, ahead of the class that uses it.
Q_DECLARE_METATYPE(QMarginsF)

class TestPageModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::prepare(); }

    void pageSizes_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("format");
        QTest::addColumn<QSizeF>("mm");
        QTest::addColumn<QString>("name");
        QTest::newRow("A0") << QPageSize::A0 << QSizeF(841, 1189) << "A0";
        QTest::newRow("A3") << QPageSize::A3 << QSizeF(297, 420) << "A3";
        QTest::newRow("A4") << QPageSize::A4 << QSizeF(210, 297) << "A4";
        QTest::newRow("A5") << QPageSize::A5 << QSizeF(148, 210) << "A5";
        QTest::newRow("A6") << QPageSize::A6 << QSizeF(105, 148) << "A6";
        // Letter and B5 expect an empty name: their sizes are known, but stringFromPageSizeId
        // gives no text for them.
        QTest::newRow("Letter") << QPageSize::Letter << QSizeF(215.9, 279.4) << "";
        QTest::newRow("B5") << QPageSize::B5 << QSizeF(176, 250) << "";
    }

    void pageSizes()
    {
        QFETCH(QPageSize::PageSizeId, format);
        QFETCH(QSizeF, mm);
        QFETCH(QString, name);
        const PageMetrics metrics(format, QMarginsF(10, 25, 10, 10));
        QCOMPARE(metrics.pageFormat(), format);
        // A tenth of a millimetre of slack allows for a page size held in rounded units. The pixel
        // checks below start from the size the class itself reports, so this slack does not enter
        // their much tighter limit.
        QVERIFY(qAbs(metrics.mmPageSize().width() - mm.width()) < 0.1);
        QVERIFY(qAbs(metrics.mmPageSize().height() - mm.height()) < 0.1);
        QVERIFY(near(metrics.pxPageSize().width(), metrics.mmPageSize().width() * Px));
        QVERIFY(near(metrics.pxPageSize().height(), metrics.mmPageSize().height() * Px));
        QCOMPARE(metrics.mmPageMargins(), QMarginsF(10, 25, 10, 10));
        QVERIFY(near(metrics.pxPageMargins().top(), 25 * Px));
        QVERIFY(near(metrics.pxPageMargins().left(), 10 * Px));
        QCOMPARE(PageMetrics::stringFromPageSizeId(format), name);
    }

    void millimetresToPixels_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<double>("px");
        QTest::newRow("one inch across") << 25.4 << true << 96.0;
        QTest::newRow("one inch down") << 25.4 << false << 96.0;
        // 21.16666667 mm is 80/96 inch written with eight decimals, so the result misses 80 by
        // about 1e-8 and has to be compared with a tolerance. 190.5 mm is exactly 7.5 inches,
        // hence 7.5 * 96 = 720.
        QTest::newRow("header height") << 21.16666667 << false << 80.0;
        QTest::newRow("header width") << 190.5 << true << 720.0;
        QTest::newRow("zero") << 0.0 << true << 0.0;
    }

    void millimetresToPixels()
    {
        QFETCH(double, mm);
        QFETCH(bool, horizontal);
        QFETCH(double, px);
        QVERIFY(qAbs(PageMetrics::mmToPx(mm, horizontal) - px) < 1e-5);
        QVERIFY(near(PageMetrics::mmToInches(mm), mm / 25.4));
    }

    void elementMargins_data()
    {
        QTest::addColumn<int>("pagePos");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QMarginsF>("margins");
        const int center = Qt::AlignHCenter;
        // The place on the page decides which sides an element claims: top or bottom takes its
        // height, left or right takes its width, and a centred direction takes nothing. The left
        // top corner therefore takes both, 190.5 mm on the left and 21.17 mm at the top.
        QTest::newRow("header band")
            << int(center | Qt::AlignTop) << true << QMarginsF(0, 21.16666667, 0, 0);
        QTest::newRow("left top corner")
            << int(Qt::AlignLeft | Qt::AlignTop) << true << QMarginsF(190.5, 21.16666667, 0, 0);
        QTest::newRow("right bottom corner")
            << int(Qt::AlignRight | Qt::AlignBottom) << true << QMarginsF(0, 0, 190.5, 21.16666667);
        QTest::newRow("centre takes nothing")
            << int(center | Qt::AlignVCenter) << true << QMarginsF();
        QTest::newRow("without picture") << int(center | Qt::AlignTop) << false << QMarginsF();
    }

    void elementMargins()
    {
        QFETCH(int, pagePos);
        QFETCH(bool, picture);
        QFETCH(QMarginsF, margins);
        PageElement element(QStringLiteral("Header"));
        element.setPagePos(Qt::Alignment(pagePos));
        // The size is given before the picture on purpose: the last check expects a null picture
        // to leave 0x0 even after a real size was set. The test picture is square and the size is
        // not, so the expected margins can only come from the size.
        element.setSizemm(QSizeF(190.5, 21.16666667));
        element.setImage(picture ? solid(10, 10, Qt::red) : QImage());
        QCOMPARE(element.margins(), margins);
        QVERIFY(near(element.marginsPx().top(), margins.top() * Px));
        QVERIFY(near(element.marginsPx().left(), margins.left() * Px));
        if (!picture)
            QCOMPARE(element.sizemm(), QSizeF(0, 0));
    }

    void elementSettings()
    {
        AppConfig* config = AppConfig::instance();
        PageElement element(QStringLiteral("Footer"));
        element.setImage(solid(8, 4, Qt::green));
        element.setSizemm(QSizeF(40, 20));
        element.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        element.setPagePos(Qt::AlignHCenter | Qt::AlignBottom);

        // Saving with an empty prefix must not create a settings group, which shows as an
        // unchanged list of groups.
        const QStringList groups = config->childGroups();
        element.save(QString());
        QCOMPARE(config->childGroups(), groups);

        element.save(QStringLiteral("elementtest"));
        // The group name joins prefix and element name, as in other_Footer below, so the second
        // element needs the same name to find what the first one stored.
        PageElement loaded(QStringLiteral("Footer"));
        loaded.load(QStringLiteral("elementtest"));
        QCOMPARE(loaded.image().size(), QSize(8, 4));
        QCOMPARE(loaded.image().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(loaded.sizemm(), QSizeF(40, 20));
        QCOMPARE(loaded.alignment(), Qt::AlignLeft | Qt::AlignBottom);
        // The place at the bottom centre was stored too: only the bottom margin is taken, with the
        // height of 20 mm.
        QCOMPARE(loaded.margins(), QMarginsF(0, 0, 0, 20));

        // Right after loading the picture is not written again.
        config->remove(QStringLiteral("other_Footer"));
        // The group was removed beforehand, because a picture key left from earlier would make the
        // next check fail for the wrong reason.
        loaded.save(QStringLiteral("other"));
        QVERIFY(!config->contains(QStringLiteral("other_Footer/picture")));
        QVERIFY(config->contains(QStringLiteral("other_Footer/size")));
        // A picture set after loading counts as new, so this time the save writes it.
        loaded.setImage(solid(2, 2, Qt::blue));
        loaded.save(QStringLiteral("other"));
        QVERIFY(config->contains(QStringLiteral("other_Footer/picture")));

        // Loading with an empty prefix clears the element and does not keep what it had.
        loaded.load(QString());
        QVERIFY(loaded.image().isNull());
        QCOMPARE(loaded.sizemm(), QSizeF(0, 0));
    }

    void elementPaintCache()
    {
        PageElement element(QStringLiteral("Header"));
        element.setPagePos(PageDefaults::headerPos());
        element.setAlignment(PageDefaults::headerAlignment());
        element.setSizemm(PageDefaults::headerSizemm());
        element.setImage(solid(1080, 120, Qt::red));
        // Between the side margins 800 - 40 - 40 = 720 pixels are left, just the width of the
        // default header. Its height of 80 leaves 20 of the 100 pixel top margin to share out.
        const QRectF page(0, 0, 800, 100);
        const QMarginsF margins(40, 100, 40, 0);

        // Left unfilled, because only the cached picture is examined here and not these pixels.
        QImage screen(800, 100, QImage::Format_RGB32);
        QPainter painter(&screen);
        element.paint(&painter, page, margins);
        // QImage has a new cache key for new or altered contents, so the same key after the second
        // paint proves that the scaled picture was reused.
        const qint64 first = element.cachedImage().cacheKey();
        QCOMPARE(element.cachedImage().size(), QSize(720, 80));
        element.paint(&painter, page, margins);
        QCOMPARE(element.cachedImage().cacheKey(), first);
        painter.end();

        // Four times magnified: capped at twice, the picture's own resolution.
        QImage printed(3200, 400, QImage::Format_RGB32);
        printed.fill(Qt::white);
        QPainter magnified(&printed);
        magnified.scale(4, 4);
        element.paint(&magnified, page, margins);
        const qint64 second = element.cachedImage().cacheKey();
        QVERIFY(second != first);
        // This is twice 720x80. The page needs 2880x320 device pixels, so the painter's scale
        // still enlarges the cached picture by two.
        QCOMPARE(element.cachedImage().size(), QSize(1440, 160));
        element.paint(&magnified, page, margins);
        QCOMPARE(element.cachedImage().cacheKey(), second);
        magnified.end();
        // In page units the header starts at x = 40 and, centred in the 100 pixel band, at y =
        // (100 - 80) / 2 = 10. Times four this gives 160 and 40, with a size of 2880x320.
        QCOMPARE(colorBox(printed, Qt::red), QRect(160, 40, 2880, 320));
    }

    void printerDefaults()
    {
        ReportPrinter printer(QStringLiteral("defaultstest"));
        QCOMPARE(printer.getPageFormat(), QPageSize::A4);
        QCOMPARE(printer.getPageFormatName(), QStringLiteral("A4"));
        QCOMPARE(printer.getPageMargins(), QMarginsF(10, 25, 10, 10));
        QVERIFY(printer.showPageNumbers());
        QCOMPARE(printer.pageNumbersAlignment(), Qt::AlignRight | Qt::AlignBottom);
        QCOMPARE(printer.pageNumbersFontSize(), 9);
        // The default header, about 21.17 mm high, fits into the top margin of 25 mm, so the
        // elements add nothing to the total.
        QCOMPARE(printer.getTotalPageMargins(), printer.pageMetrics().pxPageMargins());

        const PageElement* header = printer.pageElement(QStringLiteral("Header"));
        const PageElement* logo = printer.pageElement(QStringLiteral("Logo"));
        const PageElement* footer = printer.pageElement(QStringLiteral("Footer"));
        QVERIFY(header && logo && footer);
        // Element names are matched with case.
        QVERIFY(!printer.pageElement(QStringLiteral("header")));
        QCOMPARE(header->image().size(), QSize(1080, 120));
        QCOMPARE(header->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(logo->image().size(), QSize(80, 80));
        QCOMPARE(logo->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QVERIFY(footer->image().isNull());
        // The order of the list is checked as well: the logo comes first.
        QCOMPARE(printer.pageElements().first(), logo);
    }

    void printerStoredSetup()
    {
        AppConfig* config = AppConfig::instance();
        const int leftTop = int(Qt::AlignLeft | Qt::AlignTop);
        config->setValue(QStringLiteral("storedtest_Header/pagepos"), leftTop);
        config->setValue(QStringLiteral("storedtest_Header/alignment"), int(Qt::AlignLeft));
        config->setValue(QStringLiteral("storedtest_Header/size"), QSizeF(100, 10));
        // The logo's stored alignment and size are expected to be ignored in favour of the
        // defaults, unlike those of the header.
        config->setValue(QStringLiteral("storedtest_Logo/alignment"), int(Qt::AlignLeft));
        config->setValue(QStringLiteral("storedtest_Logo/size"), QSizeF(50, 50));
        config->setValue(QStringLiteral("storedtest/pagemargin_top"), 30);
        {
            // The inner block destroys this printer before the next one is created, so the second
            // printer can only know the changes from the settings.
            ReportPrinter printer(QStringLiteral("storedtest"));
            const PageElement* header = printer.pageElement(QStringLiteral("Header"));
            QCOMPARE(header->alignment(), Qt::AlignLeft);
            QCOMPARE(header->sizemm(), QSizeF(100, 10));
            QCOMPARE(header->margins().left(), 0.0); // the stored place does not count
            const PageElement* logo = printer.pageElement(QStringLiteral("Logo"));
            QCOMPARE(logo->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            QCOMPARE(logo->sizemm(), PageDefaults::logoSizemm());
            QCOMPARE(printer.getPageMargins().top(), 30.0);

            printer.setPageMargins(QMarginsF(12.7, 30, 10.9, 10));
            printer.setShowPageNumbers(false);
        }
        ReportPrinter again(QStringLiteral("storedtest"));
        // Margins come back as whole millimetres, cut and not rounded: 12.7 becomes 12 and 10.9
        // becomes 10.
        QCOMPARE(again.getPageMargins(), QMarginsF(12, 30, 10, 10));
        QVERIFY(!again.showPageNumbers());
    }

    void totalMargins()
    {
        ReportPrinter printer(QStringLiteral("totaltest"));
        PageElement* header = printer.pageElement(QStringLiteral("Header"));
        header->setSizemm(QSizeF(190.5, 40)); // taller than the top margin
        // The size was changed on the element itself, so the printer is asked to work out its
        // totals again. The larger of margin and element height counts, not their sum: 40 mm at
        // the top, while the bottom keeps its 10 mm because the default footer has no picture.
        printer.updateTotalMargins();
        QVERIFY(near(printer.getTotalPageMargins().top(), 40 * Px));
        QVERIFY(near(printer.getTotalPageMargins().bottom(), 10 * Px));
    }

    void pageNumbers_data()
    {
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("band"); // where the number appears: "top", "bottom", ""
        const QMarginsF normal(10, 25, 10, 10);
        QTest::newRow("bottom right")
            << normal << int(Qt::AlignRight | Qt::AlignBottom) << true << "bottom";
        QTest::newRow("top left") << normal << int(Qt::AlignLeft | Qt::AlignTop) << true << "top";
        QTest::newRow("neither top nor bottom")
            << normal << int(Qt::AlignHCenter | Qt::AlignVCenter) << true << "";
        QTest::newRow("switched off")
            << normal << int(Qt::AlignRight | Qt::AlignBottom) << false << "";
        QTest::newRow("no margins")
            << QMarginsF() << int(Qt::AlignRight | Qt::AlignBottom) << true << "";
    }

    void pageNumbers()
    {
        QFETCH(QMarginsF, margins);
        QFETCH(int, alignment);
        QFETCH(bool, show);
        QFETCH(QString, band);
        ReportPrinter printer(QStringLiteral("numberstest"));
        // Header and logo could bring dark pixels of their own. With the pictures gone, black on
        // the page can be taken for the page number.
        for (PageElement* element : printer.pageElements())
            element->setImage(QImage());
        // Margins and visibility outlive a printer under its prefix, as printerStoredSetup()
        // shows, so each row sets all the values it depends on.
        printer.setPageMargins(margins);
        printer.setShowPageNumbers(show);
        printer.setPageNumbersAlignment(Qt::Alignment(alignment));

        const QSizeF size = printer.getPxPageSize();
        QImage page(size.toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // Margins given to the painting differ from the page margins on purpose: the number is
        // placed by the given ones, but only drawn when the page has margins.
        const QMarginsF bands(40, 90, 40, 40);
        printer.paintAddItems(&painter, QRectF(QPointF(), size), bands, 7);
        painter.end();

        const QRect box = colorBox(page, Qt::black);
        if (band.isEmpty()) {
            QVERIFY(box.isNull());
            return;
        }
        QVERIFY(!box.isNull());
        // The number has to lie inside the given band and near its side: for top left above y = 90
        // with its left edge from x = 40 to 99, for bottom right in the lowest 40 pixels and
        // ending within 60 pixels of the right margin.
        if (band == QLatin1String("top"))
            QVERIFY(box.bottom() < 90 && box.left() >= 40 && box.left() < 100);
        else
            QVERIFY(box.top() > size.height() - 40 && box.right() <= size.width() - 40
                && box.right() > size.width() - 100);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included below, after
// the class it refers to.
GLIMORA_TEST_MAIN(TestPageModel)
#include "tst_pagemodel.moc"
