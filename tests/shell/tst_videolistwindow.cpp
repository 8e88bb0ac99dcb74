/*
 * Drives the video list window over a real folder of files and checks what it lists, totals,
 * copies, deletes, opens and exports. A test typically writes files into m_folder, shows a Page
 * and waits for the expected row count before it acts, because the file model fills in the
 * background. The folder is shared between the tests, so init() empties it of files before each
 * one. Handlers for a folder dialog or message box are registered before the click that raises it,
 * since they have to answer it while the click is still running.
 */
#include "app/appconfig.h"
#include "app/languagelocale.h"
#include "app/utils.h"
#include "capture/videoencoder.h"
#include "modalwatcher.h"
#include "shell/videolistwindow.h"
#include "widgets/custommessageform.h"
#include "widgets/selectdirdialog.h"

#include "paintedtexts.h"
#include "testsupport.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace {
// Replaces the contents of an existing file. A failed QVERIFY marks the test as failed but returns
// from this helper alone, so the calling test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, so compare against contents that aren't empty to
// notice a missing file.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses the folder in the next folder dialog.
void chooseFolder(const QString& folder)
{
    // Call this before the click that opens the dialog. The folder is captured by value because
    // the handler runs after this function has returned.
    whenModal<SelectDirDialog>([folder](SelectDirDialog* dialog) {
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("DirTreeView"));
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        tree->setCurrentIndex(model->index(folder));
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
}

// Records the addresses the desktop would open.
class Opener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls its handler by the slot's name, so this has to stay a slot that takes
    // a URL.
    void open(const QUrl& url) { opened.append(url); }
};

// Owns one window and finds its parts by object name, so renaming a widget makes the lookup return
// null. Leaving the scope destroys the window.
struct Page
{
    VideoListWindow window;

    QTableView* table() const
    {
        return window.findChild<QTableView*>(QStringLiteral("FileListTableView"));
    }
    QToolButton* button(const char* name) const
    {
        return window.findChild<QToolButton*>(QLatin1String(name));
    }
    // Returns the label's raw text with its tags, which is why the tests look for "<b>" in it.
    QString info() const { return window.findChild<QLabel*>(QStringLiteral("InfoLabel"))->text(); }
    QModelIndex indexOf(const QString& name) const
    {
        // Nothing is put between folder and name, so the folder's path has to end with a
        // separator.
        return window.fileModel()->index(window.videoFolder() + name);
    }
    int rows() const
    {
        // Counts the entries directly under the video folder. The count can lag behind the disk,
        // so tests wait for it with QTRY_COMPARE.
        return window.fileModel()->rowCount(window.fileModel()->index(window.videoFolder()));
    }
    void select(const QStringList& names) const
    {
        table()->clearSelection();
        for (const QString& name : names) {
            // Each name is added to the rows already selected, and the Rows flag widens it to the
            // full row. An empty list leaves nothing selected.
            table()->selectionModel()->select(
                indexOf(name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    bool buttonsEnabled() const
    {
        return button("ExportButton")->isEnabled() && button("ExportFramesButton")->isEnabled()
            && button("DeleteButton")->isEnabled();
    }
    // Not the opposite of buttonsEnabled(): when the three buttons differ, both functions return
    // false.
    bool buttonsDisabled() const
    {
        return !button("ExportButton")->isEnabled() && !button("ExportFramesButton")->isEnabled()
            && !button("DeleteButton")->isEnabled();
    }
};
} // namespace

class TestVideoListWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(getSettingsFileName());
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        m_folder = checkLocalDirectory(QStringLiteral("video"));
    }

    void init()
    {
        // Runs before each test function and each of its data rows. Files alone are removed; a
        // subfolder would stay.
        QDir dir(m_folder);
        for (const QString& name : dir.entryList(QDir::Files))
            dir.remove(name);
    }

    void emptyFolder()
    {
        // The window is checked as built, without being shown or waited for.
        Page page;
        QVERIFY(page.info().isEmpty());
        QVERIFY(page.buttonsDisabled());
    }

    // Sizes read as the total above the list does and dates as the session lists, in the
    // language in force, not the system's.
    void sizesAndDatesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("size");
        QTest::newRow("en") << "en"
                            << "19.53 KB";
        QTest::newRow("de") << "de"
                            << "19,53 KB";
    }

