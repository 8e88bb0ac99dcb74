/*
 * Tests the dialog that retouches the finger pictures of an offline session, both directly and
 * through the editor object made by its factory. Data runs from a session file into a DataFile, on
 * to the dialog's grid of finger panels, and from a clicked panel into a modal picture editor;
 * saving takes it back to the file, which the tests read again. Each test works on its own fresh
 * copy of a full scan. Callbacks for modal windows are registered before the signal or exec() that
 * opens them, and nest where one window opens another.
 */
#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "modalwatcher.h"
#include "shell/editimagewindow.h"
#include "shell/editofflineexpdialog.h"
#include "shell/imageareawidget.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"

#include "testsupport.h"

#include <QMessageBox>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
// Stands in front of each record, the first included, so a plain split yields an empty first
// element. A record begins with its finger number, which ends at "!expdatasplitter_int!".
const char* const Splitter = "!expdatasplitter!";

QToolButton* saveButton(QWidget* dialog)
{
    return dialog->findChild<QToolButton*>(QStringLiteral("SaveButton"));
}

// Paints a dot in the middle of the editor's picture and saves.
void paintAndSave(EditImageWindow* editor)
{
    ImageAreaWidget* area = editor->imageArea;
    // Taken from the widget's current size, so the dot falls inside the area whatever zoom the
    // editor chose. The click on the save button then ends the modal editor, and the code that
    // opened it goes on.
    const QPoint middle(area->width() / 2, area->height() / 2);
    QTest::mousePress(area, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(area, Qt::LeftButton, {}, middle);
    editor->findChild<QToolButton*>(QStringLiteral("SaveAndCloseButton"))->click();
}

// Recognises the edit button by its tool tip, so the text must match exactly. isHidden() tells
// whether the button itself was hidden, whereas isVisible() would also depend on its parents being
// shown.
bool editable(const FingerPanel* panel)
{
    const QList<QToolButton*> buttons = panel->findChildren<QToolButton*>();
    for (const QToolButton* button : buttons) {
        if (button->toolTip() == QLatin1String("Edit image") && !button->isHidden())
            return true;
    }
    return false;
}

// How many pixels of two pictures of one size hold another index.
int changedPixels(const QImage& before, const QImage& after)
{
    // Both pictures must be indexed, as pixelIndex() reads palette indexes. The bounds come from
    // the second picture, so callers check that the sizes are equal first.
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x)
            changed += before.pixelIndex(x, y) != after.pixelIndex(x, y) ? 1 : 0;
    }
    return changed;
}
} // namespace

class TestEditOfflineExpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(getSettingsFileName());
        // A small brush keeps the dot to a minor part of the picture; editedPictureIsSaved expects
        // less than half of the pixels to change.
        AppConfig::instance()->setValue(QStringLiteral("editimage/brushsize"), 3);
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        QVERIFY(m_folder.isValid());
    }

    // Runs before each test and each data row, so no edit saved by one reaches the next. The old
    // copy has to go first because QFile::copy() does not overwrite.
    void init()
    {
        m_path = m_folder.filePath(QStringLiteral("offline.gmd"));
        QFile::remove(m_path);
        QVERIFY(QFile::copy(
            TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")), m_path));
        // The copy takes over the permissions of its source, so a read-only test file would
        // otherwise give a session that cannot be saved.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The session type decides whether the dialog accepts the file and how many panels it lays
    // out: an environment session is refused, a full scan gets ten panels, and a one-finger series
    // gets one per picture.
    void gridFollowsTheSessionType()
    {
        DataFile environment;
        QVERIFY(
            environment.load(TestSupport::dataPath(QStringLiteral("document/environment.gmd"))));
        EditOfflineExpDialog refused;
        QVERIFY(!refused.load(environment));

        DataFile full;
        QVERIFY(full.load(m_path));
        EditOfflineExpDialog fullScan;
        QVERIFY(fullScan.load(full));
        QCOMPARE(fullScan.fingersGrid()->count(), 10);
        QVERIFY(!saveButton(&fullScan)->isEnabled());

        // A one-finger series of five pictures: five panels in one scrolling row.
        QStringList records = full.offlineDataString().split(QLatin1String(Splitter));
        // Six elements are the empty one before the first splitter plus five records. Joined
        // again, they give a text that still starts with the splitter.
        records = records.mid(0, 6);
        DataFile oneFinger;
        QVERIFY(oneFinger.load(m_path));
        oneFinger.setExpType(ExperimentTypes::ONEFINGER_SCAN);
        oneFinger.setOfflineDataString(records.join(QLatin1String(Splitter)));
        EditOfflineExpDialog series;
        QVERIFY(series.load(oneFinger));
        QCOMPARE(series.fingersGrid()->count(), 5);
        QVERIFY(series.fingersGrid()->getScroll());
    }

    void editedPictureIsSaved()
    {
        DataFile file;
        QVERIFY(file.load(m_path));
        const QString original = file.offlineDataString();
        EditOfflineExpDialog dialog;
        QVERIFY(dialog.load(file));
        FingerPanel* panel = dialog.fingersGrid()->getPanel(0);
        // QImage shares its data and copies on write, so this keeps the old pixels after the panel
        // has received the edited picture.
        const QImage before = panel->getOriginalImage();

        // Cancelled: nothing changes.
        whenModal<EditImageWindow>([](EditImageWindow* editor) { editor->reject(); });
        // Stands for a user's click on the panel. The picture editor runs modally inside this
        // emit, so the checks that follow see the finished result.
        emit panel->clicked(panel->finger());
        QVERIFY(!saveButton(&dialog)->isEnabled());
        // Goes beyond the disabled button: the text that would be saved is still the same,
        // character for character.
        QCOMPARE(dialog.fingersGrid()->saveToOfflineString(), original);

        const QImage shownBefore = panel->renderToPixmap(false).toImage();
        whenModal<EditImageWindow>(paintAndSave);
        emit panel->clicked(panel->finger());
        QVERIFY(saveButton(&dialog)->isEnabled());
        // The panel holds the picture as painted: the dot changed, the rest kept.
        const QImage after = panel->getOriginalImage();
        QCOMPARE(after.size(), before.size());
        const int changed = changedPixels(before, after);
        QVERIFY(changed > 0);
        // The upper bound catches a picture that was replaced or converted as a whole, which a
        // test for mere change would let pass.
        QVERIFY(changed < after.width() * after.height() / 2);
        // ... and shows it at once, without waiting for events.
        const QImage shownAfter = panel->renderToPixmap(false).toImage();
        QVERIFY(shownAfter != shownBefore);
        QVERIFY(dialog.save(file));

        DataFile reread;
        QVERIFY(reread.load(m_path));
        QVERIFY(reread.isOffline());
        QVERIFY(reread.offlineDataString() != original);
        EditOfflineExpDialog again;
        QVERIFY(again.load(reread));
        // The picture read from the file must equal the painted one pixel for pixel, so saving may
        // not lose or convert anything.
        QCOMPARE(again.fingersGrid()->getPanel(0)->getOriginalImage(), after);
        QCOMPARE(again.fingersGrid()->getPanel(0)->renderToPixmap(false).toImage(), shownAfter);
        // A neighbouring finger, to show that saving one edit leaves another picture alone.
        QCOMPARE(again.fingersGrid()->getPanel(1)->getOriginalImage(),
            dialog.fingersGrid()->getPanel(1)->getOriginalImage());
    }

    void closingAfterAnEdit_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << int(QMessageBox::Save) << true;
        QTest::newRow("discarded") << int(QMessageBox::Discard) << false;
        QTest::newRow("kept open, then discarded") << int(QMessageBox::Cancel) << false;
    }

    // Closing the upload panel's editor after a picture edit asks whether to save the edit:
    // Save keeps it as "Save changes" does, Discard leaves the session as it was, Cancel keeps
    // the editor open with the edit.
    void closingAfterAnEdit()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        DataFile file;
        QVERIFY(file.load(m_path));
        const QString original = file.offlineDataString();
        // The test owns the editor through the pointer; nullptr means that it has no parent.
        std::unique_ptr<OfflineSessionEditor> editor
            = EditOfflineExpDialog::editorFactory()(nullptr);
        QVERIFY(editor->load(file));
        // The callback only records what it sees, and the checks follow after exec(). A failing
        // QCOMPARE inside it would merely leave the callback, with the dialog still open and
        // exec() waiting.
        QString asked;
        bool stayedOpen = false;
        QImage edited;
        whenModal<EditOfflineExpDialog>([&](EditOfflineExpDialog* dialog) {
            FingerPanel* panel = dialog->fingersGrid()->getPanel(0);
            whenModal<EditImageWindow>(paintAndSave);
            emit panel->clicked(panel->finger());
            edited = panel->getOriginalImage();
            auto* close = dialog->findChild<QToolButton*>(QStringLiteral("CloseButton"));
            {
                // The inner scope ends this watch before the second one is set up, so each
                // question meets only the answer meant for it.
                const QuestionWatch question {QMessageBox::StandardButton(answer)};
                close->click();
                asked = question.text();
            }
            if (answer != QMessageBox::Cancel)
                return;
            // Reached only after Cancel: the dialog must still be open with its edit. The second
            // close, answered with Discard, is what lets exec() return.
            stayedOpen = dialog->isVisible() && dialog->isEdited();
            const QuestionWatch discard {QMessageBox::Discard};
            close->click();
        });
        QCOMPARE(editor->exec(), saved);
        QCOMPARE(asked,
            QStringLiteral("The finger pictures you edited are not saved yet.\nDo you want to "
                           "save your changes?"));
        QCOMPARE(stayedOpen, answer == QMessageBox::Cancel);
        DataFile reread;
        QVERIFY(reread.load(m_path));
        // The session text in the file may differ from the original only if the edit was saved, so
        // the Discard and Cancel rows must find it unchanged.
        QCOMPARE(reread.offlineDataString() != original, saved);
        if (saved) {
            EditOfflineExpDialog again;
            QVERIFY(again.load(reread));
            QCOMPARE(again.fingersGrid()->getPanel(0)->getOriginalImage(), edited);
        }
    }

    void keptWithFingersMissing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("fingers"); // as the session was taken
        QTest::newRow("full scan, three fingers")
            << int(ExperimentTypes::FULL_SCAN) << QList<int>({0, 1, 2});
        QTest::newRow("full scan, one finger")
            << int(ExperimentTypes::FULL_SCAN) << QList<int>({4});
        // Deliberately not in ascending order: if saving sorted the records, the result would be
        // 0, 3, 5 and the comparison at the end would fail.
        QTest::newRow("full scan, fingers apart")
            << int(ExperimentTypes::FULL_SCAN) << QList<int>({5, 0, 3});
        QTest::newRow("stress scan, right ring finger")
            << int(ExperimentTypes::STRESSTEST_SCAN) << QList<int>({3});
        QTest::newRow("stress scan, both")
            << int(ExperimentTypes::STRESSTEST_SCAN) << QList<int>({int(FingerType::FINGER_4L), 3});
    }

    // A session kept before all its fingers were taken opens in the upload panel's editor: each
    // finger on its own tile, the other tiles empty and not editable; an edit replaces that
    // finger's record and nothing else.
    void keptWithFingersMissing()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, fingers);
        DataFile full;
        QVERIFY(full.load(m_path));
        // Indexes the full scan's records by finger. A record that starts with
        // "3!expdatasplitter_int!" is filed under 3.
        QMap<int, QString> byFinger;
        for (const QString& record :
            full.offlineDataString().split(QLatin1String(Splitter), Qt::SkipEmptyParts))
            byFinger.insert(
                record.section(QStringLiteral("!expdatasplitter_int!"), 0, 0).toInt(), record);
        // Builds a session of just the chosen fingers in the given order. For 5, 0, 3 the text is
        // splitter, record 5, splitter, record 0, splitter, record 3. It must be saved before the
        // same path is loaded into the second DataFile.
        QString text;
        for (int finger : qAsConst(fingers))
            text += QLatin1String(Splitter) + byFinger.value(finger);
        full.setExpType(ExperimentTypes::Type(type));
        full.setOfflineDataString(text);
        QVERIFY(full.saveFile());

        DataFile kept;
        QVERIFY(kept.load(m_path));
        std::unique_ptr<OfflineSessionEditor> editor
            = EditOfflineExpDialog::editorFactory()(nullptr);
        QVERIFY(editor->load(kept));
        QStringList wrong;
        int edited = -1;
        // Shared with the callback registered further down, which may still be held when the code
        // that registered it has ended.
        auto strayEditor = std::make_shared<bool>(false);
        whenModal<EditOfflineExpDialog>([&](EditOfflineExpDialog* dialog) {
            QVector<FingerPanel*> missing;
            FingerPanel* taken = nullptr;
            for (FingerPanel* panel : dialog->fingersGrid()->getPanels()) {
                const bool present = fingers.contains(int(panel->finger()));
                // Notes a tile as wrong if it is empty although its finger was taken, is filled
                // although it was not, or offers editing against that rule. A taken finger with a
                // picture and a visible edit button passes both halves.
                if (panel->isEmptyImage() == present || editable(panel) != present)
                    wrong.append(FingerType::name(panel->finger()));
                if (!present)
                    missing.append(panel);
                else if (!taken)
                    taken = panel;
            }
            if (!taken)
                return;
            whenModal<EditImageWindow>(paintAndSave);
            emit taken->clicked(taken->finger());
            // The first taken tile in the grid's order, which need not be the first finger of the
            // session, so the number is kept for the comparison of records.
            edited = int(taken->finger());
            // An empty tile has nothing to retouch: no editor opens. The watch is over once
            // the clicks have been handled, so that it leaves the next editor alone.
            auto watching = std::make_shared<bool>(true);
            whenModal<EditImageWindow>(
                [watching, strayEditor](EditImageWindow* window) {
                    // Once the clicks are over, a picture editor that opens is neither counted nor
                    // closed by this callback.
                    if (!*watching)
                        return;
                    *strayEditor = true;
                    window->reject();
                },
                200);
            for (FingerPanel* panel : qAsConst(missing))
                emit panel->clicked(panel->finger());
            *watching = false;
            dialog->findChild<QToolButton*>(QStringLiteral("SaveButton"))->click();
        });
        QVERIFY(editor->exec());
        QCOMPARE(wrong, QStringList());
        QVERIFY(!*strayEditor);
        QVERIFY(edited >= 0);

        // The edit went to its finger's record; the session keeps its fingers in their order.
        DataFile reread;
        QVERIFY(reread.load(m_path));
        const QStringList records
            = reread.offlineDataString().split(QLatin1String(Splitter), Qt::SkipEmptyParts);
        // Checked first, because the loop below reads a record for each expected finger.
        QCOMPARE(records.size(), fingers.size());
        for (int i = 0; i < fingers.size(); ++i) {
            QCOMPARE(records.at(i).section(QStringLiteral("!expdatasplitter_int!"), 0, 0).toInt(),
                fingers.at(i));
            // Both sides are truth values: a record must differ from its original exactly when it
            // belongs to the edited finger. This catches a lost edit as well as a change to
            // another record.
            QCOMPARE(records.at(i) != byFinger.value(fingers.at(i)), fingers.at(i) == edited);
        }
    }

    void uploadPanelEditorRefusesOtherTypes()
    {
        const OfflineEditorFactory factory = EditOfflineExpDialog::editorFactory();
        std::unique_ptr<OfflineSessionEditor> editor = factory(nullptr);
        DataFile environment;
        QVERIFY(
            environment.load(TestSupport::dataPath(QStringLiteral("document/environment.gmd"))));
        // The refusal must not spoil the editor object, as the same one loads a full scan next.
        QVERIFY(!editor->load(environment));
        DataFile full;
        QVERIFY(full.load(m_path));
        QVERIFY(editor->load(full));
        // Rejecting the dialog without an edit makes exec() report false, so the caller knows
        // there is nothing new to take over.
        whenModal<EditOfflineExpDialog>([](EditOfflineExpDialog* dialog) { dialog->reject(); });
        QVERIFY(!editor->exec());
    }

private:
    // Removes the folder and the session copy when the test object is destroyed, so it has to live
    // as long as the tests use the path.
    QTemporaryDir m_folder;
    QString m_path;
};

GLIMORA_TEST_MAIN(TestEditOfflineExpDialog)
#include "tst_editofflineexpdialog.moc"
