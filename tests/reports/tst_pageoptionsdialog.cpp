/*
 * Drives the page options dialog without showing it: values go in through setters or named child
 * widgets and are read back through getters, labels and spin box limits. Sizes arrive as
 * fractional millimetres but are held as whole ones, so they are cut, and they stay under maxima
 * that setPageInformation derives from the page. The tests also tell the program's own values from
 * edits in the form: the setters leave the picture-changed flags down, while the clear and restore
 * buttons raise them.
 */
#include "reports/pageoptionsdialog.h"
#include "reporttestsupport.h"
#include "testsupport.h"
#include "widgets/multiimagepanel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

QPixmap picture(int width, int height)
{
    // A new pixmap has undefined contents, so it is filled; the tests look at its size and not at
    // the colour.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

} // namespace

// The test methods build their own dialog, so no state passes from one to the next or between data
// rows. Widgets are found by the object names of the form, so renaming one there breaks the tests
// that use it.
class TestPageOptionsDialog : public QObject
{
    Q_OBJECT

private:
    template<typename T>
    static T* child(const QDialog& dialog, const char* name)
    {
        // Both type and name must match. A missing widget ends the whole program through qFatal,
        // so callers can use the result without a null check. The dialog keeps ownership, and the
        // pointer must not outlive it.
        T* found = dialog.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

private slots:
    void initTestCase()
    {
        ReportTest::prepare();
        // Some Qt platform plugins, such as the offscreen one, warn that they do not support
        // propagateSizeHints, which has nothing to do with the dialog.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    }

    void pageInformation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<QList<int>>("maxima"); // margins, widths, heights
        // Margins are limited to a quarter of the page width, picture widths to the full width and
        // picture heights to a quarter of the page height, all cut to whole millimetres: 210 / 4 =
        // 52.5 gives 52, and 297 / 4 = 74.25 gives 74.
        QTest::newRow("A4") << "A4" << QSizeF(210, 297) << "210x297 mm (8.27x11.69 inches)"
                            << QList<int> {52, 210, 74};
        // The inches are worked out from the cut size: 148 / 25.4 is 5.83, while 148.9 / 25.4
        // would have shown 5.86.
        QTest::newRow("fractions are cut")
            << "" << QSizeF(148.9, 210.6) << "148x210 mm (5.83x8.27 inches)"
            << QList<int> {37, 148, 52};
        QTest::newRow("no page") << "" << QSizeF(0, 0) << "0x0 mm (0.00x0.00 inches)"
                                 << QList<int> {0, 0, 0};
    }

    void pageInformation()
    {
        QFETCH(QString, name);
        QFETCH(QSizeF, size);
        QFETCH(QString, sizeText);
        QFETCH(QList<int>, maxima);
        PageOptionsDialog dialog;
        dialog.setPageInformation(name, size);
        QCOMPARE(child<QLabel>(dialog, "PageFormatLabel")->text(), name);
        QCOMPARE(child<QLabel>(dialog, "PageSizeLabel")->text(), sizeText);
        // Top and bottom share the limit taken from the page width; they do not follow the height.
        for (const char* spin :
            {"LeftMarginSpin", "TopMarginSpin", "RightMarginSpin", "BottomMarginSpin"})
            QCOMPARE(child<QSpinBox>(dialog, spin)->maximum(), maxima.at(0));
        for (const char* spin : {"HeaderPictureWidthSpin", "FooterPictureWidthSpin"})
            QCOMPARE(child<QSpinBox>(dialog, spin)->maximum(), maxima.at(1));
        for (const char* spin : {"HeaderPictureHeightSpin", "FooterPictureHeightSpin"})
            QCOMPARE(child<QSpinBox>(dialog, spin)->maximum(), maxima.at(2));
    }

    void sizesShowInches()
    {
        PageOptionsDialog dialog;
        dialog.setPageInformation(QStringLiteral("A4"), QSizeF(210, 297));
        // Every size starts at 0, already written in inches.
        QCOMPARE(child<QLabel>(dialog, "FooterPictureHeightLabel")->text(),
            QStringLiteral("0.00 inches"));
        // 20.9 is cut to 20, shown as 20 / 25.4 = 0.79 inches. 99 is above the A4 limit and stops
        // at 52, and the label shows the limited value, 2.05 inches.
        dialog.setPageMargins(QMarginsF(20.9, 25, 10, 99));
        QCOMPARE(dialog.pageMargins(), QMarginsF(20, 25, 10, 52));
        QCOMPARE(child<QLabel>(dialog, "LeftMarginLabel")->text(), QStringLiteral("0.79 inches"));
        QCOMPARE(child<QLabel>(dialog, "TopMarginLabel")->text(), QStringLiteral("0.98 inches"));
        QCOMPARE(child<QLabel>(dialog, "BottomMarginLabel")->text(), QStringLiteral("2.05 inches"));
    }

    void pictureSizesKeepTheRatio()
    {
        PageOptionsDialog dialog;
        dialog.setPageInformation(QStringLiteral("A4"), QSizeF(210, 297));
        auto* width = child<QSpinBox>(dialog, "HeaderPictureWidthSpin");
        auto* height = child<QSpinBox>(dialog, "HeaderPictureHeightSpin");

        // Sizes set before the picture stay as they are.
        dialog.setHeaderSizemm(QSizeF(190.5, 21.17));
        dialog.setHeaderPixmap(picture(1000, 250));
        // At a width of 190 the 4:1 picture would ask for a height of 47, but the given size is
        // merely cut to whole millimetres.
        QCOMPARE(dialog.headerSizemm(), QSizeF(190, 21));

        // Either side can lead: a width of 100 gives 100 / 4 = 25, and then a height of 30 gives
        // 30 * 4 = 120.
        width->setValue(100);
        QCOMPARE(height->value(), 25);
        height->setValue(30);
        QCOMPARE(width->value(), 120);
        QCOMPARE(child<QLabel>(dialog, "HeaderPictureWidthLabel")->text(),
            QStringLiteral("4.72 inches"));

        // Without a picture the sides are free; the footer follows its own picture.
        dialog.setFooterSizemm(QSizeF(50, 10));
        child<QSpinBox>(dialog, "FooterPictureWidthSpin")->setValue(80);
        QCOMPARE(dialog.footerSizemm(), QSizeF(80, 10));
        // Still the size from the steps above, so the footer's spin boxes did not reach the
        // header.
        QCOMPARE(dialog.headerSizemm(), QSizeF(120, 30));
    }

    void loadedPicturesAreReduced_data()
    {
        QTest::addColumn<QSize>("file");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("clamped");
        // The longer side is limited to 2000 pixels and the shorter one follows: 3000x1500 shrinks
        // to two thirds, 1000x4000 to half. The last column says whether a side in millimetres is
        // expected to reach its page limit.
        QTest::newRow("wide") << QSize(3000, 1500) << QSize(2000, 1000) << true;
        QTest::newRow("tall") << QSize(1000, 4000) << QSize(500, 2000) << true;
        QTest::newRow("small") << QSize(300, 100) << QSize(300, 100) << false;
    }

    void loadedPicturesAreReduced()
    {
        QFETCH(QSize, file);
        QFETCH(QSize, shown);
        QFETCH(bool, clamped);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("header.png"));
        QVERIFY(picture(file.width(), file.height()).save(path, "PNG"));
        PageOptionsDialog dialog;
        dialog.setPageInformation(QStringLiteral("A4"), QSizeF(210, 297));
        // The flag false selects the header, as the null footer picture at the end confirms.
        QVERIFY(dialog.loadPixmapFile(false, path));
        QCOMPARE(dialog.headerPixmap().size(), shown);
        // Sized by the picture's resolution in its ratio; a side too large for the page stops
        // at its maximum.
        const QSizeF size = dialog.headerSizemm();
        QVERIFY(size.width() > 0 && size.width() <= 210 && size.height() <= 74);
        // A side stopped at its maximum no longer fits the ratio, so those rows only ask that one
        // side stands at 210 or 74. Otherwise the height must equal the integer division: a width
        // of 79 would need 79 * 100 / 300 = 26.
        if (clamped)
            QVERIFY(size.width() == 210 || size.height() == 74);
        else
            QCOMPARE(int(size.height()), int(size.width()) * shown.height() / shown.width());
        QVERIFY(dialog.footerPixmap().isNull());
    }

