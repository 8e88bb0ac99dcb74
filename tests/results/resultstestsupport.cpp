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
    TestSupport::tolerateMessage(QRegularExpression(
        QStringLiteral("This plugin does not support (setParent|raise|grabbing the keyboard)")));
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

QString sessionVariant(const QString& fixtureName, const QMap<QString, QString>& replacements)
{
    const QString path = sessionCopy(fixtureName);
    QString text = QString::fromUtf8(file2ba(path));
    for (auto it = replacements.constBegin(); it != replacements.constEnd(); ++it) {
        if (!text.contains(it.key()))
            qFatal("%s does not hold %s", qPrintable(fixtureName), qPrintable(it.key()));
        text.replace(it.key(), it.value());
    }
    static int counter = 0;
    const QString variant = path + QStringLiteral(".%1.gmd").arg(++counter);
    if (!ba2file(variant, text.toUtf8()))
        qFatal("cannot write %s", qPrintable(variant));
    return variant;
}

} // namespace ResultsTest
