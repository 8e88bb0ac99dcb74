/*
 * Prepares what the result-window tests work on: the account table in UserData, working copies of
 * fixture documents and the answer to a file dialog. The table functions read the fixture afresh
 * and return a changed copy, which takes effect only through useFunctions() and then stays, since
 * UserData is shared. The document variants build on sessionCopy(). A fixture that does not open
 * or copy ends the program through qFatal().
 */
#include "resultstestsupport.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "server/userdata.h"
#include "testsupport.h"

#include "modalwatcher.h"

#include <QFileDialog>
#include <QLineEdit>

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
        // An empty name settles the result at once, so the other names in the list no longer
        // matter.
        if (option.isEmpty()) {
            functions.remove(QStringLiteral("view"));
            return functions;
        }
        view.remove(option);
    }
    // value() returned a copy, so the changed object has to be put back.
    functions.insert(QStringLiteral("view"), view);
    return functions;
}

QString sessionCopy(const QString& fixtureName)
{
    const QString folder = TestSupport::homePath() + QStringLiteral("/sessions");
    QDir().mkpath(folder);
    const QString target = folder + QLatin1Char('/') + fixtureName;
    // QFile::copy() does not replace an existing file, so the copy from an earlier call is removed
    // first.
    QFile::remove(target);
    if (!QFile::copy(TestSupport::dataPath(QStringLiteral("document/") + fixtureName), target))
        qFatal("Fixture %s does not copy", qPrintable(fixtureName));
    // The copy takes over the permissions of the fixture, which may be read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString sessionVariant(const QString& fixtureName, const QMap<QString, QString>& replacements)
{
    const QString path = sessionCopy(fixtureName);
    QString text = QString::fromUtf8(file2ba(path));
    // Keys run in sorted order, and a later key also matches text that an earlier value put in. A
    // key that is not found stops the run, so a replacement without effect cannot go unnoticed.
    for (auto it = replacements.constBegin(); it != replacements.constEnd(); ++it) {
        if (!text.contains(it.key()))
            qFatal("%s does not hold %s", qPrintable(fixtureName), qPrintable(it.key()));
        text.replace(it.key(), it.value());
    }
    // Numbered names keep the variants of one fixture apart, while sessionCopy() reuses its path.
    static int counter = 0;
    const QString variant = path + QStringLiteral(".%1.gmd").arg(++counter);
    if (!ba2file(variant, text.toUtf8()))
        qFatal("cannot write %s", qPrintable(variant));
    return variant;
}

QString offlineVariant(const QString& fixtureName)
{
    const QString offline = QString::fromUtf8(
        file2ba(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd"))));
    const int start = offline.indexOf(QStringLiteral("<offlineinfo>"));
    const QString end = QStringLiteral("</offlineinfo>");
    const int stop = offline.indexOf(end);
    if (start < 0 || stop < start)
        qFatal("offline_fullscan.gmd holds no offline data");
    // The length includes the end tag: with start 10 and stop 50 it is 50 + 14 - 10 = 54.
    const QString block = offline.mid(start, stop + end.size() - start);
    return sessionVariant(fixtureName,
        {{QStringLiteral("<offline value=\"0\"/>"), QStringLiteral("<offline value=\"1\"/>")},
            {QStringLiteral("</expinfo>"), QStringLiteral("</expinfo>\n    ") + block}});
}

QJsonObject functionsWithObjectsMode(bool on)
{
    QJsonObject functions = fullFunctions();
    QJsonObject scan = functions.value(QStringLiteral("scan")).toObject();
    scan.insert(QStringLiteral("one_finger_not_finger"), on);
    functions.insert(QStringLiteral("scan"), scan);
    return functions;
}

void answerFileDialog(const QString& path)
{
    // The path is captured by value, because the lambda runs after this function has returned.
    whenModal<QFileDialog>([path](QFileDialog* dialog) {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the file
        // dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

} // namespace ResultsTest
