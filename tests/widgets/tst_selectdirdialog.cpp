/*
 * Exercises the folder dialog against a temporary tree holding a picture folder, an empty folder
 * and a text file. Tests that need the modal call first register a handler with whenModal and then
 * call SelectDirDialog::path, which comes back once the handler has accepted or rejected the
 * dialog. Others build the dialog directly and look at its tree and button. The remembered folder
 * lives in the application settings under one key, which is removed before each test so that no
 * test starts from the folder of another. The temporary tree itself is shared and keeps what the
 * tests add to it.
 */
#include "app/appconfig.h"
#include "app/utils.h"
#include "modalwatcher.h"
#include "widgets/selectdirdialog.h"

#include "testsupport.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

namespace {
// The settings entry through which the tests plant a remembered folder and read back what the
// dialog stored.
const QString currentPathKey = QStringLiteral("selectdirdialog/currentpath");

QTreeView* treeOf(QWidget* dialog)
{
    return dialog->findChild<QTreeView*>(QStringLiteral("DirTreeView"));
}

// Makes the path the tree's current item. An empty path gives an invalid index, which leaves the
// tree without a current item, the state that nothingSelectedIsRefused needs.
void select(QWidget* dialog, const QString& path)
{
    QTreeView* tree = treeOf(dialog);
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    tree->setCurrentIndex(path.isEmpty() ? QModelIndex() : model->index(path));
}

void pressOk(QWidget* dialog)
{
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok)
        ->click();
}

// The search goes through all descendants, so a tool button inside some nested widget could turn
// up too. The one wanted is a direct child of the dialog; without such a button the result is
// null.
QToolButton* newFolderButton(QWidget* dialog)
{
    for (QToolButton* button : dialog->findChildren<QToolButton*>()) {
        if (button->parentWidget() == dialog)
            return button;
    }
    return nullptr;
}

