// Recorded series videos (".mpg") through the decoder: every frame is read back as an 8-bit
// grey picture until the end or the first damaged frame.
#include "capture/videodecoder.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = QDir::tempPath() + QStringLiteral("/fuzz-video.mpg");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FuzzSupport::bytes(data, size));
    }
    VideoDecoder decoder;
    if (!decoder.open(path)) {
        FUZZ_CHECK(!decoder.errorString().isEmpty());
        return 0;
    }
    for (int frames = 0; frames < 1024; ++frames) {
        const QImage frame = decoder.readFrame();
        if (frame.isNull())
            break;
        FUZZ_CHECK(frame.format() == QImage::Format_Indexed8 && frame.colorCount() == 256
            && frame.width() > 0 && frame.height() > 0);
    }
    decoder.close();
    return 0;
}
