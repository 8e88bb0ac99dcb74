#include "fakedemo.h"

#include "../capture/syntheticframe.h"
#include "app/fingertype.h"
#include "compare/comparekeys.h"
#include "device/zelhardwareemulator.h"
#include "document/analysisparams.h"
#include "document/datafile.h"
#include "fakedocuments.h"
#include "fakeservice.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A finger's glow as the camera frames it: an upright ring, each finger a little apart in
// size and brightness and the left hand a shade weaker, so that the results drawn from a set
// of them differ from finger to finger and from hand to hand.
QByteArray glowPicture(int finger)
{
    const int hand = FingerType::Count / 2;
    const int kind = finger % hand;
    SyntheticRing ring;
    ring.innerA = 58 - 2 * kind;
    ring.innerB = 42 - kind;
    ring.theta = 3 * M_PI / 2;
    ring.thickness = 26 + 2 * kind;
    ring.innerLevel = 235 - 6 * kind - (finger >= hand ? 12 : 0);
    ring.outerLevel = 55 + 3 * kind;
    ring.seed = unsigned(finger + 1);
    const SyntheticFrame frame = makeSyntheticFrame(ring);
    const QImage picture = QImage(
        frame.pixels.data(), frame.width, frame.height, frame.width, QImage::Format_Grayscale8)
                               .copy();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toBase64();
}

// The stored offline session's stand-in pictures show no glow; the demo measured it with
// glowing fingers, so that the service analyses it and the viewer shows its results.
QString withGlowingFingers(const QString& data)
{
    QHash<int, QByteArray> pictures;
    for (int finger = 0; finger < FingerType::Count; ++finger)
        pictures.insert(finger, glowPicture(finger));
    return FakeDocuments::withPictures(data, pictures);
}

// Cards, labels and sessions made from the fixture documents, so that a user trying the
// program sees lists; each session serves its document. They are the demo account's; the
// second account has the person whose session it sent the demo account.
void seedLists(FakeService& service, const QString& folder, const QString& login)
{
    FakeLists& lists = service.lists();
    const FakeLists::SampleLabels labels = lists.addSampleLabels();
    const int family = labels.family;
    const int checked = labels.checked;

    const QStringList files
        = QDir(folder).entryList(QStringList {QStringLiteral("*.gmd")}, QDir::Files, QDir::Name);
    for (const QString& fileName : files) {
        if (fileName.startsWith(QLatin1String("broken_")))
            continue;
        const QString path = folder + QLatin1Char('/') + fileName;
        DataFile session;
        QFile file(path);
        if (!session.load(path) || !file.open(QIODevice::ReadOnly))
            continue;
        // A document without a session type is a parser fixture, not a session a service lists.
        if (session.expType() == ExperimentTypes::UNKNOWN_SCAN)
            continue;
        const QString name
            = session.userName().isEmpty() ? QStringLiteral("Laboratory") : session.userName();
        int cardId = -1;
        for (const FakeLists::Card& card : lists.cards()) {
            if (card.name == name)
                cardId = card.id;
        }
        if (cardId < 0)
            cardId = lists.addCard(name, session.userSex(), session.userBirthday(),
                lists.cards().isEmpty() ? family : 0);
        const int id
            = lists.addSession(cardId, int(session.expType()), session.created().toSecsSinceEpoch(),
                session.expLength(), session.comments(), lists.sessions().isEmpty() ? checked : 0);
        // The tracker's values of the sessions that have them.
        const AnalysisParams* analysis = session.analysisParams();
        if (analysis && analysis->loaded())
            lists.setSessionParams(id,
                QJsonObject {{CompareKeys::key(CompareKeys::EnergyPath), analysis->energy()},
                    {CompareKeys::key(CompareKeys::StressPath), analysis->stress()}});
        // A session measured offline is analysed as an upload is: the service holds no
        // session it has not analysed.
        if (!session.isOffline()
            || !service.keepOfflineSession(id, withGlowingFingers(session.offlineDataString())))
            service.setDocument(id, file.readAll());
    }
    for (const QString& name : {QStringLiteral("Karl Weber"), QStringLiteral("Kim Lee"),
             QStringLiteral("Olga Petrova"), QStringLiteral("Zoe Martin")})
        lists.addCard(name);
    lists.giveUnowned(login);

    const QString colleague = QLatin1String(FakeDemo::ColleagueLogin);
    const QString person = QStringLiteral("Maria Lenz");
    const qint64 measured = QDateTime::currentSecsSinceEpoch() - 86400;
    const int own = lists.addSession(lists.addCard(person, 1), 2, measured);
    lists.giveUnowned(colleague);
    // Her full scan, with her name and time in its header, on both sides.
    FakeDocuments::Header header;
    header.name = person;
    header.sex = 1;
    header.created = measured;
    const QByteArray scan = FakeDocuments::compose(
        fileBytes(folder + QStringLiteral("/fullscan.gmd")), 2, header, {});
    service.setDocument(own, scan);
    const int received = lists.addReceived(login, colleague, person, 2, measured);
    service.setDocument(received, scan);
}

