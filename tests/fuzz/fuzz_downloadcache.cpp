// The download cache's completeness check: the first byte picks the format (session document
// or report data) and how the body is cut into the pieces it arrives in; the rest is the body
// the service sent with success. A body the check takes stays in the cache as it came and is
// found there afterwards; one it refuses is reported as an error and is gone. The same bytes
// found in the cache from an earlier run are kept whole or deleted, never changed.
#include "fuzzsupport.h"
#include "server/downloadsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace {
// Sends the body in pieces of the given size, as the network hands them over.
class BodySource : public DownloadSource
{
public:
    using DownloadSource::DownloadSource;

    QByteArray body;
    int piece = 1;

protected:
    void startDownload() override
    {
        for (int at = 0; at < body.size(); at += piece)
            writeData(body.mid(at, piece));
        completeDownload(false, QString());
    }
};

std::unique_ptr<BodySource> s_sources[2];
int s_nextId = 1;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::init(argc, argv);
    const QString folder = QDir::tempPath() + QStringLiteral("/fuzz-cache");
    QDir(folder).removeRecursively();
    s_sources[0]
        = std::make_unique<BodySource>(folder, DownloadSource::GMD_FORMAT, QStringLiteral("gmd"));
    s_sources[1]
        = std::make_unique<BodySource>(folder, DownloadSource::JSON_FORMAT, QStringLiteral("json"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    BodySource& source = *s_sources[data[0] & 1];
    const QByteArray body = FuzzSupport::bytes(data + 1, size - 1);
    source.body = body;
    source.piece = 1 + (data[0] >> 1) * 64;

    // A download that ends with success.
    const int id = s_nextId++;
    bool ended = false;
    bool failed = false;
    const QMetaObject::Connection connection = QObject::connect(
        &source, &DownloadSource::finished, [&ended, &failed, id](int finishedId, bool error) {
            FUZZ_CHECK(finishedId == id);
            ended = true;
            failed = error;
        });
    source.append(id);
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    const QString name = source.getTempCacheFileName(id);
    if (failed) {
        FUZZ_CHECK(!QFile::exists(name));
    } else {
        FUZZ_CHECK(FuzzSupport::fileBytes(name) == body);
        FUZZ_CHECK(source.exists(id));
        FUZZ_CHECK(FuzzSupport::fileBytes(name) == body);
    }
    QFile::remove(name);

    // The same bytes left in the cache by an earlier run.
    FuzzSupport::writeFile(name, body);
    const bool found = source.exists(id);
    FUZZ_CHECK(found == !failed);
    FUZZ_CHECK(found ? FuzzSupport::fileBytes(name) == body : !QFile::exists(name));
    QFile::remove(name);
    return 0;
}
