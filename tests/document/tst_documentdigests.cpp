#include "document/datafile.h"
#include "document/deviceinfo.h"
#include "document/spectrum.h"

#include "recordeddigests.h"
#include "resulttesthelpers.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QMetaProperty>
#include <QQmlListReference>
#include <QSequentialIterable>
#include <QSet>

#include <cstring>
#include <functional>

// Every value of every result object of loaded session documents, compared with digests taken
// when they were recorded: whatever the loading does inside, a change of any value shows here.
// The values are what scripts see: every property of the session record and of each object
// below it, followed through object properties, lists of objects and child objects.
//
// To record the digests anew (only after a change that is meant to change loaded values), run
// the test with GLIMORA_WRITE_DOCUMENT_DIGESTS set to the file to write.
namespace {

// A copy of a fixture, changed, in the test's home; empty when it cannot be made.
QString changedCopy(
    const QString& fixture, const QString& copy, const std::function<void(QByteArray&)>& change)
{
    QFile source(ResultTest::fixture(fixture));
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = source.readAll();
    change(text);
    const QString path = TestSupport::homePath() + QLatin1Char('/') + copy;
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(text) != text.size() || !target.flush())
        return QString();
    return path;
}

// The other sex chooses other names for some values.
QString otherSex(const QString& fixture)
{
    return changedCopy(fixture, QStringLiteral("sex_%1.gmd").arg(fixture), [](QByteArray& text) {
        const int at = text.indexOf("<sex value=\"") + 12;
        text[at] = text[at] == '0' ? '1' : '0';
    });
}

// A document bigger than any kept as a fixture: the full-scan fixture with a long text value
// added, so the loading takes whatever path large documents take.
QString largeFullScan()
{
    return changedCopy(
        QStringLiteral("fullscan"), QStringLiteral("large.gmd"), [](QByteArray& text) {
            const QByteArray end = "</glimora>";
            text.insert(text.lastIndexOf(end),
                "    <padding value=\"" + QByteArray(2 * 1024 * 1024, 'x') + "\"/>\n");
        });
}

class ValueText
{
public:
    void object(const QObject* o)
    {
        if (!o) {
            m_text += "null;";
            return;
        }
        if (m_seen.contains(o)) {
            m_text += "seen ";
            m_text += o->metaObject()->className();
            m_text += ';';
            return;
        }
        m_seen.insert(o);
        m_text += o->metaObject()->className();
        // A result the last load did not fill keeps whatever it held before: its values mean
        // nothing.
        const QVariant loaded = o->property("loaded");
        if (loaded.isValid() && !loaded.toBool()) {
            m_text += " not loaded;";
            return;
        }
        m_text += '{';
        properties(o);
        m_text += "children[";
        for (const QObject* child : o->children())
            object(child);
        m_text += "]}";
    }

    void properties(const QObject* o, const char* skipped = nullptr)
    {
        const QMetaObject* meta = o->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (skipped && qstrcmp(property.name(), skipped) == 0)
                continue;
            m_text += property.name();
            m_text += '=';
            if (QByteArray(property.typeName()).startsWith("QQmlListProperty<")) {
                QQmlListReference list(const_cast<QObject*>(o), property.name());
                m_text += '[';
                for (int k = 0; k < list.count(); ++k)
                    object(list.at(k));
                m_text += ']';
            } else if (property.isEnumType()) {
                m_text += QByteArray::number(property.read(o).toInt());
            } else {
                value(property.read(o));
            }
            m_text += ';';
        }
    }

    QByteArray digest() { return RecordedDigests::take(m_text); }

