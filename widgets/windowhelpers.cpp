/*
 * Places windows on their screen, asks for file names and exports to them, tidies tool bars and
 * menus, draws small icons and label pictures, and sets up fonts. Placement goes from a widget to
 * its native window and on to the free area of that window's screen, so it needs the native window
 * to exist first. Both exports get their path from the shared file dialog code, which keeps the
 * last folder in the settings. Tool buttons are styled through a property, and the picture code
 * measures in logical pixels while its pixmaps hold device pixels.
 */
#include "widgets/windowhelpers.h"

#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/csvfile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPrinter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSplitter>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {
const char* const KeyCurrentPath = "fnamedialog/currentpath";
// A dynamic property that style sheets can select on; it may hold several names separated by
// spaces, so code changing it has to keep the other names.
const char* const ClassProperty = "class";
const QString LeftBorder = QStringLiteral("left_border");

QSize iconSize(bool large)
{
    return large ? QSize(24, 24) : QSize(16, 16);
}

// The ratio belongs to the GUI application, not to one widget or screen. Without a GUI application
// it is 1.0, so sizes stay unscaled.
qreal applicationPixelRatio()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}
} // namespace

QWidget* getTopParentWindow(QWidget* widget)
{
    // windowHandle() is null until Qt has created the native window, so a window never shown can
    // run through to a null result here.
    while (widget && !widget->windowHandle())
        widget = widget->parentWidget();
    return widget;
}

QScreen* getActiveScreen(QWidget* widget)
{
    QWidget* window = getTopParentWindow(widget);
    return window ? window->windowHandle()->screen() : nullptr;
}

QRect getActiveScreenRect(QWidget* widget)
{
    const QScreen* screen = getActiveScreen(widget);
    // The available geometry leaves out space reserved by the system, such as a task bar. The null
    // rectangle is what the placement functions test for.
    return screen ? screen->availableGeometry() : QRect();
}

void centerWindowOnDesktop(QWidget* widget)
{
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return;
    const QRect frame = widget->frameGeometry();
    // Adding the area's left and top keeps this right on a screen that does not begin at 0. With
    // an area from 1920, 1920 wide, and a frame 800 wide, x is 1920 + 560 = 2480.
    widget->move(area.left() + (area.width() - frame.width()) / 2,
        area.top() + (area.height() - frame.height()) / 2);
}

QPoint positionWindowFitDesktop(QWidget* widget)
{
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return QPoint(0, 0);
    const QRect frame = widget->frameGeometry();
    QPoint position = frame.topLeft();
    // QRect::right() is the last column inside, not the one after it. With an area ending at 1919
    // and a frame ending at 2000, the frame moves left by 2000 - 1918 = 82 and ends at 1918.
    if (frame.right() >= area.right())
        position.rx() -= frame.right() - (area.right() - 1);
    if (frame.bottom() >= area.bottom())
        position.ry() -= frame.bottom() - (area.bottom() - 1);
    // The left and top limits come last so that they win: a frame larger than the area starts at
    // its top-left corner and keeps its title bar in reach.
    position.setX(qMax(position.x(), area.left()));
    position.setY(qMax(position.y(), area.top()));
    return position;
}

QSize getMaxWindowInnerSize(QWidget* widget, int margin)
{
    const int margins = qRound(margin * 2.0);
    const QRect frame = widget->frameGeometry();
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return frame.size() + QSize(margins, margins);
    const QSize client = widget->size();
    // Frame minus client is the room the decoration takes. With an area 1920 wide, a frame of 816,
    // a client of 800 and a margin of 10, the width is 1920 - 16 - 20 = 1884.
    return QSize(area.width() - (frame.width() - client.width()) - margins,
        area.height() - (frame.height() - client.height()) - margins);
}

QString getSaveFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter)
{
    return getFNameDialog(parent, caption, fileName, filter, true);
}

QString getOpenFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter)
{
    return getFNameDialog(parent, caption, fileName, filter, false);
}

