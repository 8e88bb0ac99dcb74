// The tracker's cache ("exp_params_cache.bin"): read from the stream, written and read back
// unchanged, then loaded by the tracker's model at its construction and shown for a list of
// every cached session, each value read as the chart reads it.
#include "compare/experimentpropertyitem.h"
#include "compare/experimentpropertymodel.h"
#include "fakesource.h"
#include "fuzzsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

GLIMORA_FUZZ_INIT_WITH_FAKE_SOURCE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    ExperimentPropertyModel::ParamsCache cache;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        if (!ExperimentPropertyModel::readCache(&buffer, cache)) {
            FUZZ_CHECK(cache.isEmpty());
            return 0;
        }
    }
    // What was read is written back and reads the same.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ExperimentPropertyModel::writeCache(&written, cache);
    written.close();
    written.open(QIODevice::ReadOnly);
    ExperimentPropertyModel::ParamsCache again;
    FUZZ_CHECK(ExperimentPropertyModel::readCache(&written, again));
    FUZZ_CHECK(again.size() == cache.size());

    // The model takes the file at its construction; the service lists the cached sessions, so
    // all of them are shown from the cache.
    const QString path = ExperimentPropertyModel::cacheFileFor(QString());
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QJsonArray sessions;
    QSet<QString> paths;
    for (auto it = cache.cbegin(); it != cache.cend() && sessions.size() < 64; ++it) {
        sessions.append(QJsonObject {{QStringLiteral("id"), it.key()},
            {QStringLiteral("dt"), 1600000000 + it.key() % 1000},
            {QStringLiteral("exptype"), it.key() % 12 - 2}});
        for (auto value = it->cbegin(); value != it->cend() && paths.size() < 8; ++value)
            paths.insert(value.key());
    }
    const QByteArray list = QJsonDocument(
        QJsonObject {{QStringLiteral("errorcode"), 0},
            {QStringLiteral("explist"),
                sessions}}).toJson(QJsonDocument::Compact);
    FakeSource::setAnswers({list, "{\"errorcode\":0}"}, 4);
    {
        ExperimentPropertyModel model;
        for (const QString& name : qAsConst(paths))
            model.appendProperty(name, name);
        if (paths.isEmpty())
            model.appendProperty(
                QStringLiteral("energy"), QStringLiteral("//*/params/common/Energy"));
        model.setCardId(1);
        model.setDateRange(QDate(2020, 1, 1), QDate(2020, 12, 31));
        for (int round = 0; round < 64 && model.loading(); ++round)
            QCoreApplication::processEvents();
        const QHash<int, QByteArray> roles = model.roleNames();
        for (int row = 0; row < model.getCount(); ++row) {
            for (auto role = roles.cbegin(); role != roles.cend(); ++role)
                model.data(model.index(row), role.key());
            const QVariantMap values = model.get(row)->expValues();
            for (auto value = values.cbegin(); value != values.cend(); ++value) {
                value->toDouble();
                value->toString();
            }
        }
    }
    QFile::remove(path);
    return 0;
}