// Creates an empty file, or empties one that exists. A failed QVERIFY returns from this helper and
// marks the test as failed, but the caller goes on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TestSelectDirDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support")));
        AppConfig::instance()->load(getSettingsFileName());
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("pictures")));
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("empty")));
        touch(m_root.filePath(QStringLiteral("pictures/finger_0.png")));
        touch(m_root.filePath(QStringLiteral("notes.txt")));
    }

    void init()
    {
        // Runs before each test function and before each data row, so a test that wants a
        // remembered folder has to set it in its own body.
        AppConfig::instance()->remove(currentPathKey);
        // Stray message boxes of a failed test must not block the next one.
        m_messages.clear();
    }

    void opensAtDocumentsFolder()
    {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        {
            // The inner scope ends the dialog's life before the documents folder is removed from
            // under it.
            SelectDirDialog dialog;
            QCOMPARE(dialog.currentPath(), documents);
        }
        QCOMPARE(AppConfig::instance()->stringValue(currentPathKey), documents);
        QVERIFY(QDir(documents).removeRecursively());
    }

    // A remembered folder that is gone opens the documents folder, as the file dialogs do; the
    // home folder stands in for a documents folder that is not there.
    void opensAtAFolderThatIsThere_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<QString>("opened");
        const QString root = m_root.path();
        const QString documents = QStringLiteral("documents");
        // The rows are built after initTestCase, so the temporary root exists here. The word
        // "documents" in the last column is a marker that the test replaces with the real
        // documents folder, while the other values are compared as they are.
        QTest::newRow("there") << root + "/pictures" << false << root + "/pictures";
        QTest::newRow("gone") << root + "/gone/deeper" << true << documents;
        QTest::newRow("gone, no documents folder") << root + "/gone" << false << QDir::homePath();
        QTest::newRow("a file") << root + "/notes.txt" << true << documents;
        QTest::newRow("relative") << "gone/deeper" << true << documents;
        // An empty remembered path behaves like one that is gone: with no documents folder either,
        // the home folder is opened.
        QTest::newRow("no documents folder") << QString() << false << QDir::homePath();
    }

    void opensAtAFolderThatIsThere()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, withDocuments);
        QFETCH(QString, opened);
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The test's home folder: a row that failed leaves no documents folder to the next.
        QDir(documents).removeRecursively();
        if (withDocuments)
            QVERIFY(QDir().mkpath(documents));
        // The setting has to be in place before the dialog is constructed, since the opening
        // folder is read right after construction.
        AppConfig::instance()->setValue(currentPathKey, remembered);
        {
            SelectDirDialog dialog;
            QCOMPARE(
                dialog.currentPath(), opened == QLatin1String("documents") ? documents : opened);
        }
        // A row without a documents folder has nothing to remove, so the short circuit skips the
        // removal, which would count as a failure if it returned false.
        QVERIFY(!withDocuments || QDir(documents).removeRecursively());
    }

    void fileSelectionGivesItsFolderAndIsRemembered()
    {
        const QString file = m_root.filePath(QStringLiteral("notes.txt"));
        // The handler is registered first because path() doesn't return while the dialog is open.
        // The lambda copies the file name, so it holds no reference to a local.
        whenModal<SelectDirDialog>([file](SelectDirDialog* dialog) {
            select(dialog, file);
            pressOk(dialog);
        });
        QCOMPARE(SelectDirDialog::path(QStringLiteral("Save"), QString()), m_root.path());
        QCOMPARE(AppConfig::instance()->stringValue(currentPathKey), m_root.path());

        // A second dialog shows that the stored folder is used again. It opens at the root, the
        // folder of notes.txt, and not at the file.
        SelectDirDialog next;
        QCOMPARE(next.currentPath(), m_root.path());
    }

    void pathFieldShowsTheFolderAndTakesATypedOne()
    {
        const QString pictures = m_root.filePath(QStringLiteral("pictures"));
        QString shown;
        whenModal<SelectDirDialog>([this, pictures, &shown](SelectDirDialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("PathEdit"));
            select(dialog, m_root.filePath(QStringLiteral("notes.txt")));
            // The text has to be read before the field is cleared. It shows the folder of the
            // selected file, in the platform's own separators.
            shown = field->text();
            field->clear();
            // Typing goes through key events, as it would for a user, and the typed folder wins
            // over the file still selected when OK is pressed.
            QTest::keyClicks(field, QDir::toNativeSeparators(pictures));
            pressOk(dialog);
        });
        QCOMPARE(SelectDirDialog::path(QStringLiteral("Save"), QString()), pictures);
        QCOMPARE(shown, QDir::toNativeSeparators(m_root.path()));
    }

    void filterNeedsAMatchingFile()
    {
        const QString empty = m_root.filePath(QStringLiteral("empty"));
        const QString pictures = m_root.filePath(QStringLiteral("pictures"));
        // The message box opens while pressOk is still running inside the dialog's handler, so its
        // own handler has to be waiting by then.
        watchMessages();
        whenModal<SelectDirDialog>([empty, pictures](SelectDirDialog* dialog) {
            // The empty folder holds nothing that matches *.png, so OK shows the message and
            // leaves the dialog open. The pictures folder holds finger_0.png and is taken at the
            // second attempt.
            select(dialog, empty);
            pressOk(dialog);
            // Refused: still open, so the matching folder can be chosen.
            QVERIFY(dialog->isVisible());
            select(dialog, pictures);
            pressOk(dialog);
        });
        QCOMPARE(
            SelectDirDialog::path(QStringLiteral("Import"), QStringLiteral("*.png")), pictures);
        QCOMPARE(m_messages, QStringList {QStringLiteral("Please select valid directory")});
    }

    void nothingSelectedIsRefused()
    {
        watchMessages();
        whenModal<SelectDirDialog>([this](SelectDirDialog* dialog) {
            select(dialog, QString());
            pressOk(dialog);
            // With no current item OK is refused with one message. The dialog would stay open for
            // good, so the handler rejects it, and path() then returns an empty string.
            QCOMPARE(m_messages.size(), 1);
            dialog->reject();
        });
        QCOMPARE(SelectDirDialog::path(QStringLiteral("Save"), QString()), QString());
    }

    void cancelKeepsTheOpeningFolder()
    {
        AppConfig::instance()->setValue(currentPathKey, m_root.path());
        whenModal<SelectDirDialog>([this](SelectDirDialog* dialog) {
            // Moving the selection before cancelling is the point here: the setting must still
            // name the root afterwards and not the folder that was last selected.
            select(dialog, m_root.filePath(QStringLiteral("empty")));
            dialog->reject();
        });
        QCOMPARE(SelectDirDialog::path(QStringLiteral("Save"), QString()), QString());
        QCOMPARE(AppConfig::instance()->stringValue(currentPathKey), m_root.path());
    }

    void newFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("created");
        // Spaces around the typed name are trimmed but the inner one stays. A name of spaces alone
        // trims to nothing, and an empty second column means that no folder is to appear.
        QTest::newRow("name") << "  Sessions 2024 "
                              << "Sessions 2024";
        QTest::newRow("only spaces") << "   "
                                     << "";
    }

    void newFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, created);
        const QString folder = m_root.filePath(QStringLiteral("pictures"));
        // The listing is compared as a whole in the row that creates nothing, so folders left by
        // another row don't matter.
        const QStringList before = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        SelectDirDialog dialog;
        dialog.setFilter(QString());
        // A file selected: the folder goes into the file's folder.
        select(&dialog, folder + QStringLiteral("/finger_0.png"));
        // The click on the button below opens a modal input dialog, so the answer has to be
        // prepared before it.
        whenModal<QInputDialog>([typed](QInputDialog* input) {
            input->setTextValue(typed);
            input->accept();
        });
        newFolderButton(&dialog)->click();
        const QStringList after = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (created.isEmpty()) {
            QCOMPARE(after, before);
        } else {
            QVERIFY(after.contains(created));
            auto* model = qobject_cast<QFileSystemModel*>(treeOf(&dialog)->model());
            // Besides existing on disk, the new folder has to become the tree's current item, so
            // that OK would take it at once.
            QCOMPARE(model->filePath(treeOf(&dialog)->currentIndex()),
                folder + QLatin1Char('/') + created);
        }
    }

    void opensScrolledToTheRememberedFolder()
    {
        QDir root(m_root.path());
        QVERIFY(root.mkpath(QStringLiteral("many")));
        // The number is padded to two digits, folder00 to folder79, so sorting by name gives
        // numeric order and row n holds folder n.
        for (int i = 0; i < 80; ++i)
            QVERIFY(root.mkpath(QStringLiteral("many/folder%1").arg(i, 2, 10, QLatin1Char('0'))));
        const QString target = m_root.filePath(QStringLiteral("many/folder60"));
        AppConfig::instance()->setValue(currentPathKey, target);
        SelectDirDialog dialog;
        dialog.setFilter(QString());
        dialog.show();
        QTreeView* tree = treeOf(&dialog);
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        // The folder model loads on its own thread, a slow first run of a machine takes long:
        // wait until every sibling's row is there and sorted, then the folder must be centred.
        const QModelIndex holder = model->index(m_root.filePath(QStringLiteral("many")));
        // The count alone is not enough: the rows may all be present before they are sorted, and
        // the position of folder60 would still change then.
        const auto siblingsSorted = [&] {
            if (model->rowCount(holder) != 80)
                return false;
            for (int row = 0; row < 80; ++row) {
                if (model->index(row, 0, holder).data().toString()
                    != QStringLiteral("folder%1").arg(row, 2, 10, QLatin1Char('0')))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(siblingsSorted(), 120000);
        // Centred means within one row's height of the middle of the view. The scroll value must
        // also be above zero, which rules out a list that was never scrolled.
        const auto centred = [&] {
            const QRect item = tree->visualRect(model->index(target));
            const QRect view = tree->viewport()->rect();
            return tree->verticalScrollBar()->value() > 0 && view.contains(item.center())
                && qAbs(item.center().y() - view.center().y()) <= item.height();
        };
        QTRY_VERIFY_WITH_TIMEOUT(centred(), 30000);
        // The user's own scrolling ends the following: later rows leave the view alone.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
        tree->verticalScrollBar()->setValue(0);
        QVERIFY(root.mkpath(QStringLiteral("many/folder80")));
        // Waits for the model to notice the new folder. Checking the scroll bar earlier would
        // prove nothing, because the row that might move the view would not be there yet.
        QTRY_COMPARE(model->rowCount(holder), 81);
        QCOMPARE(tree->verticalScrollBar()->value(), 0);
        dialog.close();
    }

    void newFolderButtonStaysLeftOfTheScrollBar()
    {
        SelectDirDialog dialog;
        dialog.setFilter(QString());
        QTreeView* tree = treeOf(&dialog);
        // Forced on so that its width counts whatever the folders on the machine are.
        tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        dialog.show();
        dialog.resize(420, 300);
        QToolButton* button = newFolderButton(&dialog);
        QCOMPARE(button->size(), QSize(28, 28));
        QCOMPARE(button->y(), tree->geometry().top() + 2);
        // The button keeps 2 pixels clear of the bar. With the tree's right edge at 410 and a bar
        // 16 wide, it sits at 410 - 28 - 2 - 16 = 364.
        QCOMPARE(
            button->x(), tree->geometry().right() - 28 - 2 - tree->verticalScrollBar()->width());
        dialog.close();
    }

private:
    // Records and closes the information boxes that the dialog shows.
    void watchMessages()
    {
        // The texts are kept in m_messages for the test to compare, and init() empties that list.
        // Accepting the box ends its event loop, so the dialog's interrupted OK handling can go
        // on.
        whenModal<QMessageBox>([this](QMessageBox* box) {
            m_messages << box->text();
            box->accept();
        });
    }

    // Lives as long as the test object and deletes the folder with all its content at the end.
    QTemporaryDir m_root;
    QStringList m_messages;
};

GLIMORA_TEST_MAIN(TestSelectDirDialog)
#include "tst_selectdirdialog.moc"
