#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariantMap>

class HZonesBarWidget;
class QWidget;

// Helpers of the analysis-view tests.
namespace ViewTest {

// One font and the C locale for every probe of a rendered picture.
void useFixedFont();

// Saves a session document of a person of that sex born on the date ("yyyy-MM-dd"), created
// in 2024, holding the values below the top node: each key is a "/"-separated node path
// followed by "/" and the value name, for example "energy/chakras/common/Value0". Values are
// written as integers, reals or texts after their type.
QString writeSession(
    const QString& name, int sex, const QString& birthday, const QVariantMap& values);

// Mouse events sent straight to a widget that is not shown.
void moveMouse(QWidget& widget, const QPoint& position);
void pressMouse(QWidget& widget, const QPoint& position, Qt::MouseButton button = Qt::LeftButton);

// The colour a zone bar gave its value of that row, read through a legend linked for the
// moment.
QColor barValueColor(HZonesBarWidget* bar, int row = 0);

// Whether every channel of the two colours differs by at most the tolerance.
bool nearColor(const QColor& a, const QColor& b, int tolerance = 24);

} // namespace ViewTest
