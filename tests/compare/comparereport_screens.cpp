// Pictures of the comparison report of two full scans of one person, for looking at by eye
// (not a test): its section dialog, the report editor filling the screen and the report's PDF,
// in the language given.
// Run it on a screen of the size to look at, with the folder to write into and a language
// code: comparereport_screens <folder> ar
#include "app/appenginewidgets.h"
#include "app/languagesource.h"
#include "compare/comparewindow.h"
#include "comparetestsupport.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportoptionsdialog.h"

#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QToolButton>

using namespace CompareTest;

namespace {
bool useLanguage(const QString& code)
{
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    const QVector<LanguageItem*> languages = engine->getLanguagesVector();
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i)->locale().startsWith(code)) {
            engine->setCurrentLangIndex(i);
            return true;
        }
    }
    return false;
}

void save(QWidget* widget, const QString& path)
{
    if (!widget->grab().save(path))
        qWarning("Can't write %s", qPrintable(path));
}
} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment(argv[0]);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc < 3) {
        qWarning("Usage: comparereport_screens <folder> <language>");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString language = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    prepare();
    if (!useLanguage(language))
        qWarning("No language %s", qPrintable(language));
    const QString prefix = folder + QLatin1Char('/') + language + QLatin1Char('_');

    CompareWindow window;
    const auto anna = card(QStringLiteral("Anna Berg"), 1, QDate(1990, 5, 17));
    window.addToCompare(anna,
        cacheSession(QStringLiteral("fullscan.gmd"), 701, ExperimentTypes::FULL_SCAN,
            QDateTime(QDate(2024, 3, 5), QTime(13, 7))));
    window.addToCompare(anna,
        cacheSession(QStringLiteral("fullscan.gmd"), 702, ExperimentTypes::FULL_SCAN,
            QDateTime(QDate(2024, 3, 9), QTime(9, 30))));
    window.findChild<QToolButton*>(QStringLiteral("CompareButton"))->click();
    whenModal<FullReportOptionsDialog>([&prefix](FullReportOptionsDialog* dialog) {
        save(dialog, prefix + QStringLiteral("options.png"));
        dialog->accept();
    });
    window.findChild<QToolButton*>(QStringLiteral("ReportButton"))->click();
    auto* editor = window.findChild<EditDocumentWindow*>();
    if (!editor)
        return 1;
    editor->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    editor->show();
    (void)QTest::qWaitForWindowExposed(editor, TestSupport::PatienceMs);
    QCoreApplication::processEvents();
    save(editor, prefix + QStringLiteral("editor.png"));
    if (!editor->savePdf(prefix + QStringLiteral("report.pdf")))
        qWarning("No PDF");
    delete editor;
    return 0;
}
