// Session document text: the quick reader of plain documents reads what QXmlStreamReader
// reads, and whatever loads saves into a text that loads back to the same tree.
#include "document/gmddocument.h"
#include "document/gmditem.h"
#include "document/gmdnode.h"
#include "fuzzsupport.h"
#include "gmdtesthelpers.h"

#include <QBuffer>
#include <QTextStream>

namespace {
QByteArray saved(const GMDDocument& document)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    // Fixes the encoding, which would otherwise follow the system's locale.
    stream.setCodec("UTF-8");
    document.saveObject(stream, document.root(), 0);
    // The stream holds text back in its own buffer; without the flush the returned copy could lack
    // it.
    stream.flush();
    return text;
}

// Compares names, values as strings, and children, position by position, so a changed order counts
// as a difference.
bool sameTree(const GMDNode* a, const GMDNode* b)
{
    // Equal counts keep the indexes of the loops below valid for both nodes.
    if (a->valueCount() != b->valueCount() || a->childCount() != b->childCount())
        return false;
    for (int i = 0; i < a->valueCount(); ++i) {
        if (a->valueName(i) != b->valueName(i)
            || a->valueAt(i)->toString() != b->valueAt(i)->toString())
            return false;
    }
    for (int i = 0; i < a->childCount(); ++i) {
        if (a->childName(i) != b->childName(i) || !sameTree(a->childAt(i), b->childAt(i)))
            return false;
    }
    return true;
}
} // namespace

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    FUZZ_CHECK(GMDTest::plainReadingDifference(bytes).isEmpty());
    GMDDocument document;
    if (!document.parse(bytes)) {
        // A refused document must leave no half-read tree behind.
        FUZZ_CHECK(document.root()->childCount() == 0 && document.root()->valueCount() == 0);
        return 0;
    }
    const QByteArray text = saved(document);
    GMDDocument reloaded;
    FUZZ_CHECK(reloaded.parse(text));
    FUZZ_CHECK(sameTree(document.root(), reloaded.root()));
    // The first save may differ from the input, but saving the reloaded tree must repeat it byte
    // for byte.
    FUZZ_CHECK(saved(reloaded) == text);
    return 0;
}
