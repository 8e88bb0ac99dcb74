/*
 * Turns the operations on experiments, calibration and sharing into blocking calls on a source the
 * worker creates for itself. A method builds the named parameters, sends them and boils the answer
 * down to a code or a bool; where the content matters, the answer must be an object, from which
 * readInt takes the numbers. Uploads go another way: prepareUploadRequest fills the request, which
 * asyncUpload hands to the caller's source without waiting, while syncUpload creates a source for
 * that single call.
 */
#include "server/rpcworker.h"

#include "app/ellipse.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/servicemethods.h"

#include <QImage>

#include <memory>

namespace {
const char* const EllipseMark = "Ellipse";

// Reply values are read as integers; the service leaves "errorcode" out on success. A value
// that is no whole number of the int range (null, a fraction, a word) counts as a failure (-1),
// never as a success.
int readInt(const QJsonObject& reply, const char* key)
{
    const QJsonValue value = reply.value(QLatin1String(key));
    if (value.isUndefined())
        return 0;
    return QJsonRpcMessage::intOf(value).value_or(-1);
}

// A call answered with an object; any other answer is no answer to read and fails the call.
bool objectCall(
    ContentSource* source, const char* method, const QJsonObject& params, QJsonObject& reply)
{
    QJsonValue value;
    if (!source->sendSimpleBlockingRequest(QLatin1String(method), params, value))
        return false;
    if (!value.isObject()) {
        ContentSource::logUnexpected(QLatin1String(method), value);
        return false;
    }
    // Written only on success; after a failed call the caller's object keeps its content.
    reply = value.toObject();
    return true;
}
} // namespace

RPCWorker::RPCWorker(QObject* parent)
    : QObject(parent)
    , m_source(ContentSourceManager::instance()->createSource(this))
{
}

RPCWorker::~RPCWorker()
{
    // The source was created with the worker as parent; a child deleted here leaves the parent's
    // list, so QObject does not delete it a second time.
    delete m_source;
}

int RPCWorker::startExperiment(
    int cardId, int& expId, int expType, const QString& comments, const QString& chipId)
{
    // Set first, so that expId is -1 after any failure and never a value left from an earlier
    // call.
    expId = -1;
    const QJsonObject params {{QStringLiteral("cardid"), cardId},
        {QStringLiteral("exptype"), expType}, {QStringLiteral("comments"), comments},
        {QStringLiteral("chipid"), chipId}};
    QJsonObject reply;
    if (!objectCall(m_source, ServiceMethods::ExpStartExperiment, params, reply))
        return -1;
    const int errorCode = readInt(reply, ServiceMethods::ErrorCode);
    if (errorCode == 0)
        expId = readInt(reply, "retid");
    return errorCode;
}

bool RPCWorker::postComments(int expId, const QString& comments)
{
    const QJsonObject params {
        {QStringLiteral("expid"), expId}, {QStringLiteral("comments"), comments}};
    // Without a value to fill, the call returns a code and not a bool: 0 is success, hence the
    // comparison, here and in the methods below that do the same.
    return m_source->sendSimpleBlockingRequest(
               QLatin1String(ServiceMethods::ExpUpdateExpComments), params)
        == 0;
}

bool RPCWorker::removeFinger(int expId, int finger)
{
    // A negative finger is refused without asking the service; 0 is passed on.
    if (finger < 0)
        return false;
    const QJsonObject params {{QStringLiteral("expid"), expId}, {QStringLiteral("num"), finger}};
    return m_source->sendSimpleBlockingRequest(
               QLatin1String(ServiceMethods::ExpRemoveFinger), params)
        == 0;
}

bool RPCWorker::calc(int expId)
{
    const QJsonObject params {{QStringLiteral("expid"), expId}};
    return m_source->sendSimpleBlockingRequest(QLatin1String(ServiceMethods::ExpCalcExp), params)
        == 0;
}

bool RPCWorker::recalcFingers(int expId, FingerType::Type finger, const QString& ellipse)
{
    const QJsonObject params {{QStringLiteral("expid"), expId},
        {QStringLiteral("fingernum"), static_cast<int>(finger)},
        {QStringLiteral("ellipse"), ellipse}};
    return m_source->sendSimpleBlockingRequest(
               QLatin1String(ServiceMethods::ExpRecalcFingers), params)
        == 0;
}

