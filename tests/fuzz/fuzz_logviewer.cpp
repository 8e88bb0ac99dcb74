// The log viewer's reading of a log file: the lines shown, the service messages collapsed
// with their JSON, the events to jump to, the pictures a line may name, and the search.
#include "fuzzsupport.h"
#include "tools/logviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>

#include <memory>

namespace {
std::unique_ptr<LogViewer> s_viewer;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (FuzzSupport::prepare(argv)) {
        new QApplication(*argc, *argv);
        s_viewer = std::make_unique<LogViewer>();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/fuzz-logs");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/debug.log");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FuzzSupport::bytes(data, size));
    }
    LogViewer& viewer = *s_viewer;
    FUZZ_CHECK(viewer.load(path, folder));
    const int lines = viewer.document()->blockCount();
    for (const QString& event : viewer.getEvents()) {
        const int line = viewer.eventLine(event);
        FUZZ_CHECK(line >= 0 && line <= lines);
        viewer.scrollToEvent(event);
    }
    for (int line = 0; line < lines; ++line) {
        viewer.jsonBlock(line);
        const QString text = viewer.document()->findBlockByNumber(line).text();
        // Long lines are cut, with a quote at the end.
        FUZZ_CHECK(text.size() <= LogViewer::MaxLineLength + 1);
        // A picture is opened only from inside the log folder.
        const QString picture = viewer.picturePath(text.section(QLatin1Char(' '), -1));
        FUZZ_CHECK(picture.isEmpty() || QFileInfo(picture).absolutePath() == folder);
    }
    const QString first = viewer.document()->firstBlock().text().left(12);
    if (!first.isEmpty()) {
        viewer.findString(first, false, false, false);
        viewer.findString(first, true, true, true);
    }
    return 0;
}
