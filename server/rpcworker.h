#pragma once

#include "app/fingertype.h"
#include "server/servicecode.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class ContentSource;
class DataFile;
class Ellipse;
class QImage;

// The blocking service calls of a measurement session, the calibration, sharing and the
// upload of offline sessions, with plain results. Each call waits for the answer in a local
// event loop (at most 60,000 ms a try), so frames and timers keep coming meanwhile. The worker's
// data source carries the credentials of the moment the worker was made.
class RPCWorker : public QObject
{
    Q_OBJECT

public:
    // Tries of "exp_postNewFinger" before it gives up.
    static constexpr int PostFingerTries = 5;

    explicit RPCWorker(QObject* parent = nullptr);
    ~RPCWorker() override;

    ContentSource* source() const { return m_source; }

    // The service's code (0 = created, with the new id in expId); -1 when the call failed or its
    // answer was no object.
    int startExperiment(
        int cardId, int& expId, int expType, const QString& comments, const QString& chipId);
    bool postComments(int expId, const QString& comments);
    // False without a call for a negative finger.
    bool removeFinger(int expId, int finger);
    // Asks the service to compute the session's results.
    bool calc(int expId);
    bool recalcFingers(int expId, FingerType::Type finger, const QString& ellipse);
    // Sends one finger picture; the ellipse becomes the one the service found (zeros when it
    // sent none). The service's code, or -1 when every try failed or the answer was no object.
    int postNewFinger(int expId, int expType, const QString& chipId, FingerType::Type finger,
        const QImage& image, double cx, double cy, Ellipse& ellipse, const QString& addData);
    // The service's code; -1 when the call failed or its answer held no code.
    int setCalibration(const QJsonObject& calibration);
    // The service's calibration values of a camera, without "errorcode".
    bool getCalibrationParams(const QString& chipId, QMap<QString, QVariant>& params);
    // A share link for the picture or document; false when the service refused or its "url"
    // is no text. A reply without "url" gives an empty link.
    bool share(const QString& title, const QString& image, const QString& emailAddress,
        const QString& type, QString& link);

    // The upload parameters of an offline session for a card, set into the request.
    static void prepareUploadRequest(const DataFile& file, int cardId, QJsonObject& request);
    // Sends the upload on the caller's source; the answer comes with its ready signal.
    static void asyncUpload(ContentSource* source, const DataFile& file, int cardId);
    // Sends the upload and waits for the service's answer; only code 0 means the session was
    // taken.
    static ServiceCode syncUpload(const DataFile& file, int cardId);

private:
    ContentSource* m_source = nullptr;
};