int RPCWorker::postNewFinger(int expId, int expType, const QString& chipId, FingerType::Type finger,
    const QImage& image, double cx, double cy, Ellipse& ellipse, const QString& addData)
{
    // Reset before the call, so that a failure or a reply without an ellipse leaves no values of
    // another finger behind. The returned code does not tell the two apart: 0 can come with an
    // ellipse still reset.
    ellipse.reset();
    // The picture is encoded once and each try sends the same parameters. The centre loses its
    // fraction: 12.9 goes out as 12.
    const QJsonObject params {{QStringLiteral("exptype"), expType},
        {QStringLiteral("expid"), expId}, {QStringLiteral("expfinger"), static_cast<int>(finger)},
        {QStringLiteral("exppic"), saveImageToString(image, "PNG", -1)},
        {QStringLiteral("expcx"), static_cast<int>(cx)},
        {QStringLiteral("expcy"), static_cast<int>(cy)}, {QStringLiteral("chipid"), chipId},
        {QStringLiteral("adddata"), addData}};

    QJsonValue value;
    bool answered = false;
    // Only a call that returns false is repeated, with PostFingerTries calls at most; what the
    // answer holds is judged after the loop.
    for (int i = 0; i < PostFingerTries && !answered; ++i)
        answered = m_source->sendSimpleBlockingRequest(
            QLatin1String(ServiceMethods::ExpPostNewFinger), params, value);
    if (!answered)
        return -1;
    if (!value.isObject()) {
        ContentSource::logUnexpected(QLatin1String(ServiceMethods::ExpPostNewFinger), value);
        return -1;
    }
    const QJsonObject reply = value.toObject();

    const QStringList parts = reply.value(QStringLiteral("outputstr"))
                                  .toString()
                                  .trimmed()
                                  .split(QLatin1Char('|'), Qt::KeepEmptyParts);
    // "Ellipse|120.5|98|40|30|0.2" splits into six parts: centre 120.5 and 98, axes 40 and 30,
    // theta 0.2. Empty parts are kept so that the positions hold; an empty or unreadable number
    // becomes 0. With five parts or another first word the ellipse stays reset.
    if (parts.size() > 5 && parts.first() == QLatin1String(EllipseMark)) {
        ellipse.setCx(parts.at(1).toDouble());
        ellipse.setCy(parts.at(2).toDouble());
        ellipse.setAxisA(parts.at(3).toDouble());
        ellipse.setAxisB(parts.at(4).toDouble());
        ellipse.setTheta(parts.at(5).toDouble());
    }
    return readInt(reply, ServiceMethods::ErrorCode);
}

int RPCWorker::setCalibration(const QJsonObject& calibration)
{
    return m_source->sendSimpleBlockingRequest(
        QLatin1String(ServiceMethods::CalSetCalibration), calibration);
}

bool RPCWorker::getCalibrationParams(const QString& chipId, QMap<QString, QVariant>& params)
{
    QJsonObject reply;
    if (!objectCall(m_source, ServiceMethods::CalCalibrationParams,
            QJsonObject {{QStringLiteral("chipid"), chipId}}, reply)
        || readInt(reply, ServiceMethods::ErrorCode) != 0)
        return false;
    // The code is taken out so that it does not show up among the calibration values. params is
    // assigned only after both checks, so a failure leaves the caller's map as it was.
    reply.remove(QLatin1String(ServiceMethods::ErrorCode));
    params = reply.toVariantMap();
    return true;
}

bool RPCWorker::share(const QString& title, const QString& image, const QString& emailAddress,
    const QString& type, QString& link)
{
    const QJsonObject params {{QStringLiteral("title"), title}, {QStringLiteral("image"), image},
        {QStringLiteral("emailaddress"), emailAddress}, {QStringLiteral("type"), type}};
    QJsonObject reply;
    if (!objectCall(m_source, ServiceMethods::SharePut, params, reply)
        || readInt(reply, ServiceMethods::ErrorCode) != 0)
        return false;
    // A link that is no text is an answer that can't be read, not an empty link.
    const QJsonValue url = reply.value(QStringLiteral("url"));
    // A missing url passes this check: link becomes empty and the call still succeeds. A null or a
    // number fails it.
    if (!url.isUndefined() && !url.isString()) {
        ContentSource::logUnexpected(QLatin1String(ServiceMethods::SharePut), reply);
        return false;
    }
    link = url.toString();
    return true;
}

void RPCWorker::prepareUploadRequest(const DataFile& file, int cardId, QJsonObject& request)
{
    const QDate birthday = file.userBirthday();
    // An invalid birthday goes out as an empty text, so the key is present in every request.
    const QJsonObject fields {{QStringLiteral("name"), file.userName()},
        {QStringLiteral("sex"), file.userSex()},
        {QStringLiteral("birthday"),
            birthday.isValid() ? birthday.toString(QStringLiteral("yyyy-MM-dd")) : QString()}};
    request.insert(QStringLiteral("fieldsarray"), fields);
    request.insert(QStringLiteral("exptype"), static_cast<int>(file.expType()));
    request.insert(QStringLiteral("comments"), file.comments());
    request.insert(QStringLiteral("chipid"), file.chipId());
    // Counted in UTC, so the time zone of the stored time does not change the number sent.
    request.insert(
        QStringLiteral("created"), static_cast<qint32>(file.created().toSecsSinceEpoch()));
    request.insert(QStringLiteral("explength"), file.expLength());
    request.insert(QStringLiteral("expdata"), file.offlineDataString());
    request.insert(QStringLiteral("cardid"), cardId);
}

void RPCWorker::asyncUpload(ContentSource* source, const DataFile& file, int cardId)
{
    QJsonObject request;
    prepareUploadRequest(file, cardId, request);
    // Does not wait for the answer: the outcome reaches the caller through the source, which has
    // to live until then.
    source->sendRequest(QLatin1String(ServiceMethods::ExpUploadExperiment), request);
}

ServiceCode RPCWorker::syncUpload(const DataFile& file, int cardId)
{
    QJsonObject request;
    prepareUploadRequest(file, cardId, request);
    // This source has no parent, so the unique_ptr is its only owner and deletes it on return,
    // after the call has ended; m_source takes no part.
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    return source->sendCodeRequest(QLatin1String(ServiceMethods::ExpUploadExperiment), request);
}
