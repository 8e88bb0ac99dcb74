/*
 * Turns a finger into its texts. The two long forms look up an English source text by the finger's
 * number and translate it at the call, while the short form is computed from the number alone.
 * Each checks the range before it uses the number.
 */
#include "app/fingertype.h"

#include <QCoreApplication>

namespace {
// Indexed by the enum value, so the rows must keep the enum's order. The macro only marks the
// texts for the translation tools; name() translates at the call and so follows the language
// installed then.
const char* const Names[FingerType::Count] = {
    QT_TRANSLATE_NOOP("FingerType", "Right thumb"),
    QT_TRANSLATE_NOOP("FingerType", "Right fore"),
    QT_TRANSLATE_NOOP("FingerType", "Right middle"),
    QT_TRANSLATE_NOOP("FingerType", "Right ring"),
    QT_TRANSLATE_NOOP("FingerType", "Right little"),
    QT_TRANSLATE_NOOP("FingerType", "Left thumb"),
    QT_TRANSLATE_NOOP("FingerType", "Left fore"),
    QT_TRANSLATE_NOOP("FingerType", "Left middle"),
    QT_TRANSLATE_NOOP("FingerType", "Left ring"),
    QT_TRANSLATE_NOOP("FingerType", "Left little"),
};

const char* const LongNames[FingerType::Count] = {
    QT_TRANSLATE_NOOP("FingerType", "Right thumb finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right fore finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right middle finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right ring finger"),
    QT_TRANSLATE_NOOP("FingerType", "Right little finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left thumb finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left fore finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left middle finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left ring finger"),
    QT_TRANSLATE_NOOP("FingerType", "Left little finger"),
};

// An enum parameter can carry a cast number that has no name, which would index past the tables.
bool isFinger(int finger)
{
    return finger >= 0 && finger < FingerType::Count;
}

// Queued signals and scripts pass fingers by the type name.
void registerFingerType()
{
    qRegisterMetaType<FingerType::Type>("FingerType::Type");
}
// Runs during static initialization, so the type name is registered before main.
Q_CONSTRUCTOR_FUNCTION(registerFingerType)
} // namespace

QString FingerType::name(Type finger)
{
    if (!isFinger(finger))
        return QString();
    return QCoreApplication::translate("FingerType", Names[finger]);
}

QString FingerType::longName(Type finger)
{
    if (!isFinger(finger))
        return QString();
    return QCoreApplication::translate("FingerType", LongNames[finger]);
}

QString FingerType::shortName(Type finger)
{
    if (!isFinger(finger))
        return QString();
    // The left hand starts at FINGER_1L = 5: finger 7 gives "L", and 7 % 5 + 1 = 3, so "L3".
    const QChar hand = finger < FINGER_1L ? QLatin1Char('R') : QLatin1Char('L');
    return hand + QString::number(finger % 5 + 1);
}
