#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <QtTest>

// Support for the tests: every test process runs with QStandardPaths' test mode and its own
// temporary home, so the data folder, "config.ini" and the caches are private to it, and a
// warning or critical message that the test did not declare with QTest::ignoreMessage fails
// the running test.
namespace TestSupport {

// How long a test waits for a condition before it fails. Far more than any condition needs on
// an idle machine, so that a slow, loaded machine or a sanitizer build still passes: a wait on
// a condition lasts only until the condition holds. Timed waits that prove that nothing happens
// within a time are the only waits with a short, fixed time, and each says so.
constexpr int PatienceMs = 30000;

// Prepares the environment; runs before the application object exists.
void prepareEnvironment(const char* argv0);

// Runs the test object with the warning guard installed.
int run(QObject* testObject, int argc, char** argv);

// A message matching the pattern is tolerated anywhere in this process (for noise of the
// platform, not for messages of our own code).
void tolerateMessage(const QRegularExpression& pattern);

// Whether a one-shot timer of the object or of one of its children is still to fire: the
// object has something yet to do (a last layout pass, say).
bool oneShotPending(const QObject* object);

// The folder of the fixture files (tests/data).
QString dataPath(const QString& fileName = QString());

// The temporary home of this test process.
QString homePath();

// The whole text of a file in UTF-8; a note of the failure when it cannot be read.
QString readText(const QString& path);
// The permission bits of the file or folder itself (a link is not followed); -1 when absent.
int fileMode(const QString& path);
// Every folder below the folder, the folder itself included, that is not 0700 and every file
// that is not 0600, each as "path: mode" (links are not followed); empty when all are the
// owner's alone.
QStringList notOwnerOnly(const QString& folder);
// The first line in which two texts differ, shown both ways (a comparison of two long texts
// does not show it); empty when they are equal.
QString firstDifference(const QString& actual, const QString& expected);
// The PNG of a small grey picture whose header declares width x height: a file of a few bytes
// that claims a picture of any size.
QByteArray pngDeclaring(quint32 width, quint32 height);
// The text a person reads where Qt shows the text in that format (labels, message boxes and
// tool tips guess it with Qt::mightBeRichText under Qt::AutoText).
QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText);

// A language of a few texts, keyed "context/source"; other texts stay untranslated. Qt's own
// threads (the network's among them) translate too, through Qt's lock of its translators, which
// ThreadSanitizer does not see: the texts are read and written under a lock of ours.
class TestLanguage : public QTranslator
{
public:
    explicit TestLanguage(const QHash<QString, QString>& texts);
    ~TestLanguage() override;
    bool isEmpty() const override { return false; }
    QString translate(
        const char* context, const char* source, const char* disambiguation, int n) const override;

private:
    QHash<QString, QString> m_texts;
};

} // namespace TestSupport

// QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE wait up to TestSupport::PatienceMs here instead of
// Qt's 5 seconds.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), TestSupport::PatienceMs)
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), TestSupport::PatienceMs)
#define QTRY_COMPARE(expr, expected)                                                               \
    QTRY_COMPARE_WITH_TIMEOUT((expr), expected, TestSupport::PatienceMs)

#define GLIMORA_TEST_MAIN_IMPL(TestObject, AppClass)                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestSupport::prepareEnvironment(argv[0]);                                                  \
        AppClass app(argc, argv);                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return TestSupport::run(&tc, argc, argv);                                                  \
    }

// A test that needs widgets or pictures.
#define GLIMORA_TEST_MAIN(TestObject) GLIMORA_TEST_MAIN_IMPL(TestObject, QApplication)
// A test without widgets.
#define GLIMORA_TEST_GUILESS_MAIN(TestObject) GLIMORA_TEST_MAIN_IMPL(TestObject, QCoreApplication)
