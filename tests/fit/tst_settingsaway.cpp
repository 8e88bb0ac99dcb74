// On a real (virtual) screen: the settings dialog is off the screen before the theme it chose
// is applied, so that it does not stay painted over the main window during the switch.
#include "app/appconfig.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "modalwatcher.h"
#include "shell/settingsdialog.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

namespace {
const QColor Behind(255, 0, 255);

// Takes a picture of the screen when the application's palette first changes: the moment the
// theme switch begins. Another X client takes it, so that it sees what the server shows, not
// what this program would send once asked (a grab of its own would send it first).
class SwitchWatch : public QObject
{
public:
    QImage screen;
    QString file;
    QPointer<QWindow> dialog;
    bool dialogShown = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange && screen.isNull()) {
            dialogShown = dialog && dialog->isExposed();
            QProcess::execute(QStringLiteral("import"), {"-window", "root", file});
            screen.load(file);
        }
        return QObject::eventFilter(watched, event);
    }
};

double shareOf(const QImage& picture, const QRect& area, const QColor& colour)
{
    int same = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            ++all;
            same += picture.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return all ? double(same) / all : 0;
}
} // namespace

class TestSettingsAway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a window manager the X server refuses some focus changes.
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("propagateSizeHints|XCB error")));
        AppConfig::instance()->load(getSettingsFileName());
        ThemeManager::instance()->init(
            QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
        ThemeManager::instance()->setAutoTheme(false);
        ThemeManager::instance()->setDarkTheme(false);
    }

    void cleanupTestCase() { ThemeManager::free(); }

    void dialogLeavesTheScreenBeforeTheSwitch()
    {
        QMainWindow window;
        auto* behind = new QWidget();
        behind->setAutoFillBackground(true);
        behind->setStyleSheet(QStringLiteral("background: %1").arg(Behind.name()));
        window.setCentralWidget(behind);
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTemporaryDir folder;
        SwitchWatch watch;
        watch.file = folder.filePath(QStringLiteral("screen.png"));
        QRect covered;
        whenModal<SettingsDialog>([&covered, &watch](SettingsDialog* dialog) {
            covered = dialog->frameGeometry();
            watch.dialog = dialog->windowHandle();
            dialog->findChild<QRadioButton*>(QStringLiteral("ManualThemeRadio"))->setChecked(true);
            dialog->findChild<QRadioButton*>(QStringLiteral("DarkThemeRadio"))->setChecked(true);
            qApp->installEventFilter(&watch);
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        runSettingsDialog(&window, nullptr, nullptr);
        qApp->removeEventFilter(&watch);
        QVERIFY(ThemeManager::instance()->dark());
        QVERIFY(!covered.isEmpty());
        QVERIFY(!watch.screen.isNull());
        // The window system has said the dialog is off the screen.
        QVERIFY(!watch.dialogShown);
        // Where the dialog was, the window behind it shows.
        const QRect inside
            = covered.adjusted(8, 8, -8, -8).intersected(QRect(QPoint(0, 0), watch.screen.size()));
        const double share = shareOf(watch.screen, inside, Behind);
        QVERIFY2(share > 0.95, qPrintable(QStringLiteral("%1 of the dialog's place").arg(share)));
        ThemeManager::instance()->setDarkTheme(false);
    }
};

GLIMORA_TEST_MAIN(TestSettingsAway)
#include "tst_settingsaway.moc"
