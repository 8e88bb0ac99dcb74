#pragma once

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/languagesource.h"
#include "compare/comparewindow.h"
#include "device/devicecontroller.h"
#include "lists/jsonmodel.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/jsontablewidgets.h"
#include "shell/mainwindow.h"
#include "shelltestsupport.h"

#include "../lists/liststestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <functional>

// What the programs that take pictures of the main window share (they are no tests): waiting
// for the lists, choosing rows and writing a picture of a window.
namespace ScreenshotSupport {

// Waits until every list of the window has its answers, then runs the events they posted
// (layouts, rows): the picture is taken from the window as it then paints.
inline void settleAll(QWidget& window)
{
    for (const JSONModel* model : window.findChildren<JSONModel*>())
        ListsTestSupport::settle(*model);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The folder the pictures go to.
inline QString& folder()
{
    static QString path = QStringLiteral(".");
    return path;
}

// "<folder>/<prefix>_<name>.png" of the settled window.
inline void shoot(QWidget& window, const QString& prefix, const char* name)
{
    settleAll(window);
    const QString path = QStringLiteral("%1/%2_%3.png").arg(folder(), prefix, QLatin1String(name));
    if (!window.grab().save(path))
        qWarning("Can't write %s", qPrintable(path));
}

inline void selectRow(JSONTableView* table, int row)
{
    table->selectionModel()->setCurrentIndex(table->model()->index(row, 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

inline void waitRows(const JSONModel& model)
{
    (void)QTest::qWaitFor([&model] { return model.getCount() > 0; }, TestSupport::PatienceMs);
    ListsTestSupport::settle(model);
}

// Hands two sessions of the Recent list to the comparison and shows its page.
inline void chooseForComparison(MainWindow& window, int first, int second)
{
    window.action("actionRecent")->trigger();
    JSONTableView* recent = window.recentSessions()->table;
    waitRows(*window.recentSessions()->model);
    selectRow(recent, recent->jsonModel()->getRowById(first));
    recent->selectionModel()->select(
        recent->model()->index(recent->jsonModel()->getRowById(second), 1),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    settleAll(window);
    QAction* compare = window.recentSessions()->container->compareAction();
    (void)QTest::qWaitFor([compare] { return compare->isEnabled(); }, TestSupport::PatienceMs);
    compare->trigger();
    window.action("actionCompare")->trigger();
}

// Compares the sessions handed over and waits until the views are loaded.
inline CompareWindow* compareChosen(MainWindow& window)
{
    CompareWindow* comparison = window.getCompareWindow();
    if (auto* button = comparison->findChild<QToolButton*>(QStringLiteral("CompareButton")))
        button->click();
    (void)QTest::qWaitFor(
        [comparison] { return !comparison->isLoading(); }, TestSupport::PatienceMs);
    return comparison;
}

// Makes the language of the locale current (the first whose locale starts with it).
inline void useLanguage(const char* locale)
{
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    const QVector<LanguageItem*> languages = engine->getLanguagesVector();
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i)->locale().startsWith(QLatin1String(locale))) {
            engine->setCurrentLangIndex(i);
            return;
        }
    }
}

// The program around the pictures: the folder of the first argument (made when missing), the
// fake service, the emulated camera and the engine with its themes, icons and languages; then
// the pictures, then everything freed. 0 when the service started.
inline int takePictures(int argc, char** argv, const std::function<void(FakeService&)>& take)
{
    TestSupport::prepareEnvironment(argv[0]);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc > 1)
        folder() = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder());
    ShellTestSupport::tolerateWindowNoise();
    FakeService service;
    if (!ListsTestSupport::start(service))
        return 1;
    AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    AppEngineWidgets::instance();
    take(service);
    DeviceController::free();
    ListsTestSupport::stop();
    AppEngineWidgets::free();
    return 0;
}

} // namespace ScreenshotSupport