// A product's picture: a jar of the colour with a pale label and a dark lid on a pale ground,
// lit from the left.
QByteArray productPicture(const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    const double side = std::min(size.width(), size.height());
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0 + side * 0.08;
    const double rx = side * 0.3;
    const double ry = side * 0.34;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double dx = (x - cx) / rx;
            const double dy = (y - cy) / ry;
            const double light = 1.0 - (dx + 1.0) / 2.0;
            QColor pixel(246, 243, 236);
            // Body and lid are rounded squares, the label a band across the body.
            if (std::pow(std::abs(dx), 4) + std::pow(std::abs(dy), 4) <= 1.0)
                pixel = std::abs(dy) < 0.3
                    ? QColor(250, 248, 240).darker(100 + int(20 * (1 - light)))
                    : colour.lighter(100 + int(45 * light));
            else if (dy > -1.32 && dy < -1.02 && std::abs(dx) < 0.75)
                pixel = colour.darker(150 + int(30 * (1 - light)));
            picture.setPixel(x, y, pixel.rgb());
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The product list the service computes, with the pictures and pages it names.
void setUpProducts(FakeService& service, const QString& dataFolder)
{
    const QByteArray list = fileBytes(dataFolder + QStringLiteral("/products.json"));
    service.setComputedReport(list);
    const QJsonArray items
        = QJsonDocument::fromJson(list).object().value(QStringLiteral("items")).toArray();
    const QColor colours[] = {QColor(110, 150, 90), QColor(210, 140, 60), QColor(90, 120, 180)};
    const QString prefix = QStringLiteral("{service}");
    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        const QJsonObject image = item.value(QStringLiteral("image")).toObject();
        const QString picture = image.value(QStringLiteral("url")).toString();
        if (picture.startsWith(prefix))
            service.setFile(picture.mid(prefix.size()),
                productPicture(QSize(image.value(QStringLiteral("width")).toInt(120),
                                   image.value(QStringLiteral("height")).toInt(80)),
                    colours[i % 3]));
        const QString page = item.value(QStringLiteral("url")).toString();
        const QString title = item.value(QStringLiteral("title")).toString().toHtmlEscaped();
        if (page.startsWith(prefix))
            service.setFile(page.mid(prefix.size()),
                QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1"
                               "</title></head><body><h1>%1</h1>%2</body></html>")
                    .arg(title, item.value(QStringLiteral("description")).toString())
                    .toUtf8());
    }
}
} // namespace

namespace FakeDemo {

QJsonObject emulatorCalibration()
{
    return QJsonObject {{QStringLiteral("lowAreaBoundFirst"), 9000},
        {QStringLiteral("highAreaBoundFirst"), 11200}, {QStringLiteral("lowAreaBound"), 9000},
        {QStringLiteral("highAreaBound"), 11200}, {QStringLiteral("targetArea"), 10100},
        {QStringLiteral("spectrumMin"), 22}, {QStringLiteral("spectrumMinDelta"), 4},
        {QStringLiteral("spectrumWidth"), 200}, {QStringLiteral("lowPowerLevel"), 0},
        {QStringLiteral("midPowerLevel"), 0}, {QStringLiteral("highPowerLevel"), 0},
        {QStringLiteral("powerDelta"), 0}};
}

bool setUp(FakeService& service, const Options& options, QString* error)
{
    QJsonObject info
        = QJsonDocument::fromJson(fileBytes(options.dataFolder + QStringLiteral("/account.json")))
              .object();
    service.addAccount(options.login, options.password, info);
    info.insert(QStringLiteral("fname"), QStringLiteral("Colleague"));
    info.insert(QStringLiteral("account"), QStringLiteral("Colleague's practice"));
    service.addAccount(QLatin1String(ColleagueLogin), QLatin1String(ColleaguePassword), info);
    service.setDataFolder(options.dataFolder);
    service.setCheckDownloadCredentials(true);
    // The results of new and uploaded sessions, around the pictures they were sent.
    const QList<QPair<int, QString>> computed {{1, QStringLiteral("environment.gmd")},
        {2, QStringLiteral("fullscan.gmd")}, {4, QStringLiteral("stresstest.gmd")},
        {8, QStringLiteral("onefinger.gmd")}};
    for (const auto& type : computed) {
        const QByteArray fixture
            = fileBytes(options.documentFolder + QLatin1Char('/') + type.second);
        if (!fixture.isEmpty())
            service.setComputedDocument(type.first, fixture);
    }
    setUpProducts(service, options.dataFolder);
    service.setCalibrationParams(QLatin1String(ZelHardwareEmulator::ChipId), emulatorCalibration());

    if (!options.stateFile.isEmpty() && QFile::exists(options.stateFile)) {
        if (!service.useStateFile(options.stateFile, error))
            return false;
        // A state kept before the accounts had lists of their own: all of it is the demo's.
        service.lists().giveUnowned(options.login);
        return true;
    }
    seedLists(service, options.documentFolder, options.login);
    return options.stateFile.isEmpty() || service.useStateFile(options.stateFile, error);
}

} // namespace FakeDemo