QString getFNameDialog(QWidget* parent, const QString& caption, const QString& fileName,
    const QString& filter, bool save)
{
    QString folder = AppConfig::instance()->stringValue(QLatin1String(KeyCurrentPath));
    if (folder.isEmpty())
        folder = QDir::homePath();
    // The file name becomes the dialog's suggestion; when it is empty, the path ends in a slash
    // and names just the folder.
    const QString start = folder + QLatin1Char('/') + fileName;
    const QString chosen = save ? QFileDialog::getSaveFileName(parent, caption, start, filter)
                                : QFileDialog::getOpenFileName(parent, caption, start, filter);
    // A cancelled dialog returns an empty path and must leave the remembered folder alone. Only
    // the folder is stored, and save and open dialogs share it.
    if (!chosen.isEmpty())
        AppConfig::instance()->setValue(
            QLatin1String(KeyCurrentPath), QFileInfo(chosen).absolutePath());
    return chosen;
}

bool openCSV(CSVFile& file, QWidget* parent, const QString& fileName)
{
    const QString path
        = getSaveFileName(parent, QCoreApplication::translate("QApplication", "Export to CSV"),
            fileName, QCoreApplication::translate("QApplication", "CSV files (*.csv)"));
    // On cancel the writer is not touched, so false can mean a cancelled dialog as well as a
    // failed open.
    if (path.isEmpty())
        return false;
    return file.open(path);
}

bool saveToPDF(QWidget* parent, const QString& name, QTextDocument* document)
{
    QString path
        = getSaveFileName(parent, QCoreApplication::translate("QApplication", "Save as PDF"),
            name + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    if (path.isEmpty() || !document)
        return false;
    // Only a name without any suffix is completed: "report" becomes "report.pdf", while
    // "report.v2" already has the suffix "v2" and stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Read after the A4 size is set, because the document's page is derived from it. fullRect()
    // ignores margins, so setting them later does not change this value.
    const QSizeF page = printer.pageLayout().fullRect(QPageLayout::Point).size();
    // The 50 points are the two 25-point margins set below: a page of 595 x 842 points leaves 545
    // x 792 for text. An explicit page height makes QTextDocument print with its own pagination.
    // The document keeps this size after the call.
    document->setPageSize(page - QSizeF(50.0, 50.0));
    printer.setPageMargins(QMarginsF(25.0, 25.0, 25.0, 25.0), QPageLayout::Point);
    document->print(&printer);
    // The printer state alone does not prove that a file exists, so an absent or empty file counts
    // as failure too.
    return printer.printerState() != QPrinter::Error && QFileInfo(path).size() > 0;
}

QToolButton* addActionToToolBar(
    QToolBar* toolBar, QAction* action, const QString& className, Qt::ToolButtonStyle style)
{
    toolBar->addAction(action);
    // The list holds the tool bar itself as well as the buttons, hence the cast below. An action
    // that already sits in another bar gets its buttons there restyled too.
    const QList<QWidget*> widgets = action->associatedWidgets();
    for (QWidget* widget : widgets) {
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            button->setToolButtonStyle(style);
            if (!className.isEmpty())
                button->setProperty(ClassProperty, className);
        }
    }
    // Qt associates the new button with the action after the bar, so the button is the last entry;
    // the cast gives null if that entry is something else.
    return widgets.isEmpty() ? nullptr : qobject_cast<QToolButton*>(widgets.last());
}

QWidget* addSpacerToToolBar(QToolBar* toolBar, QAction* before, int width)
{
    // The tool bar owns the spacer, so the caller must not delete it while the bar lives on.
    auto* spacer = new QWidget(toolBar);
    if (width <= 0) {
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        spacer->setFixedWidth(width);
    }
    spacer->show();
    if (before)
        toolBar->insertWidget(before, spacer);
    else
        toolBar->addWidget(spacer);
    return spacer;
}