    void unreadablePictureChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name promises a PNG but the contents are none, so the decoding has to fail. Closing
        // the file gets the bytes written before the dialog reads them.
        file.write("not a picture");
        file.close();
        PageOptionsDialog dialog;
        dialog.setHeaderPixmap(picture(100, 20));
        QString why;
        QVERIFY(!dialog.loadPixmapFile(false, path, &why));
        QVERIFY2(why.contains(path), qPrintable(why));
        // The earlier picture stays in place, and neither the setter nor the failed load counts as
        // a change.
        QCOMPARE(dialog.headerPixmap().size(), QSize(100, 20));
        QVERIFY(!dialog.headerPixmapChanged());
    }

    void alignments_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("numbersRead");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("headerRead");
        // The values are Qt's alignment flags: 0x1 left, 0x2 right, 0x4 centred across, 0x20 top,
        // 0x40 bottom, 0x80 centred down. So 0x42 is bottom right, and the picture alignments
        // share 0x80 because they vary only sideways.
        QTest::newRow("bottom right, centred header") << 0x42 << 0x42 << 0x84 << 0x84;
        QTest::newRow("top centre, right header") << 0x24 << 0x24 << 0x82 << 0x82;
        QTest::newRow("top left, left header") << 0x21 << 0x21 << 0x81 << 0x81;
        // A group without flags keeps its button: top left from the form.
        QTest::newRow("nothing given") << 0 << 0x21 << 0 << 0x81;
    }

    void alignments()
    {
        QFETCH(int, numbers);
        QFETCH(int, numbersRead);
        QFETCH(int, header);
        QFETCH(int, headerRead);
        PageOptionsDialog dialog;
        dialog.setPageNumbersAlignment(Qt::Alignment(numbers));
        QCOMPARE(int(dialog.pageNumbersAlignment()), numbersRead);
        dialog.setHeaderAlignment(Qt::Alignment(header));
        dialog.setFooterAlignment(Qt::Alignment(header));
        QCOMPARE(int(dialog.headerAlignment()), headerRead);
        QCOMPARE(int(dialog.footerAlignment()), headerRead);
    }

    void clearAndRestoreDefaults()
    {
        PageOptionsDialog dialog;
        dialog.setPageInformation(QStringLiteral("A4"), QSizeF(210, 297));
        dialog.setPageMargins(QMarginsF(5, 5, 5, 5));
        dialog.setShowPageNumbers(false);
        dialog.setPageNumbersAlignment(Qt::AlignTop | Qt::AlignLeft);
        dialog.setPageNumbersFontSize(14);
        dialog.setHeaderSizemm(QSizeF(100, 25));
        dialog.setHeaderPixmap(picture(1000, 250));
        dialog.setFooterSizemm(QSizeF(60, 12));
        dialog.setFooterPixmap(picture(500, 100));
        QVERIFY(!dialog.headerPixmapChanged() && !dialog.footerPixmapChanged());

        // Clicking stands for the user's own edit: it drops the picture, sets both sides to 0 and
        // raises the flag of the footer alone.
        child<QPushButton>(dialog, "FooterClearPictureButton")->click();
        QVERIFY(dialog.footerPixmap().isNull());
        QCOMPARE(dialog.footerSizemm(), QSizeF(0, 0));
        QVERIFY(dialog.footerPixmapChanged());
        QVERIFY(!dialog.headerPixmapChanged());

        auto* buttons = child<QDialogButtonBox>(dialog, "buttonBox");
        buttons->button(QDialogButtonBox::RestoreDefaults)->click();
        QCOMPARE(dialog.pageMargins(), QMarginsF(10, 25, 10, 10));
        QVERIFY(dialog.showPageNumbers());
        QCOMPARE(int(dialog.pageNumbersAlignment()), 0x42);
        QCOMPARE(dialog.pageNumbersFontSize(), 9);
        QCOMPARE(int(dialog.headerAlignment()), 0x84);
        // The default size even though another picture was shown before.
        QCOMPARE(dialog.headerSizemm(), QSizeF(190, 21));
        // The default picture is 9:1. Had the size followed the earlier 4:1 picture, a width of
        // 190 would have come out with a height of 47.
        QCOMPARE(dialog.headerPixmap().size(), QSize(1080, 120));
        QVERIFY(dialog.headerPixmapChanged());
        // What is shown is what OK applies: no footer picture.
        QVERIFY(dialog.footerPixmap().isNull());
        QCOMPARE(dialog.footerSizemm(), QSizeF(0, 0));
        QVERIFY(dialog.footerPixmapChanged());
    }
};

GLIMORA_TEST_MAIN(TestPageOptionsDialog)
#include "tst_pageoptionsdialog.moc"