    void sizesAndDatesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, size);
        // 20000 bytes are 20000 / 1024 = 19.53 KB, the figure both languages expect with their own
        // decimal sign.
        write(m_folder + "a.mpg", QByteArray(20000, 'a'));
        const QDateTime stamp(QDate(2024, 3, 5), QTime(13, 7));
        {
            // The time is set after the contents, as writing would change it again. The scope
            // closes the file before the window looks at it.
            QFile file(m_folder + "a.mpg");
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        const QLocale before;
        // The language has to be in force before the page is built.
        QLocale::setDefault(QLocale(language));
        Page page;
        page.window.show();
        QTRY_COMPARE(page.rows(), 1);
        const QModelIndex name = page.indexOf("a.mpg");
        // Reads another column in the file's row: 1 holds the size and 3 the date.
        const auto shown = [&page, &name](int column) {
            return page.window.fileModel()->index(name.row(), column, name.parent()).data();
        };
        const QVariant sizeText = shown(1);
        const QVariant dateText = shown(3);
        const QString info = page.info();
        // The texts are fetched first and the locale restored before the comparisons, because a
        // failed comparison leaves the test at once and would pass the language on to later tests.
        QLocale::setDefault(before);
        QCOMPARE(sizeText.toString(), size);
        QVERIFY2(info.contains(size), qPrintable(info));
        QCOMPARE(dateText.toString(), QStringLiteral("2024-03-05 13:07"));
    }

    // In Arabic a file's name reads as it is written, its parts in their order.
    void namesReadAsWrittenRightToLeft()
    {
        const QString name = QStringLiteral("2024-03-05-13-07_Dynamic_1709644020.mpg");
        write(m_folder + name, QByteArray(100, 'a'));
        const QLocale before;
        QLocale::setDefault(LanguageLocale::forLanguage(QStringLiteral("ar")));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QVector<PaintedTexts::Text> texts;
        {
            Page page;
            // This viewport records the texts painted on it. It is installed before the window is
            // shown, and the table takes ownership of it.
            auto* cells = new PaintedTexts::Recorded<QWidget>();
            page.table()->setViewport(cells);
            page.window.resize(900, 400);
            page.window.show();
            QTRY_COMPARE(page.rows(), 1);
            // If the window is never exposed the list stays empty, and the check at the end fails
            // after the direction and locale are restored.
            if (QTest::qWaitForWindowExposed(&page.window))
                texts = cells->paintedTexts();
        }
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(before);
        QStringList runs;
        for (const PaintedTexts::Text& text : qAsConst(texts))
            runs << QLatin1Char('"') + text.text + QLatin1Char('"');
        // The whole name must lie within one painted text. A name broken into several pieces
        // doesn't match, and the failure message then lists the pieces in quotes.
        QVERIFY2(std::any_of(texts.cbegin(), texts.cend(),
                     [&name](const PaintedTexts::Text& text) { return text.text.contains(name); }),
            qPrintable(runs.join(QLatin1Char(' '))));
    }

    void listsFilesAndEnablesButtonsWithASelection()
    {
        // The two videos add up to 300 bytes, the total looked for below; the 10 bytes of the
        // third file stay out of it.
        write(m_folder + "a.mpg", QByteArray(100, 'a'));
        write(m_folder + "b.mpg", QByteArray(200, 'b'));
        write(m_folder + "notes", QByteArray(10, 'n'));
        Page page;
        page.window.show();
        QTRY_COMPARE(page.rows(), 3);
        // The file without a dot is listed but not counted.
        QVERIFY(page.info().startsWith(QStringLiteral("Total number of files: <b>2</b> (<b>%1</b>)")
                                           .arg(getFileSizeString(300))));
        QVERIFY(page.info().contains(QStringLiteral("Free space: <b>")));
        QVERIFY(page.buttonsDisabled());
        page.select({"a.mpg"});
        QVERIFY(page.buttonsEnabled());
        page.table()->clearSelection();
        QVERIFY(page.buttonsDisabled());
    }

    void saveCopiesAndKeepsExistingFiles()
    {
        // The target already has an a.mpg with other contents, so the bytes found afterwards tell
        // whether it was kept or overwritten.
        write(m_folder + "a.mpg", "new a");
        write(m_folder + "b.mpg", "new b");
        QTemporaryDir target;
        write(target.filePath("a.mpg"), "old a");
        Page page;
        page.window.show();
        QTRY_COMPARE(page.rows(), 2);
        page.select({"a.mpg", "b.mpg"});
        chooseFolder(target.path());
        page.button("ExportButton")->click();
        QCOMPARE(read(target.filePath("a.mpg")), QByteArray("old a"));
        QCOMPARE(read(target.filePath("b.mpg")), QByteArray("new b"));
    }

    void deleteAsksAndAnnouncesOnce()
    {
        write(m_folder + "a.mpg", "a");
        write(m_folder + "b.mpg", "b");
        write(m_folder + "c.mpg", "c");
        Page page;
        page.window.show();
        QTRY_COMPARE(page.rows(), 3);
        QSignalSpy removed(&page.window, &VideoListWindow::videoRemoved);
        // b.mpg lies between the chosen files, so deleting the whole range instead of the
        // selection would be noticed.
        page.select({"a.mpg", "c.mpg"});
        // No comes first and must leave files and selection as they are, so that Yes can act on
        // the same two files.
        for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            whenModal<QMessageBox>([answer](QMessageBox* box) {
                QCOMPARE(box->text(), QStringLiteral("Delete file?"));
                box->button(answer)->click();
            });
            page.button("DeleteButton")->click();
            if (answer == QMessageBox::No) {
                QCOMPARE(removed.size(), 0);
                QVERIFY(QFile::exists(m_folder + "a.mpg"));
            }
        }
        // Two files were deleted, yet one signal is expected for the whole action.
        QCOMPARE(removed.size(), 1);
        QVERIFY(!QFile::exists(m_folder + "a.mpg"));
        QVERIFY(!QFile::exists(m_folder + "c.mpg"));
        QVERIFY(QFile::exists(m_folder + "b.mpg"));
        // The files are gone from the disk at once, but the model learns of it later, so the row
        // count is waited for.
        QTRY_COMPARE(page.rows(), 1);
    }

    void playerOpensOnlyRecordedVideos()
    {
        const QString video = QStringLiteral("clip.") + VideoEncoder::extension();
        write(m_folder + video, "v");
        write(m_folder + "run.sh", "echo");
        Opener opener;
        // While this handler is set, file addresses go to the recorder and no real program is
        // started.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
        Page page;
        page.window.show();
        QTRY_COMPARE(page.rows(), 2);
        for (const QString& name : {video, QStringLiteral("run.sh")}) {
            // The slot is called by name with the index of the file, which stands in for a double
            // click on its row.
            QMetaObject::invokeMethod(&page.window, "on_FileListTableView_doubleClicked",
                Q_ARG(QModelIndex, page.indexOf(name)));
        }
        // Removed before the recorder goes out of scope, and so that the next attempt finds no
        // handler.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opener.opened, QList<QUrl> {QUrl::fromLocalFile(m_folder + video)});

        // Without a video player the user is told, with the file to open.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("openDocument")));
        QString told;
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            // Name and text are joined so that one comparison checks which box appeared and what
            // it said. With no box the string stays empty and the comparison fails.
            told = box->objectName() + QLatin1Char(' ') + box->informativeText();
            box->accept();
        });
        QMetaObject::invokeMethod(&page.window, "on_FileListTableView_doubleClicked",
            Q_ARG(QModelIndex, page.indexOf(video)));
        QCOMPARE(told, QStringLiteral("NoPlayerMessage ") + shownPath(m_folder + video));
    }

    void exportFramesReportsVideosThatDoNotDecode()
    {
        const QString good = QStringLiteral("good.") + VideoEncoder::extension();
        const QString bad = QStringLiteral("bad.") + VideoEncoder::extension();
        VideoEncoder encoder;
        QVERIFY(encoder.start(m_folder + good, 1, 1, 64, 48));
        // One frame is 64 * 48 = 3072 bytes. addFrame() gets a bare pointer, so the buffer has to
        // match the size given to start().
        const QByteArray pixels(64 * 48, char(90));
        for (int n = 0; n < 3; ++n)
            QVERIFY(encoder.addFrame(pixels.constData()));
        // The video has to be finished before the window lists and decodes it.
        QVERIFY(encoder.end());
        write(m_folder + bad, "not a video");
        QTemporaryDir target;
        Page page;
        page.window.show();
        QTRY_COMPARE(page.rows(), 2);
        page.select({good, bad});
        chooseFolder(target.path());
        QStringList said;
        bool waitShown = false;
        // Two boxes follow one another. The handler for the second is registered inside the first,
        // before the first is accepted, because the second can open as soon as the first closes.
        whenModal<QMessageBox>([&said, &waitShown, &page](QMessageBox* box) {
            // The wait panel is visible just while the export runs, so its state is noted here and
            // checked after the click has returned.
            waitShown = page.window.waitPanel()->isVisible();
            QVERIFY(page.buttonsDisabled());
            said << box->text();
            whenModal<QMessageBox>([&said](QMessageBox* done) {
                said << done->text();
                done->accept();
            });
            box->accept();
        });
        page.button("ExportFramesButton")->click();
        // The video that decodes is told where its frames went.
        QCOMPARE(said,
            (QStringList {
                QStringLiteral("Error exporting frames for file \"%1\"").arg(m_folder + bad),
                QStringLiteral("The frames were saved in the folder %1")
                    .arg(shownPath(QDir(target.path()).absolutePath() + QDir::separator()))}));
        QVERIFY(waitShown);
        QVERIFY(page.window.waitPanel()->isHidden());
        QVERIFY(!QDir(target.path()).entryList(QDir::Files).isEmpty());
        // The selection outlives the export, so the buttons that were disabled meanwhile must be
        // usable again.
        QVERIFY(page.buttonsEnabled());
    }

private:
    // Set once in initTestCase(). File names are appended to it directly.
    QString m_folder;
};

// Two classes in this source file use Q_OBJECT, so the generated moc code is included at its end,
// where both are defined.
GLIMORA_TEST_MAIN(TestVideoListWindow)
#include "tst_videolistwindow.moc"