void correctToolBar(QToolBar* toolBar, bool markFirst)
{
    const QList<QToolButton*> buttons = toolBar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        // A button whose action is hidden must not use up the mark, or the first button in sight
        // would go without a border. Buttons without a default action are still handled.
        if (button->defaultAction() && !button->defaultAction()->isVisible())
            continue;
        QString classes = button->property(ClassProperty).toString();
        // Qt gives this name to the button that opens the overflow of a narrow bar. It is not one
        // of the bar's actions, so it never takes the mark, but loses one it has.
        if (markFirst && button->objectName() != QLatin1String("qt_toolbar_ext_button")) {
            if (!classes.contains(LeftBorder))
                button->setProperty(
                    ClassProperty, (classes + QLatin1Char(' ') + LeftBorder).trimmed());
            // From here on the parameter means "still to be marked": once cleared, the remaining
            // buttons go to the other branch and lose the class.
            markFirst = false;
        } else if (classes.contains(LeftBorder)) {
            classes.remove(LeftBorder);
            button->setProperty(ClassProperty, classes.trimmed());
        }
    }
    // Setting a style sheet makes the style sheets look at the changed classes again.
    toolBar->setStyleSheet(QStringLiteral("/* */"));
}

void changeToolButtonsIconsSize(QWidget* widget, bool large)
{
    // The search covers all levels of children, so buttons inside nested tool bars are resized as
    // well.
    const QList<QToolButton*> buttons = widget->findChildren<QToolButton*>();
    for (QToolButton* button : buttons)
        button->setIconSize(iconSize(large));
}

void changeToolBarIconsSize(QWidget* widget, bool large)
{
    const QList<QToolBar*> bars = widget->findChildren<QToolBar*>();
    for (QToolBar* bar : bars)
        bar->setIconSize(iconSize(large));
}

void restoreHiddenSeparatorsOnToolbar(QToolBar* toolBar)
{
    const QList<QAction*> actions = toolBar->actions();
    for (QAction* action : actions) {
        // Brings back every hidden separator, whoever hid it. Calling this before
        // removeEmptySeparatorsFromToolbar() lets that function judge the bar afresh after actions
        // have changed.
        if (action->isSeparator() && !action->isVisible())
            action->setVisible(true);
    }
}

void removeEmptySeparatorsFromToolbar(QToolBar* toolBar)
{
    // The neighbours are taken from a list made before anything is hidden, so hiding a separator
    // in the loop does not shift the indexes.
    QList<QAction*> visible;
    const QList<QAction*> actions = toolBar->actions();
    for (QAction* action : actions) {
        if (action->isVisible())
            visible.append(action);
    }
    bool firstHidden = false;
    for (int i = 0; i + 1 < visible.size(); ++i) {
        QAction* current = visible.at(i);
        QAction* next = visible.at(i + 1);
        if (!current->isSeparator())
            continue;
        if (next->isSeparator()) {
            current->setVisible(false);
            // The loop stops before the last entry, so the second separator of a pair ending the
            // bar has to be hidden here.
            if (i + 1 == visible.size() - 1)
                next->setVisible(false);
        } else if (!firstHidden) {
            current->setVisible(false);
            firstHidden = true;
        }
    }
}

bool activateFirstvisibleAction(const QList<QAction*>& actions, bool keep)
{
    if (keep) {
        for (QAction* action : actions) {
            // The checked action is not triggered again, so its slots do not run.
            if (action->isVisible() && action->isChecked())
                return true;
        }
    }
    for (QAction* action : actions) {
        if (!action->isVisible())
            continue;
        // Triggering toggles a checkable action, except the checked action of an exclusive
        // group: it must end checked either way.
        const QActionGroup* group = action->actionGroup();
        const bool heldByGroup = group
            && group->exclusionPolicy() == QActionGroup::ExclusionPolicy::Exclusive
            && group->checkedAction() == action;
        // Unchecking first lets the trigger below toggle the action back to checked. In an
        // exclusive group the trigger cannot uncheck it, so this step is left out there.
        if (action->isChecked() && !heldByGroup)
            action->setChecked(false);
        action->trigger();
        return true;
    }
    return false;
}

