#include "app/fontwarmup.h"

#include "testsupport.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <memory>

namespace {
// Names in the scripts that the language list shows.
const QStringList& names()
{
    static const QStringList list {QStringLiteral("English"), QStringLiteral("العربية"),
        QStringLiteral("简体中文"), QStringLiteral("Ελληνικά"), QStringLiteral("日本語"),
        QStringLiteral("한국어"), QStringLiteral("Русский"), QStringLiteral("Slovenščina")};
    return list;
}

QVector<int> widths(const QFont& font)
{
    QVector<int> measured;
    const QFontMetrics metrics(font);
    for (const QString& name : names())
        measured.append(metrics.boundingRect(name).width());
    return measured;
}
} // namespace

class TestFontWarmUp : public QObject
{
    Q_OBJECT

private slots:
    // The GUI thread lays out the same texts in the same and in other fonts while the thread
    // loads them, and gets what it gets alone.
    void textsLaidOutMeanwhileMeasureAlike()
    {
        const QFont font = QGuiApplication::font();
        QFont larger = font;
        larger.setPixelSize(19);
        QVector<int> during;
        QVector<int> largerDuring;
        {
            FontWarmUp warmUp;
            warmUp.measure(font, names());
            during = widths(font);
            largerDuring = widths(larger);
        }
        QCOMPARE(widths(font), during);
        QCOMPARE(widths(larger), largerDuring);
        QVERIFY(during.at(0) > 0);
    }

    // Gone without texts, or with texts handed twice, it ends and leaves the fonts usable.
    void endsWithAndWithoutTexts()
    {
        {
            FontWarmUp unused;
        }
        auto warmUp = std::make_unique<FontWarmUp>();
        warmUp->measure(QGuiApplication::font(), names());
        warmUp->measure(QGuiApplication::font(), {QStringLiteral("later")});
        warmUp.reset();
        QVERIFY(QFontMetrics(QGuiApplication::font()).height() > 0);
    }
};

GLIMORA_TEST_MAIN(TestFontWarmUp)
#include "tst_fontwarmup.moc"
