// Pictures put into a report: a file pasted or dropped into the report editor, and the page
// setup's header or footer picture. The first byte picks the way in and the file's name (a
// picture type or text); the rest is the file. A picture taken is no larger than the program
// takes pictures and the header no larger than its limit; a file not taken says why and
// leaves the document or the page setup as it was.
#include "app/picturelimit.h"
#include "fuzzsupport.h"
#include "reports/exttextedit.h"
#include "reports/pageoptionsdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTextBlock>
#include <QUrl>

namespace {
const char* const Suffixes[] = {"png", "jpg", "gif", "bmp", "svg", "ico", "xpm", "ppm", "txt"};
constexpr int SuffixCount = int(sizeof(Suffixes) / sizeof(Suffixes[0]));

// Kept to the end of the process: the platform goes before static objects would.
ExtTextEdit* s_editor = nullptr;
PageOptionsDialog* s_dialog = nullptr;

// The pictures the document shows.
QList<QImage> documentPictures(const ExtTextEdit& editor)
{
    QList<QImage> pictures;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                pictures.append(editor.getFragmentImage(format.toImageFormat()));
        }
    }
    return pictures;
}

void checkEditor(const QString& path, bool picture)
{
    ExtTextEdit& editor = *s_editor;
    editor.clear();
    QStringList refused;
    const QMetaObject::Connection connection = QObject::connect(&editor,
        &ExtTextEdit::insertRefused, [&refused](const QString& text) { refused.append(text); });
    auto* mime = new QMimeData();
    mime->setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setMimeData(mime);
    editor.paste();
    QObject::disconnect(connection);

    const QList<QImage> pictures = documentPictures(editor);
    FUZZ_CHECK(pictures.size() <= 1);
    for (const QImage& image : pictures)
        FUZZ_CHECK(!image.isNull() && qint64(image.width()) * image.height() <= MaxPicturePixels);
    if (picture)
        FUZZ_CHECK(pictures.size() + refused.size() == 1);
    else
        FUZZ_CHECK(pictures.isEmpty());
    for (const QString& text : qAsConst(refused))
        FUZZ_CHECK(text.contains(QDir::toNativeSeparators(path)));
}

void checkPageSetup(const QString& path, bool footer)
{
    PageOptionsDialog& dialog = *s_dialog;
    QImage before(40, 10, QImage::Format_RGB32);
    before.fill(Qt::blue);
    if (footer)
        dialog.setFooterPixmap(QPixmap::fromImage(before));
    else
        dialog.setHeaderPixmap(QPixmap::fromImage(before));
    QString why;
    const bool taken = dialog.loadPixmapFile(footer, path, &why);
    const QPixmap shown = footer ? dialog.footerPixmap() : dialog.headerPixmap();
    if (taken) {
        FUZZ_CHECK(!shown.isNull() && shown.width() <= 2000 && shown.height() <= 2000);
    } else {
        FUZZ_CHECK(why.contains(QDir::toNativeSeparators(path)));
        FUZZ_CHECK(shown.toImage() == before.convertToFormat(shown.toImage().format()));
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (FuzzSupport::prepare(argv)) {
        new QApplication(*argc, *argv);
        s_editor = new ExtTextEdit(QStringLiteral("fuzz"));
        s_dialog = new PageOptionsDialog();
        s_dialog->setPageInformation(QStringLiteral("A4"), QSizeF(210, 297));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uchar choice = data[0];
    const int suffix = (choice & 0x0f) % SuffixCount;
    const QString path
        = QDir::tempPath() + QStringLiteral("/fuzz-picture.") + QLatin1String(Suffixes[suffix]);
    FuzzSupport::writeFile(path, FuzzSupport::bytes(data + 1, size - 1));
    switch (choice >> 6) {
    case 0:
    case 1:
        checkEditor(path, suffix != SuffixCount - 1);
        break;
    case 2:
        checkPageSetup(path, false);
        break;
    default:
        checkPageSetup(path, true);
        break;
    }
    QFile::remove(path);
    return 0;
}
