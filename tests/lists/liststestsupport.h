#pragma once

#include "../server/servertestsupport.h"
#include "lists/jsonmodel.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QtTest>

// Helpers of the list tests: the fake service with an account, the download sources of the
// test's cache folder, and waiting for a model's queue to run dry.
namespace ListsTestSupport {

const char* const Login = "demo";

// Starts the fake service, points the settings at it and logs the lists in.
inline bool start(FakeService& service)
{
    ServerTestSupport::prepare();
    if (!ServerTestSupport::startService(service))
        return false;
    service.addAccount(QLatin1String(Login), QLatin1String(Login), QJsonObject());
    ContentSourceManager::init();
    ContentSourceManager::instance()->setLoginPass(
        QLatin1String(Login), FakeService::md5(QLatin1String(Login)));
    return true;
}

inline void stop()
{
    ContentSourceManager::free();
    NetworkManager::free();
}

// True when every queued request of the model has been answered and handled.
inline bool settle(const JSONModel& model, int timeoutMs = TestSupport::PatienceMs)
{
    return QTest::qWaitFor(
        [&model] { return model.queuedRequests() == 0 && !model.isBusy(); }, timeoutMs);
}

// The parameters of the requests of a method, without the login data.
inline QList<QJsonObject> sent(const FakeService& service, const QString& method)
{
    QList<QJsonObject> result;
    for (const FakeRequest& request : service.calls(method)) {
        QJsonObject params = request.params;
        params.remove(QStringLiteral("logindata"));
        result.append(params);
    }
    return result;
}

// The methods of every request the service received, in order.
inline QStringList methods(const FakeService& service)
{
    QStringList result;
    for (const FakeRequest& request : service.requests())
        result << request.method;
    return result;
}

// The record ids of the model's rows in row order.
inline QList<int> rowIds(const BaseListModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.getCount(); ++row)
        ids.append(model.getIdByRow(row));
    return ids;
}

} // namespace ListsTestSupport