private:
    void value(const QVariant& v)
    {
        switch (v.userType()) {
        case QMetaType::Double: {
            const double d = v.toDouble();
            quint64 bits;
            std::memcpy(&bits, &d, sizeof(bits));
            m_text += "d" + QByteArray::number(bits, 16);
            return;
        }
        case QMetaType::QImage:
            image(v.value<QImage>());
            return;
        case QMetaType::QVariantMap: {
            const QVariantMap map = v.toMap();
            m_text += '{';
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                m_text += it.key().toUtf8() + ':';
                value(it.value());
                m_text += ',';
            }
            m_text += '}';
            return;
        }
        case QMetaType::QString:
            m_text += '"' + v.toString().toUtf8() + '"';
            return;
        case QMetaType::UChar:
            m_text += QByteArray::number(v.value<uchar>());
            return;
        case QMetaType::QPoint:
            m_text
                += QByteArray::number(v.toPoint().x()) + ',' + QByteArray::number(v.toPoint().y());
            return;
        case QMetaType::QSize:
            m_text += QByteArray::number(v.toSize().width()) + 'x'
                + QByteArray::number(v.toSize().height());
            return;
        default:
            break;
        }
        if (v.userType() == qMetaTypeId<TSpectrum>()) {
            for (int count : v.value<TSpectrum>())
                m_text += QByteArray::number(count) + ',';
            return;
        }
        if (v.userType() == qMetaTypeId<DeviceType::Type>()) {
            m_text += QByteArray::number(int(v.value<DeviceType::Type>()));
            return;
        }
        if (v.userType() == QMetaType::QObjectStar
            || (QMetaType::typeFlags(v.userType()) & QMetaType::PointerToQObject)) {
            object(v.value<QObject*>());
            return;
        }
        if (v.userType() != QMetaType::QString && v.canConvert<QVariantList>()) {
            m_text += '[';
            const QSequentialIterable items = v.value<QSequentialIterable>();
            for (const QVariant& item : items) {
                value(item);
                m_text += ',';
            }
            m_text += ']';
            return;
        }
        if (v.canConvert<QString>()) {
            m_text += v.typeName();
            m_text += ':' + v.toString().toUtf8();
            return;
        }
        // A type this dump cannot read would hide its values: say so in the digest's input.
        m_text += "unreadable ";
        m_text += v.typeName();
    }

    void image(const QImage& picture)
    {
        m_text += "image " + QByteArray::number(picture.format()) + ' '
            + QByteArray::number(picture.width()) + 'x' + QByteArray::number(picture.height())
            + " colours";
        for (const QRgb colour : picture.colorTable())
            m_text += ' ' + QByteArray::number(colour, 16);
        QCryptographicHash bits(QCryptographicHash::Sha1);
        const int lineBytes = (picture.width() * picture.depth() + 7) / 8;
        for (int y = 0; y < picture.height(); ++y)
            bits.addData(reinterpret_cast<const char*>(picture.constScanLine(y)), lineBytes);
        m_text += " bits " + bits.result().toHex();
    }

    QByteArray m_text;
    QSet<const QObject*> m_seen;
};

// The header of the record, then one digest per result object. The file name is left out:
// it tells where the checkout lies.
QByteArray digests(const DataFile& file)
{
    ValueText text;
    text.properties(&file, "fileName");
    QByteArray line = "header=" + text.digest();
    int i = 0;
    for (const QObject* child : file.children()) {
        text.object(child);
        line += ' ' + QByteArray(child->metaObject()->className()) + '#' + QByteArray::number(i++)
            + '=' + text.digest();
    }
    return line;
}

} // namespace

class TestDocumentDigests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QVector<QRgb>>("QVector<QRgb>");
        m_digests.verifyReady();
    }

    void loadedValues_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* name :
            {"fullscan", "beforeafter", "onefinger", "stresstest", "offline_fullscan",
                "calibration", "environment", "meditation", "broken_missing_results"})
            QTest::newRow(name) << ResultTest::fixture(QLatin1String(name));
        QTest::newRow("fullscan, other sex") << otherSex(QStringLiteral("fullscan"));
        QTest::newRow("onefinger, other sex") << otherSex(QStringLiteral("onefinger"));
        QTest::newRow("large full scan") << largeFullScan();
    }
    void loadedValues()
    {
        QFETCH(QString, path);
        QVERIFY(!path.isEmpty());
        DataFile file;
        QVERIFY2(file.load(path), qPrintable(file.errorText()));
        const QByteArray fresh = digests(file);
        m_digests.check(QString::fromUtf8(QTest::currentDataTag()), fresh);
        // A record that held another session before reads the same values.
        DataFile reused;
        QVERIFY(reused.load(ResultTest::fixture(QStringLiteral("beforeafter"))));
        QVERIFY(reused.load(path));
        QCOMPARE(digests(reused), fresh);
    }

    void cleanupTestCase() { m_digests.writeRecorded(); }

private:
    RecordedDigests m_digests {
        QStringLiteral("document/document_digests.txt"), "GLIMORA_WRITE_DOCUMENT_DIGESTS"};
};

GLIMORA_TEST_MAIN(TestDocumentDigests)
#include "tst_documentdigests.moc"
