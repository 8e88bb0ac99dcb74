#include "resultstestsupport.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "server/userdata.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

namespace ResultsTest {

QJsonObject fullFunctions()
{
    QFile account(TestSupport::dataPath(QStringLiteral("server/service/account.json")));
    if (!account.open(QIODevice::ReadOnly))
        qFatal("Fixture %s does not open", qPrintable(account.fileName()));
    return QJsonDocument::fromJson(account.readAll())
        .object()
        .value(QStringLiteral("functions"))
        .toObject();
}

void useFunctions(const QJsonObject& functions)
{
    UserData::instance()->parseFunctions({{QStringLiteral("functions"), functions}});
}

void tolerateWindowNoise()
{
    TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    TestSupport::tolerateMessage(
        QRegularExpression(QStringLiteral("This plugin does not support setParent")));
}

void useFullAccount()
{
    if (!AppConfig::instance()->isLoaded())
        AppConfig::instance()->load(getSettingsFileName());
    useFunctions(fullFunctions());
}

QJsonObject functionsWithout(const QStringList& viewOptions)
{
    QJsonObject functions = fullFunctions();
    QJsonObject view = functions.value(QStringLiteral("view")).toObject();
    for (const QString& option : viewOptions) {
        if (option.isEmpty()) {
            functions.remove(QStringLiteral("view"));
            return functions;
        }
        view.remove(option);
    }
    functions.insert(QStringLiteral("view"), view);
    return functions;
}

QString sessionCopy(const QString& fixtureName)
{
    const QString folder = TestSupport::homePath() + QStringLiteral("/sessions");
    QDir().mkpath(folder);
    const QString target = folder + QLatin1Char('/') + fixtureName;
    QFile::remove(target);
    if (!QFile::copy(TestSupport::dataPath(QStringLiteral("document/") + fixtureName), target))
        qFatal("Fixture %s does not copy", qPrintable(fixtureName));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

} // namespace ResultsTest
