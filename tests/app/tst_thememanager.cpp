/*
 * Starts the theme manager inside a running QApplication and checks what it leaves there: palette
 * colours, the style sheet text, recoloured icon pixels and widgets drawn to images. Tests reach
 * it through startThemes(), switch it with its setters and then read the application's state back,
 * so they see the effect rather than what the manager remembers. The application's palette, style,
 * sheet and layout direction and the AppConfig values are shared by the whole run and outlive a
 * single test. Freeing the manager and starting it again plays the part of a program restart.
 */
#include "app/appconfig.h"
#include "app/themeicon.h"
#include "app/thememanager.h"
#include "app/themeproxystyle.h"
#include "app/utils.h"

#include "paintedtexts.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {
// Reads the palette in force for the whole application, so it tells which theme was really
// applied, independently of what dark() answers.
QColor windowColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

QPixmap filled(const QColor& color)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(color);
    return pixmap;
}

// Asks the application's style for an icon look in the way QIcon does. The picture has one colour
// throughout, so a single pixel away from the edge stands for the whole result.
QColor generated(QIcon::Mode mode, const QColor& color)
{
    QStyleOption option;
    return QApplication::style()
        ->generatedIconPixmap(mode, filled(color), &option)
        .toImage()
        .pixelColor(1, 1);
}

// The fallback is false, so a true answer proves that the value was stored. For the tests that
// expect false, a missing key and a stored false look alike.
bool storedAuto()
{
    return AppConfig::instance()->boolValue(QStringLiteral("theme/auto"), false);
}

bool storedDark()
{
    return AppConfig::instance()->boolValue(QStringLiteral("theme/dark"), false);
}

// Called again after ThemeManager::free(), this acts as the next program start: the new manager
// has only the AppConfig values to tell it what was chosen before.
ThemeManager* startThemes()
{
    ThemeManager::instance()->init(
        QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
    return ThemeManager::instance();
}

// Where a drawn arrow points across the line: the ink of a triangle lies towards its base, so
// its centre of ink stands off the middle of its extent, away from the tip. -1 points left, 1
// right, 0 when the area holds no arrow.
int arrowPointing(const QImage& picture, const QRect& area)
{
    // The top left pixel serves as the background, so the area must be chosen so that its corner
    // lies clear of the arrow.
    const int background = qGray(picture.pixel(area.topLeft()));
    double ink = 0;
    double weighted = 0;
    // The extent starts inside out, left at the far right and right at the far left, so that the
    // first inked pixel sets both ends.
    int left = area.right();
    int right = area.left();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int weight = qAbs(qGray(picture.pixel(x, y)) - background);
            // Differences below 16 grey levels count as background, which keeps faint edges and
            // shading from widening the extent.
            if (weight < 16)
                continue;
            ink += weight;
            weighted += weight * x;
            left = qMin(left, x);
            right = qMax(right, x);
        }
    }
    // Without ink there is nothing to divide by, and ink fewer than three columns wide is too
    // narrow to show a direction.
    if (ink == 0 || right - left < 2)
        return 0;
    const double centre = weighted / ink;
    const double middle = (left + right) / 2.0;
    // Columns 0, 1 and 2 holding 5, 3 and 1 equally dark pixels have their centre at 5 / 9 = 0.56,
    // left of the middle at 1. The base is on the left, so the tip points right and the result is
    // 1.
    return centre < middle ? 1 : -1;
}
} // namespace

// Qt Test runs the slots in the order they are declared, and that order matters here: the first
// test expects automatic mode without setting it, so it has to come before those that store other
// choices. Tests that need a certain mode later set it themselves or rely on what the test before
// them stored.
class TestThemeManager : public QObject
{
    Q_OBJECT

private slots:
    // The settings are loaded once for the run, not before each test, so a value stored by one
    // test is what the next one starts with.
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    // Runs after each test and after each data row, also when a check failed, so every start in
    // the next one gets a fresh manager.
    void cleanup() { ThemeManager::free(); }

