#include "app/filewrite.h"
#include "app/utils.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/mount.h>

namespace {
using Writer = std::function<bool(const QString& path, QString* error)>;

// A small text stays in the file's buffer until the commit: the case in which the toolkit's
// commit alone reports success on a full disk.
const QByteArray SmallText = "<glimora>\n    <a value=\"1\"/>\n</glimora>\n";

QByteArray bigBytes()
{
    return QByteArray(200000, 'x');
}

QImage picture()
{
    QImage image(64, 48, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar((x * 7 + y * 13) & 0xff);
    return image;
}

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Grey noise: a picture that compresses to about its own size.
QImage noise()
{
    QImage image(400, 400, QImage::Format_Grayscale8);
    quint32 state = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.scanLine(y)[x] = uchar(state >> 24);
        }
    }
    return image;
}

constexpr int PageSize = 4096;

// A memory disk of the given size mounted on the folder while the object lives.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, int bytes)
        : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData())
            == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

Q_DECLARE_METATYPE(Writer)

class TestFileWrite : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void writers_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("small text") << Writer([](const QString& path, QString* error) {
            return FileWrite::write(path, SmallText, error);
        });
        QTest::newRow("bytes past the buffer") << Writer([](const QString& path, QString* error) {
            return FileWrite::write(path, bigBytes(), error);
        });
        QTest::newRow("picture") << Writer([](const QString& path, QString* error) {
            return FileWrite::writeImage(picture(), path, "PNG", error);
        });
        QTest::newRow("bytes helper") << Writer(
            [](const QString& path, QString* error) { return ba2file(path, SmallText, error); });
        QTest::newRow("data stream") << Writer([](const QString& path, QString* error) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            QDataStream out(&file);
            out << QStringLiteral("login") << qint32(7);
            return FileWrite::commit(file, error);
        });
        QTest::newRow("text stream") << Writer([](const QString& path, QString* error) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            QTextStream out(&file);
            out << QString::fromLatin1(SmallText);
            out.flush();
            return FileWrite::commit(file, error);
        });
    }

    // On a full disk a write says so with the system's cause, also when a part of it still fit
    // (the toolkit has no text for a flush cut short), and the file keeps what it held.
    void writers()
    {
        QFETCH(Writer, writer);
        const QString path = m_dir.filePath(QStringLiteral("kept.gmd"));
        QVERIFY(FileWrite::write(path, "earlier content\n"));
        QString error;
        for (const rlim_t room : {rlim_t(0), rlim_t(3)}) {
            bool written = true;
            error.clear();
            {
                // Nothing is reported while the limit holds: the test's output may be a file.
                FullDisk full(room);
                QVERIFY(full.active());
                written = writer(path, &error);
            }
            QVERIFY(!written);
            QCOMPARE(error, systemText(EFBIG));
            QCOMPARE(contents(path), QByteArray("earlier content\n"));
            // No temporary of the failed save is left beside it.
            QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList {"kept.gmd"});
        }

        // With room again the same write goes through.
        error.clear();
        QVERIFY2(writer(path, &error), qPrintable(error));
        QVERIFY(contents(path) != QByteArray("earlier content\n"));
    }

    // The writes of the user's files that are larger than the room left on a real disk.
    void realFullDisk_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("bytes") << Writer([](const QString& path, QString* error) {
            return FileWrite::write(path, bigBytes(), error);
        });
        QTest::newRow("picture") << Writer([](const QString& path, QString* error) {
            return FileWrite::writeImage(noise(), path, "PNG", error);
        });
        QTest::newRow("data stream") << Writer([](const QString& path, QString* error) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            QDataStream out(&file);
            for (int i = 0; i < 100; ++i)
                out << QByteArray(1000, char('a' + i % 26));
            return FileWrite::commit(file, error);
        });
        QTest::newRow("append") << Writer([](const QString& path, QString* error) {
            return FileWrite::append(path, bigBytes(), error);
        });
        QTest::newRow("copy") << Writer([this](const QString& path, QString* error) {
            const QString source = m_dir.filePath(QStringLiteral("source.gmd"));
            return FileWrite::write(source, bigBytes()) && FileWrite::copy(source, path, error);
        });
    }

    // A small disk of its own that fills up while a file is written (only root can make one):
    // the write fails with the disk's own cause and leaves the file as it was.
    void realFullDisk()
    {
        QFETCH(Writer, writer);
        const QString folder = m_dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(folder));
        const SmallDisk disk(folder, 16 * PageSize);
        if (!disk.mounted())
            QSKIP("No small disk of its own can be mounted here (root only)");
        const QString path = folder + QStringLiteral("/kept.gmd");
        QVERIFY(FileWrite::write(path, "earlier content\n"));
        // Three pages of room: the writes fit in part.
        QVERIFY(
            FileWrite::write(folder + QStringLiteral("/filler"), QByteArray(12 * PageSize, 'f')));
        QString error;
        QVERIFY(!writer(path, &error));
        QCOMPARE(error, systemText(ENOSPC));
        QCOMPARE(contents(path), QByteArray("earlier content\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"filler", "kept.gmd"}));
    }

    void writtenPictureReadsBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("finger.png"));
        QVERIFY(FileWrite::writeImage(picture(), path, "PNG"));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_Grayscale8), picture());
        QString error;
        QVERIFY(!FileWrite::writeImage(QImage(), path, "PNG", &error));
    }

    // A failed append is cut off: the file holds whole appends only, and the next one lands
    // right behind the last whole one.
    void failedAppendIsCutOff()
    {
        const QString path = m_dir.filePath(QStringLiteral("journal.tmp"));
        QVERIFY(FileWrite::write(path, "header;"));
        QVERIFY(FileWrite::append(path, "row1;"));
        QString error;
        bool appended = true;
        {
            FullDisk full(contents(path).size() + 3);
            QVERIFY(full.active());
            appended = FileWrite::append(path, "row2-too-long;", &error);
        }
        QVERIFY(!appended);
        QCOMPARE(error, systemText(EFBIG));
        QCOMPARE(contents(path), QByteArray("header;row1;"));
        QVERIFY(FileWrite::append(path, "row3;"));
        QCOMPARE(contents(path), QByteArray("header;row1;row3;"));

        // Appending needs the file: a deleted journal is not made again.
        QVERIFY(!FileWrite::append(m_dir.filePath(QStringLiteral("gone.tmp")), "x", &error));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.tmp"))));
    }

    // A numbered name is taken by making its file: the next free number, also past names that
    // a link holds; a new file is never made over one that exists, and one that can't be
    // written leaves nothing behind.
    void newFilesNeverReplaceOthers()
    {
        const QString folder = m_dir.path() + QStringLiteral("/new/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(FileWrite::write(folder + QStringLiteral("off_0.gmd"), "first"));
        QVERIFY(
            QFile::link(folder + QStringLiteral("nowhere"), folder + QStringLiteral("off_1.gmd")));
        QCOMPARE(FileWrite::reserveNumbered(folder, QStringLiteral("off_"), QStringLiteral("gmd")),
            folder + QStringLiteral("off_2.gmd"));
        QCOMPARE(FileWrite::reserveNumbered(folder, QStringLiteral("off_"), QStringLiteral("gmd")),
            folder + QStringLiteral("off_3.gmd"));
        QCOMPARE(contents(folder + QStringLiteral("off_0.gmd")), QByteArray("first"));
        QString error;
        QVERIFY(FileWrite::reserveNumbered(m_dir.path() + QStringLiteral("/missing/"),
            QStringLiteral("off_"), QStringLiteral("gmd"), &error)
                    .isEmpty());
        QVERIFY(!error.isEmpty());

        const QString journal = folder + QStringLiteral("journal.tmp");
        std::unique_ptr<QFile> made = FileWrite::createNew(journal, "header;");
        QVERIFY(made);
        QVERIFY(FileWrite::append(*made, "row;", nullptr, true));
        QVERIFY(!FileWrite::createNew(journal, "other;", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(journal), QByteArray("header;row;"));
        {
            FullDisk full;
            QVERIFY(full.active());
            made = FileWrite::createNew(folder + QStringLiteral("full.tmp"), "header;", &error);
        }
        QVERIFY(!made);
        QVERIFY(!QFile::exists(folder + QStringLiteral("full.tmp")));
    }

private:
    QTemporaryDir m_dir;
};

GLIMORA_TEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