void checkOnlyOneMenuAction(QMenu* menu, QAction* action)
{
    if (!menu || !action || action->isChecked())
        return;
    const QList<QAction*> actions = menu->actions();
    for (QAction* other : actions) {
        // One unchecked entry besides the given one ends the call with nothing changed. With A, B
        // and C, a call for an unchecked A acts only while B and C are both checked. An entry that
        // is not checkable counts as unchecked.
        if (other != action && !other->isSeparator() && !other->isChecked())
            return;
    }
    for (QAction* other : actions) {
        if (!other->isSeparator())
            other->setChecked(false);
    }
    // setChecked() emits toggled() but not triggered(), so slots bound to triggered() do not run
    // for these changes.
    action->setChecked(true);
}

void setOnOffIconCounter(QAction* action, const QString& iconPath, const QSize& size, int count,
    bool whiteText, bool small)
{
    const QIcon icon(iconPath);
    if (count < 1) {
        action->setIcon(icon);
        return;
    }
    action->setIcon(
        QIcon(RenderCounter(icon.pixmap(size, QIcon::Normal), count, whiteText, small)));
}

QPixmap RenderCounter(QPixmap pixmap, int count, bool whiteText, bool small)
{
    // An icon that failed to load gives a null pixmap, on which no painter can start; it goes back
    // unchanged.
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QColor fill = ProgramColors::PRed;
    fill.setAlpha(200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(small ? 7 : 9);
    painter.setFont(font);

    const QString text = QString::number(count);
    const QRect bounds = painter.fontMetrics().boundingRect(text);
    const qreal ratio = pixmap.devicePixelRatio();
    qreal right = pixmap.width() - 1;
    // The painter works in logical pixels, the width is in device pixels. A pixmap 48 pixels wide
    // at ratio 2 has its right edge at 47 / 2 = 23.5.
    if (ratio >= 1.0)
        right /= ratio;
    // The badge is 4 wider than the number and grows to the left from the right edge, so a count
    // with more digits stays in the corner.
    const QRectF badge(right - (bounds.width() + 4), 0, bounds.width() + 4, bounds.height() + 1);
    painter.drawRoundedRect(badge, 2, 2);
    painter.setPen(whiteText ? Qt::white : Qt::black);
    painter.drawText(badge.translated(0, -0.5), Qt::AlignCenter, text);
    return pixmap;
}

QPixmap getDownloadIcon(QWidget* widget, int size, int percent, bool dark)
{
    percent = qBound(0, percent, 100);
    // Every argument that changes the drawing is in the key, after percent has been limited, so
    // 120 and 100 share one picture.
    const QString key = QStringLiteral("__dicon_%1_%2_%3").arg(size).arg(dark ? 1 : 0).arg(percent);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const qreal ratio = applicationPixelRatio();
    // The pixmap is allocated in device pixels and drawn in logical ones: size 16 at ratio 1.5
    // gives 24 pixels a side, while the circle below still uses 16.
    const int side = static_cast<int>(size * ratio);
    pixmap = QPixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(1, 1, size - 2, size - 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ProgramColors::PLightGreen);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The pie
        // therefore starts at twelve o'clock and the minus sign turns it clockwise: 25 percent is
        // -90 * 16 = -1440.
        painter.drawPie(circle, 90 * 16, -(percent * 360 / 100) * 16);
        painter.setPen(QPen(dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        painter.setFont(setupFontSize(widget, 7));
        painter.drawText(circle, Qt::AlignCenter, QString::number(percent));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

int findIndexForComboData(const QComboBox& box, const QVariant& value)
{
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemData(i, Qt::UserRole) == value)
            return i;
    }
    return -1;
}

void clearLayout(QLayout* layout, bool deleteWidgets)
{
    if (!layout)
        return;
    // takeAt() hands the item over to the caller, so each one is deleted here; it returns null
    // once the layout is empty, which ends the loop.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (deleteWidgets)
            delete item->widget();
        else if (QLayout* nested = item->layout())
            clearLayout(nested, false);
        delete item;
    }
    layout->invalidate();
}

void setRTL(QWidget* widget)
{
    // Qt's convention is that a translation file translates this key to "RTL". Without a
    // translation the key itself comes back, which means left to right.
    const bool rtl = QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION")
        == QLatin1String("RTL");
    // This changes the whole application, also when no widget is given.
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    if (widget)
        widget->setLayoutDirection(QApplication::layoutDirection());
}

void decorateSplitter(QSplitter* splitter)
{
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(7);
}

bool askQuestion(QWidget* parent, const QString& title, const QString& text)
{
    // Any result other than Yes gives false. No button is preset as the default by this call.
    return QMessageBox::question(
               parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void drawMenuFrame(QPainter* painter, const QWidget* widget)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(widget->palette().color(QPalette::Light));
    // A one-pixel outline covers one pixel more than its rectangle each way, so the rectangle
    // shrinks by 1 to keep the right and bottom lines inside the widget.
    painter->drawRect(widget->rect().adjusted(0, 0, -1, -1));
    painter->restore();
}

QFont setupFontSize(const QWidget* widget, int size)
{
    QFont font = widget ? widget->font() : QApplication::font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = widget ? widget->logicalDpiY() : 0;
    // A point is 1/72 inch: size 12 at 96 dpi gives 12 * 72 / 96 = 9 points. Without a widget
    // there is no dpi, and the size is taken as points.
    const int pointSize = dpi < 1 ? size : size * 72 / dpi;
    // The integer division can end at 0, which Qt does not accept as a point size; the font then
    // keeps its own.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

int getFontPixelSize(const QFont& font, const QWidget* widget)
{
    // pixelSize() is -1 for a font set in points, which then has to be converted: 9 points at 96
    // dpi are 12 pixels. The 4 / 3 below is the same sum for 96 dpi.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const int dpi = widget ? widget->logicalDpiY() : 0;
    if (dpi > 0)
        return font.pointSize() * dpi / 72;
    return font.pointSize() * 4 / 3;
}

QSize getLabelSize(const QLabel* label, int smallestWidth)
{
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // The text wraps at smallestWidth when the label wraps, and 10000 is just ample height. A line
    // that cannot break may be wider, so the width is compared again below.
    const QRect bounds = label->fontMetrics().boundingRect(
        QRect(0, 0, smallestWidth, 10000), flags, label->text());
    const int margin = label->margin();
    return QSize(qMax(bounds.width() + 2 * margin, smallestWidth), bounds.height() + 2 * margin);
}

QPixmap grabLabel(const QLabel* label, int smallestWidth, double ratio)
{
    const QSize size = getLabelSize(label, smallestWidth);
    // Allocated in device pixels: a size of 100 x 20 at ratio 1.5 gives 150 x 30. Once the ratio
    // is set, the drawing below uses the logical size.
    QPixmap pixmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (pixmap.isNull())
        return pixmap;
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const int margin = label->margin();
    QPainter painter(&pixmap);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    painter.drawText(
        QRect(margin, margin, size.width() - margin, size.height() - margin), flags, label->text());
    return pixmap;
}

void animateOneWidgetToAnother(QWidget* container, QWidget* from, QWidget* to)
{
    auto* snapshot = new QLabel(container);
    snapshot->setGeometry(from->geometry());
    snapshot->setPixmap(from->grab());
    snapshot->setScaledContents(true);
    // The widget may have a different parent than the container, so its position goes through
    // global coordinates. This has to come before the start value is read from the snapshot.
    snapshot->move(container->mapFromGlobal(from->mapToGlobal(QPoint(0, 0))));
    snapshot->raise();
    snapshot->show();

    auto* animation = new QPropertyAnimation(snapshot, "geometry");
    animation->setDuration(500);
    animation->setStartValue(snapshot->geometry());
    animation->setEndValue(
        QRect(container->mapFromGlobal(to->mapToGlobal(QPoint(0, 0))), to->size()));
    animation->setEasingCurve(QEasingCurve::OutSine);
    // The animation has no parent, so it is deleted here together with the snapshot when the
    // flight ends.
    QObject::connect(animation, &QPropertyAnimation::finished, snapshot, [animation, snapshot] {
        animation->deleteLater();
        snapshot->deleteLater();
    });
    animation->start();
}
