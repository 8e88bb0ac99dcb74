#pragma once

#include "app/experimenttypes.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

class CardItem;
class ExpItem;

// Helpers of the comparison tests: the account, the local document cache with copies of the
// fixture documents under other ids and dates, and the records the lists hand over.
namespace CompareTest {

// Settings, the account (every switch of the fixture account, or the given table), the
// document cache and the session-type catalogue.
void prepare();
void useFunctions(const QJsonObject& functions);

// A time in March 2024.
QDateTime at(int day, int hour = 10);
// A card of a person.
QSharedPointer<CardItem> card(const QString& name, int sex = 0, const QDate& birthday = QDate());
// A session record of a list.
QSharedPointer<ExpItem> session(int id, ExperimentTypes::Type type, const QDateTime& created,
    const QString& comments = QString());

// Puts a copy of a fixture of tests/data/document into the document cache as the session id,
// made at the given time; edit may change the document's text first. The record of the session
// comes back.
QSharedPointer<ExpItem> cacheSession(const QString& fixture, int id, ExperimentTypes::Type type,
    const QDateTime& created, const std::function<QByteArray(QByteArray)>& edit = nullptr);
// A child of the window by its object name; fails the test when it is missing.
template<typename T>
T* child(const QObject* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("No child %s", name);
    return found;
}

// Removes a node (its start and end tag and all between) from a document's text.
QByteArray withoutNode(const QByteArray& document, const QByteArray& node);

} // namespace CompareTest
