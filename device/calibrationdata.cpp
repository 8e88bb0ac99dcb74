/*
 * Keeps one camera's calibration numbers, driven by a table that gives for each parameter its
 * kind, its defaults per model family and its usable range. setType has to come first: it names
 * the settings group and replaces the whole set with stored or default values, over which
 * setParams then lays the service's values. Neither checks the range, so outsideRange has to be
 * asked before the values steer a camera. save writes back whatever the properties hold at that
 * moment.
 */
#include "device/calibrationdata.h"

#include "app/appconfig.h"

namespace {
// Int parameters are read as integers from the settings and must convert to an int in
// outsideRange; Real ones are handled as doubles throughout.
enum Kind { Int, Real };

// One row of the table. The numbers are doubles so that both kinds fit the same row; familyDefault
// turns the Int ones back, which loses nothing because their defaults are whole.
struct ParameterDefault
{
    const char* name;
    Kind kind;
    // First generation, the other models, the third-generation family.
    double first;
    double other;
    double third;
    // What a camera can use, both ends included.
    double lowest;
    double highest;
};

// clang-format off
const ParameterDefault Defaults[] = {
    {"delayTime", Int, 5000, 1000, 1000, 0, 60000},
    {"numImages", Int, 10, 4, 4, 1, 1000},
    {"numImagesFirstCheck", Int, 2, 2, 2, 1, 1000},
    {"delay", Int, 0, 0, 18, 0, 65535},
    {"startBrightness", Int, 0, 0, 0, 0, 255},
    {"startContrast", Int, 0, 0, 0, 0, 255},
    {"startBlackLevel", Int, 32, 32, 140, 0, 65535},
    {"spectrumMin", Int, 23, 23, 23, 0, 255},
    {"spectrumMinDelta", Int, 2, 2, 2, 0, 255},
    {"blackLevelStep", Real, 1.0, 1.0, 1.3, 0.01, 1000},
    {"blackLevelStepContrast", Real, 2.0, 2.0, 2.2, 0.01, 1000},
    {"spectrumWidth", Int, 227, 227, 180, 0, 65535},
    {"contrastStep", Real, 1.3, 1.3, 1.1, 0.01, 1000},
    {"maxRetriesCount", Int, 5, 5, 5, 0, 1000},
    {"targetArea", Int, 12300, 12300, 12300, 0, 100000000},
    {"lowAreaBound", Int, 13000, 12049, 12049, 0, 100000000},
    {"highAreaBound", Int, 14000, 12551, 12551, 0, 100000000},
    {"lowAreaBoundFirst", Int, 11800, 11800, 11800, 0, 100000000},
    {"highAreaBoundFirst", Int, 12800, 12800, 12800, 0, 100000000},
    {"pulseK", Int, 200, 500, 75, 0, 1000000},
    {"lowPowerLevel", Int, 100, 18, 160, 0, 65535},
    {"midPowerLevel", Int, 155, 30, 300, 0, 65535},
    {"highPowerLevel", Int, 210, 45, 500, 0, 65535},
    {"powerDelta", Int, 0, 0, 15, -65535, 65535},
};
// clang-format on

const ParameterDefault* findDefault(const QString& name)
{
    for (const ParameterDefault& d : Defaults) {
        if (name == QLatin1String(d.name))
            return &d;
    }
    return nullptr;
}

// Picks the column by model: the GM3 family is tested first, then GLIMORA, and what remains takes
// the middle one. pulseK comes out as 75, 200 and 500 in that order.
QVariant familyDefault(const ParameterDefault& d, DeviceType::Type type)
{
    const DeviceType model(type);
    const double value
        = model.isGM3DeviceFamily() ? d.third : (type == DeviceType::GLIMORA ? d.first : d.other);
    return d.kind == Int ? QVariant(int(value)) : QVariant(value);
}
} // namespace

const QStringList& CalibrationData::parameterNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const ParameterDefault& d : Defaults)
            list.append(QLatin1String(d.name));
        return list;
    }();
    return names;
}

bool CalibrationData::isParameter(const QString& name)
{
    return findDefault(name) != nullptr;
}

QVariant CalibrationData::defaultValue(const QString& name, DeviceType::Type type)
{
    const ParameterDefault* d = findDefault(name);
    return d ? familyDefault(*d, type) : QVariant();
}

CalibrationData::CalibrationData(QObject* parent)
    : QObject(parent)
{
}

// Overwrites every parameter of the table, so values laid over them earlier by setParams are gone
// afterwards.
void CalibrationData::setType(DeviceType::Type type, const QString& chipId, const QString& section)
{
    m_type.setType(type);
    m_groupName = section + QLatin1Char('_') + QString::fromLatin1(m_type.typeString())
        + QLatin1Char('_') + chipId;
    AppConfig* config = AppConfig::instance();
    config->beginGroup(m_groupName);
    for (const ParameterDefault& d : Defaults) {
        const QString key = QLatin1String(d.name);
        const QVariant fallback = familyDefault(d, type);
        const QVariant value = d.kind == Int
            ? QVariant(config->intValue(key, fallback.toInt()))
            : QVariant(config->doubleValue(key, fallback.toDouble()));
        setParam(d.name, value);
    }
    config->endGroup();
}

void CalibrationData::setParams(const QMap<QString, QVariant>& params)
{
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (isParameter(it.key()))
            setParam(it.key().toLatin1().constData(), it.value());
    }
}

void CalibrationData::setParam(const char* name, const QVariant& value)
{
    // The table's names are not declared as properties, so this creates dynamic ones. An invalid
    // value removes the property again; iParam then gives 0 and save passes over it.
    setProperty(name, value);
}

// Goes through the table in order and stops at the first hit. A delayTime of 70000 is reported,
// while 60000 still passes. A property that was never set does not convert and is reported too, so
// before setType the answer is delayTime.
QString CalibrationData::outsideRange() const
{
    for (const ParameterDefault& d : Defaults) {
        const QVariant value = property(d.name);
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (d.kind == Int) {
            // An Int parameter has to convert to an int as well: the text "2.5" is a number inside
            // the range of numImages, yet it gives no int.
            bool isInt = false;
            value.toInt(&isInt);
            ok = ok && isInt;
        }
        // A value that is no number fails the comparisons as well.
        if (!ok || !(number >= d.lowest && number <= d.highest))
            return QLatin1String(d.name);
    }
    return QString();
}

// A 0 may be a real value or stand for a missing one; outsideRange is what tells them apart.
int CalibrationData::iParam(const char* name) const
{
    bool ok = false;
    const int value = property(name).toInt(&ok);
    return ok ? value : 0;
}

double CalibrationData::dParam(const char* name) const
{
    bool ok = false;
    const double value = property(name).toDouble(&ok);
    return ok ? value : 0;
}

void CalibrationData::save() const
{
    if (m_groupName.isEmpty())
        return;
    AppConfig* config = AppConfig::instance();
    config->beginGroup(m_groupName);
    for (const QString& name : parameterNames()) {
        const QVariant value = property(name.toLatin1().constData());
        if (value.isValid())
            config->setValue(name, value);
    }
    config->endGroup();
}