    void firstStartIsAutomaticAndLight()
    {
        ThemeManager* themes = startThemes();
        QVERIFY(themes->autoTheme());
        QVERIFY(!themes->dark());
        // With a style sheet set, Qt wraps the application's style in its own QStyleSheetStyle and
        // style() returns the wrapper. The cast then fails although the proxy style is at work
        // beneath it, hence the second condition.
        QVERIFY(qobject_cast<ThemeProxyStyle*>(QApplication::style())
            || QApplication::style()->inherits("QStyleSheetStyle"));
        QCOMPARE(windowColor(), QColor(QStringLiteral("#FFFFFF")));
        // A palette keeps separate colours for its active, inactive and disabled groups, so a
        // correct active window colour says nothing about these two.
        QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Text),
            QColor(QStringLiteral("#919191")));
        QCOMPARE(QApplication::palette().color(QPalette::Inactive, QPalette::Highlight),
            QColor(QStringLiteral("#428BCA")));
        // Each sheet opens with a comment naming its theme, which is enough to tell which of the
        // two was loaded.
        QVERIFY(qApp->styleSheet().startsWith(QStringLiteral("/* Light theme")));
        // The stored values are read only once the manager is gone, since they are what a next
        // start would find.
        ThemeManager::free();
        QVERIFY(storedAuto());
        QVERIFY(!storedDark());
    }

    void choosingDarkKeepsAutomaticMode()
    {
        ThemeManager* themes = startThemes();
        // The dark theme is expected to leave these two roles alone, so their light values are
        // kept here to compare with after the switch.
        const QColor lightMid = QApplication::palette().color(QPalette::Active, QPalette::Mid);
        const QColor lightTip = QApplication::palette().color(QPalette::ToolTipBase);
        QSignalSpy changed(themes, &ThemeManager::changed);

        themes->setDarkTheme(true);
        QVERIFY(themes->dark());
        QVERIFY(themes->autoTheme());
        QCOMPARE(windowColor(), QColor(QStringLiteral("#1E1E1E")));
        QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Base),
            QColor(QStringLiteral("#434343")));
        QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Mid), lightMid);
        QCOMPARE(QApplication::palette().color(QPalette::ToolTipBase), lightTip);
        QVERIFY(qApp->styleSheet().startsWith(QStringLiteral("/* Dark theme")));
        // A choice made through the setter is not announced by changed(). The signal is expected
        // for a change that comes from the desktop, as desktopChangesFollowOnlyInAutomaticMode()
        // checks.
        QCOMPARE(changed.count(), 0);

        ThemeManager::free();
        QVERIFY(storedAuto());
        // Dark is stored although automatic mode is on. The restart below shows that the stored
        // choice has no say as long as the mode is automatic.
        QVERIFY(storedDark());

        // Automatic mode follows the desktop again at the next start.
        themes = startThemes();
        QVERIFY(!themes->dark());
        QCOMPARE(windowColor(), QColor(QStringLiteral("#FFFFFF")));
    }

    void fixedChoiceSurvivesRestart()
    {
        ThemeManager* themes = startThemes();
        themes->setDarkTheme(true);
        // Turning automatic mode off keeps the theme that is in force, so dark must be chosen
        // before or after, but is not lost by this call.
        themes->setAutoTheme(false);
        QVERIFY(themes->dark());
        ThemeManager::free();
        QVERIFY(!storedAuto());
        QVERIFY(storedDark());

        themes = startThemes();
        QVERIFY(!themes->autoTheme());
        QVERIFY(themes->dark());
        QCOMPARE(windowColor(), QColor(QStringLiteral("#1E1E1E")));

        // Turning automatic mode on follows the desktop, which is light here.
        themes->setAutoTheme(true);
        QVERIFY(!themes->dark());
        QCOMPARE(windowColor(), QColor(QStringLiteral("#FFFFFF")));
    }

    void desktopChangesFollowOnlyInAutomaticMode()
    {
        ThemeManager* themes = startThemes();
        // Both settings are set outright so that the test does not depend on the values left by
        // earlier ones. The spy comes after them and therefore counts only what the desktop change
        // causes.
        themes->setAutoTheme(true);
        themes->setDarkTheme(false);
        QSignalSpy changed(themes, &ThemeManager::changed);

        // The slot is called by its name through the meta-object, so renaming it or changing its
        // argument breaks this at run time and not at compile time. invokeMethod() returns false
        // in that case. Within one thread the call is direct, so the result can be checked on the
        // next line.
        QVERIFY(QMetaObject::invokeMethod(themes, "themeChanged", Q_ARG(bool, true)));
        QVERIFY(themes->dark());
        QCOMPARE(changed.count(), 1);
        // takeFirst() also empties the spy. A count of 0 after the second, equal report therefore
        // means that a desktop state already in force is not announced again.
        QCOMPARE(changed.takeFirst().at(0).toBool(), true);
        QVERIFY(QMetaObject::invokeMethod(themes, "themeChanged", Q_ARG(bool, true)));
        QCOMPARE(changed.count(), 0);

        // With automatic mode off, a report of a light desktop must change neither the theme nor
        // emit the signal.
        themes->setAutoTheme(false);
        QVERIFY(QMetaObject::invokeMethod(themes, "themeChanged", Q_ARG(bool, false)));
        QVERIFY(themes->dark());
        QCOMPARE(changed.count(), 0);
    }

    void iconColours()
    {
        ThemeManager* themes = startThemes();
        themes->setDarkTheme(false);
        // This grey is the colour that icons are drawn in and that the style replaces to suit
        // theme and mode. Red stands for any coloured icon and has to come through unchanged.
        const QColor grey(0x55, 0x55, 0x55);
        const QColor red(Qt::red);
        QCOMPARE(generated(QIcon::Normal, grey), grey);
        QCOMPARE(generated(QIcon::Selected, grey), QColor(Qt::white));
        QCOMPARE(generated(QIcon::Active, grey), grey);
        QCOMPARE(generated(QIcon::Normal, red), red);

        themes->setDarkTheme(true);
        QCOMPARE(generated(QIcon::Normal, grey), QColor(0xa6, 0xa6, 0xa6));
        QCOMPARE(generated(QIcon::Active, grey), QColor(Qt::white));
        QCOMPARE(generated(QIcon::Selected, grey), QColor(Qt::white));
        QCOMPARE(generated(QIcon::Normal, red), red);
        QCOMPARE(generated(QIcon::Active, red), red);
        // The disabled look is only required to differ from the normal one; its exact shade is
        // left open here.
        QVERIFY(generated(QIcon::Disabled, grey) != QColor(0xa6, 0xa6, 0xa6));

        // Alpha is kept while the colour changes.
        QPixmap faint(2, 2);
        // A half transparent pixel, such as the smooth edge of a stroke, must be recognised as the
        // same grey: red goes from 0x55 to 0xa6 while alpha stays at 100.
        faint.fill(QColor(0x55, 0x55, 0x55, 100));
        QStyleOption option;
        const QColor pixel = QApplication::style()
                                 ->generatedIconPixmap(QIcon::Normal, faint, &option)
                                 .toImage()
                                 .pixelColor(0, 0);
        QCOMPARE(pixel.alpha(), 100);
        QCOMPARE(pixel.red(), 0xa6);
    }

    void themedIconsThroughQIcon()
    {
        // Icons ask the style for their active and selected looks (not for the normal one).
        ThemeManager* themes = startThemes();
        const QIcon icon(QStringLiteral(":/images/icons/fingers.svg"));
        themes->setDarkTheme(false);
        // Point (7, 12) lies on a fully inked part of this drawing at 24 pixels. Another picture
        // or size needs another point, or the check reads background or a blended edge.
        QCOMPARE(
            icon.pixmap(24, QIcon::Active).toImage().pixelColor(7, 12), QColor(0x55, 0x55, 0x55));
        QCOMPARE(icon.pixmap(24, QIcon::Selected).toImage().pixelColor(7, 12), QColor(Qt::white));
        themes->setDarkTheme(true);
        QCOMPARE(icon.pixmap(24, QIcon::Active).toImage().pixelColor(7, 12), QColor(Qt::white));
        // The same QIcon object is asked again after switching back. A look cached under the dark
        // theme would still be white here.
        themes->setDarkTheme(false);
        QCOMPARE(
            icon.pixmap(24, QIcon::Active).toImage().pixelColor(7, 12), QColor(0x55, 0x55, 0x55));

        // The program's themed icons ask for the normal look as well, and follow each switch.
        const QIcon themed = themeIcon(QStringLiteral(":/images/icons/fingers.svg"));
        QCOMPARE(
            themed.pixmap(24, QIcon::Normal).toImage().pixelColor(7, 12), QColor(0x55, 0x55, 0x55));
        themes->setDarkTheme(true);
        QCOMPARE(
            themed.pixmap(24, QIcon::Normal).toImage().pixelColor(7, 12), QColor(0xa6, 0xa6, 0xa6));
        // The disabled look takes its colour from the palette in force, so the expected value is
        // read from there instead of being written out.
        QCOMPARE(themed.pixmap(24, QIcon::Disabled).toImage().pixelColor(7, 12),
            QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
        // An icon that is themed already comes back as it is, with the same cache key, so passing
        // one through themeIcon() twice adds no second layer.
        QCOMPARE(themeIcon(themed).cacheKey(), themed.cacheKey());
        themes->setDarkTheme(false);
        QCOMPARE(
            themed.pixmap(24, QIcon::Normal).toImage().pixelColor(7, 12), QColor(0x55, 0x55, 0x55));
    }

    // Tool bars share their extension button's icon, one for each direction.
    void toolBarExtensionIconFollowsDirection()
    {
        startThemes();
        // Each call builds a new bar and finds the extension button by the object name Qt gives
        // it. If the button is not found, the image is null, which the isNull() checks catch.
        const auto extensionIcon = [] {
            QToolBar bar;
            auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            return button ? button->icon().pixmap(16).toImage() : QImage();
        };
        const QImage leftToRight = extensionIcon();
        QVERIFY(!leftToRight.isNull());
        QCOMPARE(extensionIcon(), leftToRight);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = extensionIcon();
        // The layout direction belongs to the whole application. It is set back before the next
        // check because a failing QVERIFY leaves the function at once and later tests would run
        // mirrored.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(!rightToLeft.isNull());
        QVERIFY(rightToLeft != leftToRight);
        // A new left-to-right bar after the mirrored one must still get the first picture, so the
        // icon of one direction may not replace that of the other.
        QCOMPARE(extensionIcon(), leftToRight);
    }

    // A bar whose actions do not fit shows its overflow button as one of its own buttons: as
    // large as its buttons that show only their icons, with a chevron drawn in the theme's
    // colour and a tool tip, at either icon size and in either theme.
    void toolBarExtensionIsPlain_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("iconSize");
        QTest::newRow("light small") << false << 16;
        QTest::newRow("light large") << false << 24;
        QTest::newRow("dark small") << true << 16;
    }

    void toolBarExtensionIsPlain()
    {
        QFETCH(bool, dark);
        QFETCH(int, iconSize);
        ThemeManager* themes = startThemes();
        themes->setDarkTheme(dark);
        QWidget window;
        window.resize(240, 80);
        QToolBar bar(&window);
        bar.setIconSize(QSize(iconSize, iconSize));
        QPixmap picture(iconSize, iconSize);
        picture.fill(Qt::darkGreen);
        // Twenty icons of 16 pixels need at least 320 pixels, more than the 240 of the bar, so the
        // bar overflows even at the small size.
        for (int i = 0; i < 20; ++i)
            bar.addAction(QIcon(picture), QStringLiteral("Action %1").arg(i));
        bar.setGeometry(0, 0, 240, iconSize + 16);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        // The bar decides on its overflow while it lays itself out, which may happen after the
        // window is exposed, so this waits instead of checking once.
        QTRY_VERIFY(more->isVisible());
        const QWidget* first = bar.widgetForAction(bar.actions().constFirst());
        QVERIFY(first->isVisible());
        // The overflow button may be up to two pixels lower than its neighbours, but not narrower.
        // The message gives both sizes when the check fails.
        QVERIFY2(more->width() >= first->width() && more->height() >= first->height() - 2,
            qPrintable(QStringLiteral("%1x%2 beside buttons of %3x%4")
                           .arg(more->width())
                           .arg(more->height())
                           .arg(first->width())
                           .arg(first->height())));
        QCOMPARE(more->iconSize(), bar.iconSize());
        QVERIFY(!more->toolTip().isEmpty());

        // The chevron as the bar shows it: strokes across much of its icon, standing out from
        // the bar (darker on the light theme, lighter on the dark one).
        const QImage shown = bar.grab(more->geometry()).toImage();
        const int ground = qGray(shown.pixel(1, 1));
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const int grey = qGray(shown.pixel(x, y));
                // The sign follows the theme, so only a chevron with the right contrast counts. On
                // a dark bar of grey 30, a stroke of 166 gives 136 and counts, while a black one
                // gives -30 and does not.
                ink += (dark ? grey - ground : ground - grey) > 64 ? 1 : 0;
            }
        }
        // That is 32 pixels for an icon of 16 and 48 for one of 24, about two thin strokes across
        // the icon; a few stray dots are not enough.
        QVERIFY2(ink >= 2 * iconSize, qPrintable(QString::number(ink)));
        themes->setDarkTheme(false);
    }

    void styleClassesApply_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("toolButton");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light danger") << false << false << "btn-danger" << QColor(0xD6, 0x5C, 0x4F);
        QTest::newRow("dark danger") << true << false << "btn-danger" << QColor(0xD6, 0x5C, 0x4F);
        // The property may hold several class names parted by spaces, and the one that sets the
        // colour has to work in the middle of the list too.
        QTest::newRow("among others") << false << false << "noradius_border btn-primary left_border"
                                      << QColor(0x54, 0x66, 0x72);
        QTest::newRow("light default") << false << false << "defbutton" << QColor(0xf8, 0xf8, 0xf8);
        QTest::newRow("dark default") << true << false << "defbutton" << QColor(0x1E, 0x1E, 0x1E);
        QTest::newRow("tool button danger")
            << false << true << "btn-danger-std" << QColor(0xD6, 0x5C, 0x4F);
        QTest::newRow("tool button among others")
            << true << true << "noradius_border btn-primary left_border"
            << QColor(0x54, 0x66, 0x72);
    }

    // The button classes style every kind of button that carries them.
    void styleClassesApply()
    {
        QFETCH(bool, dark);
        QFETCH(bool, toolButton);
        QFETCH(QString, classes);
        QFETCH(QColor, background);
        startThemes()->setDarkTheme(dark);
        QPushButton pushButton(QStringLiteral("OK"));
        QToolButton tool;
        tool.setText(QStringLiteral("OK"));
        // Both buttons are built for each row and only the chosen one gets the class. The cast
        // gives the two sides of the choice a common type.
        QAbstractButton& button = toolButton ? static_cast<QAbstractButton&>(tool) : pushButton;
        // The class is set before grab(), because the sheet's rules are matched when the widget is
        // polished; a property changed after that would not restyle it by itself.
        button.setProperty("class", classes);
        button.resize(80, 30);
        const QImage image = button.grab().toImage();
        // In a button of 80 by 30 this point is halfway down, left of the short centred text and
        // inside the border, so it shows plain background.
        QCOMPARE(image.pixelColor(10, 15), background);
    }

    // The text classes colour labels and check boxes.
    void textClassesApply_data()
    {
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QColor>("text");
        QTest::newRow("title") << false << "title" << QColor(0x02, 0x77, 0xB3);
        QTest::newRow("danger") << false << "text-danger" << QColor(0xD6, 0x5C, 0x4F);
        QTest::newRow("bright check box") << true << "text-bright" << QColor(Qt::white);
    }

    void textClassesApply()
    {
        QFETCH(bool, checkBox);
        QFETCH(QString, classes);
        QFETCH(QColor, text);
        startThemes()->setDarkTheme(false);
        QLabel label(QStringLiteral("Text"));
        QCheckBox box(QStringLiteral("Text"));
        QWidget& widget = checkBox ? static_cast<QWidget&>(box) : label;
        widget.setProperty("class", classes);
        // Polishing applies the sheet without showing the widget, after which its palette carries
        // the text colour. Asking for foregroundRole() lets one check serve labels and check
        // boxes.
        widget.ensurePolished();
        QCOMPARE(widget.palette().color(widget.foregroundRole()), text);
    }

    // Right to left the title classes keep the normal weight (the light face lacks Arabic
    // letters); the choice survives a change of theme.
    void rightToLeftTitles()
    {
        ThemeManager* themes = startThemes();
        QLabel title(QStringLiteral("Title"));
        title.setProperty("class", QStringLiteral("title"));
        title.ensurePolished();
        QVERIFY(title.font().weight() < QFont::Normal);

        themes->setRightToLeft(true);
        // Changing the theme loads the other sheet, which is where the right-to-left setting could
        // get lost. A new label then takes its font from the sheet now in force.
        themes->setDarkTheme(true);
        QLabel rtlTitle(QStringLiteral("Title"));
        rtlTitle.setProperty("class", QStringLiteral("title"));
        rtlTitle.ensurePolished();
        QCOMPARE(rtlTitle.font().weight(), int(QFont::Normal));

        themes->setRightToLeft(false);
        QLabel again(QStringLiteral("Title"));
        again.setProperty("class", QStringLiteral("title"));
        again.ensurePolished();
        QVERIFY(again.font().weight() < QFont::Normal);
    }

    // A closed branch of a tree points into its line: to the right, and to the left where the
    // line starts at the right. On a selected row it shows as well, under the mouse too.
    void closedBranchPointsIntoTheLine_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("selectedUnderMouse");
        QTest::newRow("light") << false << Qt::LeftToRight << false;
        QTest::newRow("dark") << true << Qt::LeftToRight << false;
        QTest::newRow("light, right to left") << false << Qt::RightToLeft << false;
        QTest::newRow("dark, right to left") << true << Qt::RightToLeft << false;
        QTest::newRow("light, selected under the mouse") << false << Qt::LeftToRight << true;
        QTest::newRow("dark, selected under the mouse") << true << Qt::LeftToRight << true;
        QTest::newRow("light, right to left, selected under the mouse")
            << false << Qt::RightToLeft << true;
        QTest::newRow("dark, right to left, selected under the mouse")
            << true << Qt::RightToLeft << true;
    }

    void closedBranchPointsIntoTheLine()
    {
        QFETCH(bool, dark);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, selectedUnderMouse);
        ThemeManager* themes = startThemes();
        themes->setDarkTheme(dark);
        // Two separate switches: this one tells the manager, and the next one mirrors the widgets
        // themselves. The arrow is right only if both agree.
        themes->setRightToLeft(direction == Qt::RightToLeft);
        QApplication::setLayoutDirection(direction);
        QStandardItemModel model;
        auto* branch = new QStandardItem(QStringLiteral("Branch"));
        // The child is what gives the row a branch arrow, and the row is never expanded, so the
        // arrow is the closed one. The model owns the branch and the branch owns its leaf.
        branch->appendRow(new QStandardItem(QStringLiteral("Leaf")));
        model.appendRow(branch);
        QTreeView tree;
        auto* viewport = new PaintedTexts::Recorded<QWidget>;
        tree.setViewport(viewport);
        tree.setModel(&model);
        tree.resize(240, 120);
        tree.show();
        // The result is kept and checked only after the direction has been set back, since a
        // failing check here would skip that.
        const bool exposed = QTest::qWaitForWindowExposed(&tree);
        const QRect row = tree.visualRect(model.index(0, 0));
        // The branch stands beside the item, in the indentation before its start.
        const int width = tree.indentation();
        // QRect::right() is the last column inside the row, hence the + 1. Left to right, a row
        // starting at x = 20 with an indentation of 20 gives columns 0 to 19.
        const QRect indicator = direction == Qt::RightToLeft
            ? QRect(row.right() + 1, row.top(), width, row.height())
            : QRect(row.left() - width, row.top(), width, row.height());
        if (selectedUnderMouse) {
            tree.setCurrentIndex(model.index(0, 0));
            // The hover is sent straight to the viewport, with a position over the arrow itself,
            // so the test does not depend on where the real pointer is.
            QHoverEvent hover(QEvent::HoverMove, indicator.center(), QPoint(-1, -1));
            QCoreApplication::sendEvent(viewport, &hover);
        }
        const QImage picture = viewport->paintedPicture();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        themes->setRightToLeft(false);
        QVERIFY(exposed);
        QVERIFY(!picture.isNull());
        // The area is cut to the picture because arrowPointing() reads each pixel of it and must
        // not go past the edge.
        QCOMPARE(arrowPointing(picture, indicator.intersected(picture.rect())),
            direction == Qt::RightToLeft ? -1 : 1);
    }

    void paletteFiles()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("plain")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("odd")));
        QFile ini(root.filePath(QStringLiteral("odd/palette.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Three cases in one file: a colour for all groups, a value with five digits that is no
        // colour, and a colour for the inactive group only.
        ini.write("[all]\nWindow=red\nBase=#12345\n[inactive]\nText=#00ff00\n");
        ini.close();

        // Automatic mode is stored before the manager starts, so it follows the light desktop and
        // begins with the folder "plain", which is empty.
        AppConfig::instance()->setValue(QStringLiteral("theme/auto"), true);
        const QPalette before = QApplication::palette();
        const QString sheet = qApp->styleSheet();
        ThemeManager* themes = ThemeManager::instance();
        themes->init(root.path(), QStringLiteral("plain"), QStringLiteral("odd"));
        // No palette file and no style sheet: the palette in force and the sheet stay.
        QCOMPARE(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
        QCOMPARE(qApp->styleSheet(), sheet);

        themes->setDarkTheme(true);
        QCOMPARE(
            QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(Qt::red));
        // The malformed value is not skipped: it reaches the palette as an invalid colour.
        QVERIFY(!QApplication::palette().color(QPalette::Active, QPalette::Base).isValid());
        QCOMPARE(
            QApplication::palette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::green));
        // The file names no text colour for the active group, so the one from before stays,
        // untouched by the inactive entry.
        QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Text),
            before.color(QPalette::Active, QPalette::Text));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it.
GLIMORA_TEST_MAIN(TestThemeManager)
#include "tst_thememanager.moc"
