/*
 * Prepares the account and document cache and builds the cards and session records that the
 * comparison tests pass to their windows. prepare() comes first, as cacheSession() asks
 * ContentSourceManager for the file to write. Setup that fails ends the program through qFatal.
 */
#include "comparetestsupport.h"

#include "../results/resultstestsupport.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/exptypesmodel.h"
#include "server/contentsourcemanager.h"
#include "testsupport.h"

#include <QFile>
#include <QRegularExpression>

namespace CompareTest {

void prepare()
{
    ResultsTest::tolerateWindowNoise();
    ResultsTest::useFullAccount();
    ContentSourceManager::init();
    ExpTypesModel::instance()->loadItems();
}

void useFunctions(const QJsonObject& functions)
{
    ResultsTest::useFunctions(functions);
    // Loaded again after the switch, as prepare() also loads the catalogue after the account.
    ExpTypesModel::instance()->loadItems();
}

QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0));
}

QSharedPointer<CardItem> card(const QString& name, int sex, const QDate& birthday)
{
    QSharedPointer<CardItem> person(new CardItem());
    person->setName(name);
    person->setSex(sex);
    person->setBirthday(birthday);
    return person;
}

QSharedPointer<ExpItem> session(
    int id, ExperimentTypes::Type type, const QDateTime& created, const QString& comments)
{
    QSharedPointer<ExpItem> exp(new ExpItem());
    exp->setId(id);
    exp->setExptype(type);
    // Seconds since 1970 in an int, which holds until January 2038.
    exp->setDt(int(created.toSecsSinceEpoch()));
    exp->setComments(comments);
    return exp;
}

QSharedPointer<ExpItem> cacheSession(const QString& fixture, int id, ExperimentTypes::Type type,
    const QDateTime& created, const std::function<QByteArray(QByteArray)>& edit)
{
    QFile source(TestSupport::dataPath(QStringLiteral("document/") + fixture));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("Fixture %s does not open", qPrintable(fixture));
    QString text = QString::fromUtf8(source.readAll());
    // The document holds UTC while created may be local time: 10:00 in a UTC+2 zone is written as
    // 08:00 with a Z.
    const QString stamp = created.toUTC().toString(Qt::ISODate);
    text.replace(QRegularExpression(QStringLiteral("<created value=\"[^\"]*\"/>")),
        QStringLiteral("<created value=\"%1\"/>").arg(stamp));
    QByteArray bytes = text.toUtf8();
    // Runs after the date is replaced, so edit sees the final date and may change it.
    if (edit)
        bytes = edit(bytes);
    // An id used before is overwritten, so sessions compared together need different ids.
    QFile target(ContentSourceManager::instance()->getExpFileName(id));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(bytes) < 0)
        qFatal("Session %d does not go into the cache", id);
    return session(id, type, created);
}

QByteArray withoutNode(const QByteArray& document, const QByteArray& node)
{
    const QByteArray open = "<" + node + ">";
    const QByteArray close = "</" + node + ">";
    const int from = document.indexOf(open);
    // Finds the first node whose start tag has no attributes. Removing b from "<a><b>1</b></a>"
    // gives from 3 and to 7, and keeps left(3) and mid(11): "<a></a>".
    const int to = document.indexOf(close, from);
    if (from < 0 || to < 0)
        qFatal("Node %s is not in the document", node.constData());
    return document.left(from) + document.mid(to + close.size());
}

} // namespace CompareTest
