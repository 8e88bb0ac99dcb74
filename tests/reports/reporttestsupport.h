#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class DataFile;
class QFileDialog;

// Helpers of the report tests.
namespace ReportTest {

// Opens the test's settings file and gives the account of the fake service's fixture
// (tests/data/server/service/account.json) to UserData.
void prepare();

// The full-scan fixture as a session of the person, created at the local time.
std::unique_ptr<DataFile> fullScan(const QString& userName, const QDateTime& created);

// A PDF's page count and title through pdfinfo, its text through pdftotext; the tools come
// from poppler-utils. A failure is a test failure.
struct PdfInfo
{
    bool ok = false;
    int pages = 0;
    QString title;
    QString creator;
    QString text;
};
PdfInfo readPdf(const QByteArray& pdf);

// The share of pixels of the picture near the colour (each channel within the tolerance).
double colorShare(const QImage& image, const QColor& color, int tolerance = 24);

// Runs the answer on the next modal window of that type as soon as it shows (polled from the
// event loop), for dialogs the code under test runs with exec(). A dialog still open at the next
// poll (a file dialog still loading its folder may ignore the first answer) is answered again.
template<typename Dialog>
void answerModal(const std::function<void(Dialog*)>& answer)
{
    struct State
    {
        QTimer poll;
        QPointer<Dialog> dialog;
        bool answered = false;
    };
    auto* state = new State;
    QObject::connect(&state->poll, &QTimer::timeout, [state, answer] {
        if (state->answered && (state->dialog.isNull() || !state->dialog->isVisible())) {
            state->poll.stop();
            QTimer::singleShot(0, [state] { delete state; });
            return;
        }
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || (state->answered && dialog != state->dialog))
            return;
        state->dialog = dialog;
        state->answered = true;
        answer(dialog);
    });
    state->poll.start(10);
}

// Answers a file dialog with the path, typed as a person would: choosing in its list would
// depend on its folder having been read.
void chooseFile(QFileDialog* dialog, const QString& path);

} // namespace ReportTest
