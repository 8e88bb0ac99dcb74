// Whole session record: a document loads into every result object, the tables and exports
// read them, and the record saves into a document that loads again.
#include "app/csvfile.h"
#include "document/datafile.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>

namespace {
QString path(const char* name)
{
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(name);
}

bool write(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Every property of every result object, as views and scripts read them.
void readProperties(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        meta->property(i).read(object);
    const QObjectList children = object->children();
    for (const QObject* child : children)
        readProperties(child);
}

void exportAll(DataFile& record)
{
    const DataFileList list {&record, &record};
    CSVFile csv;
    FUZZ_CHECK(csv.open(path("fuzz-export.csv")));
    record.exportSingleStressTestCSV(csv);
    record.exportStressTestToCSV(csv, list);
    record.exportFullScanToCSV(
        csv, list, true, true, QStringLiteral("Chakras"), true, true, true, true, true, false);
    record.exportOneFingerToCSV(csv, list, {-1, 0, 1, 2}, QStringList(), true);
    record.exportOneFingerToCSV(csv, list, QVector<int>(), QStringList(), false);
    csv.close();
    for (int sector = 0; sector < 3; ++sector)
        record.getFingerStatValues(sector, QStringLiteral("area"), sector == 1);
}
} // namespace

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = path("fuzz-session.gmd");
    FUZZ_CHECK(write(input, FuzzSupport::bytes(data, size)));
    DataFile record;
    if (!record.load(input))
        return 0;
    readProperties(&record);
    record.defaultSaveFileName(QStringLiteral("gmd"), QStringLiteral("copy"));
    exportAll(record);

    // A session that opened must open again after saving.
    record.setFileName(path("fuzz-saved.gmd"));
    FUZZ_CHECK(record.saveFile());
    DataFile reloaded;
    FUZZ_CHECK(reloaded.load(record.fileName()));
    FUZZ_CHECK(reloaded.expType() == record.expType());
    return 0;
}
