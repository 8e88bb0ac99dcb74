/*
 * Builds session documents from flat maps of values, sends mouse events to widgets and reads back
 * the colours they chose. Fixed font and locale settings keep measured sizes and number texts the
 * same between machines.
 */
#include "viewtesthelpers.h"

#include "document/gmdnode.h"
#include "tests/document/resulttesthelpers.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/legendwidget.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QMouseEvent>
#include <QStandardItem>
#include <QWidget>

#include <cstdlib>

namespace ViewTest {

void useFixedFont()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QLocale::setDefault(QLocale::c());
}

QString writeSession(
    const QString& name, int sex, const QString& birthday, const QVariantMap& values)
{
    return ResultTest::writeSession(name, sex, [&](GMDNode* top) {
        // The userinfo node is used without a check, so the base document must already have it.
        top->child(QStringLiteral("userinfo"))->appendValue(QStringLiteral("birthday"), birthday);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QStringList path = it.key().split(QLatin1Char('/'));
            // Taking the name off leaves the nodes alone: "a/b/V" gives the path a, b and the name
            // V. A key without a slash puts its value on the top node.
            const QString valueName = path.takeLast();
            GMDNode* node = top;
            for (const QString& part : qAsConst(path)) {
                GMDNode* child = node->child(part);
                // Existing nodes are reused, so keys with a common prefix end up in one node
                // instead of several of the same name.
                node = child ? child : node->appendChild(part);
            }
            const QVariant& value = it.value();
            if (value.type() == QVariant::Int)
                node->appendValue(valueName, value.toInt());
            else if (value.type() == QVariant::Double)
                node->appendValue(valueName, value.toDouble());
            else
                node->appendValue(valueName, value.toString());
        }
    });
}

void moveMouse(QWidget& widget, const QPoint& position)
{
    QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(&widget, &move);
}

void pressMouse(QWidget& widget, const QPoint& position, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, position, button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

QColor barValueColor(HZonesBarWidget* bar, int row)
{
    LegendWidget legend;
    bar->setLegendWidget(&legend);
    bar->prepareAll();
    // The legend dies with this function, so the bar must let go of it first. A legend linked
    // earlier is not put back.
    bar->setLegendWidget(nullptr);
    const QStandardItem* item = legend.item(row);
    // A row the legend lacks gives an invalid colour, which equals no real one.
    return item ? item->data(LegendWidget::ColorRole).value<QColor>() : QColor();
}

bool nearColor(const QColor& a, const QColor& b, int tolerance)
{
    // Alpha is not compared.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace ViewTest
