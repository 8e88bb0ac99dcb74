#include "app/deferredicon.h"

#include "testsupport.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// What an icon draws into a canvas of the given size and pixel ratio.
QImage painted(const QIcon& icon, const QSize& size, qreal ratio, QIcon::Mode mode)
{
    QImage canvas(size * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
    return canvas;
}

QByteArray square(const char* colour)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                      "<rect width=\"10\" height=\"10\" fill=\"")
        + colour + "\"/></svg>";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QColor centre(const QIcon& icon)
{
    return icon.pixmap(10, 10).toImage().pixelColor(5, 5);
}
} // namespace

class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    // Drawn, measured and scaled exactly as the icon QIcon(path) makes, also where the picture
    // does not fill the size asked for.
    void sameAsTheIconOfTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("mode");
        const QString flag = QStringLiteral(":/lang/images/de.svg");
        const QString picture = QStringLiteral(":/theme/light/controls/checkbox.png");
        QTest::newRow("flag") << flag << QSize(16, 16) << 1.0 << int(QIcon::Normal);
        QTest::newRow("flag, wide box") << flag << QSize(40, 12) << 1.0 << int(QIcon::Normal);
        QTest::newRow("flag, twice the pixels")
            << flag << QSize(16, 16) << 2.0 << int(QIcon::Normal);
        QTest::newRow("flag, disabled") << flag << QSize(24, 24) << 1.0 << int(QIcon::Disabled);
        QTest::newRow("flag, selected") << flag << QSize(24, 24) << 1.5 << int(QIcon::Selected);
        QTest::newRow("picture") << picture << QSize(16, 16) << 1.0 << int(QIcon::Normal);
        QTest::newRow("picture, larger") << picture << QSize(40, 40) << 2.0 << int(QIcon::Active);
    }

    void sameAsTheIconOfTheFile()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(int, mode);
        const QIcon plain(path);
        const QIcon deferred = deferredIcon(path);
        QVERIFY(!deferred.isNull());
        const auto iconMode = QIcon::Mode(mode);
        QCOMPARE(deferred.actualSize(size, iconMode), plain.actualSize(size, iconMode));
        QCOMPARE(deferred.availableSizes(iconMode), plain.availableSizes(iconMode));
        QCOMPARE(deferred.pixmap(size, iconMode).toImage(), plain.pixmap(size, iconMode).toImage());
        QCOMPARE(painted(deferred, size, ratio, iconMode), painted(plain, size, ratio, iconMode));
    }

    // The file is read when the icon is first drawn, not when it is made; until then the icon
    // is null exactly when the file is missing.
    void readsItsFileOnFirstUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("square.svg"));
        QVERIFY(deferredIcon(path).isNull());
        writeFile(path, "not a picture yet");
        // Made at once, the icon reads the file twice, and refuses it.
        const QRegularExpression refused(QStringLiteral("Cannot read file .*square.svg"));
        QTest::ignoreMessage(QtWarningMsg, refused);
        QTest::ignoreMessage(QtWarningMsg, refused);
        const QIcon eager(path);
        const QIcon deferred = deferredIcon(path);
        const QIcon copy = deferred;
        QVERIFY(eager.isNull());
        QVERIFY(!deferred.isNull());
        writeFile(path, square("#0000ff"));
        QCOMPARE(centre(copy), QColor(Qt::blue));
        QCOMPARE(centre(deferred), QColor(Qt::blue));
        QVERIFY(eager.isNull());
    }
};

GLIMORA_TEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"
