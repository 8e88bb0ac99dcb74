/*
 * Checks that a key opens style editors once StyleDebug is attached, and that an editor's Apply
 * button replaces the application's style sheet. Editors are counted among the visible top-level
 * widgets, so each key row closes what it opened before the next one counts. The key is attached
 * once, within the first row, and the later rows rely on that.
 */
#include "tools/editstyleform.h"
#include "tools/styledebug.h"

#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Hidden editors do not count, so one that was closed but not yet deleted is left out.
QList<EditStyleForm*> openEditors()
{
    QList<EditStyleForm*> editors;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (auto* editor = qobject_cast<EditStyleForm*>(widget); editor && editor->isVisible())
            editors << editor;
    }
    return editors;
}

void closeEditors()
{
    // Works on a copy of the list, as closing changes what openEditors() would return.
    const auto editors = openEditors();
    for (EditStyleForm* editor : editors)
        editor->close();
    QTRY_VERIFY(openEditors().isEmpty());
}

} // namespace

class TestStyleDebug : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform's note when a top-level window is shown.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    }

    void keyOpensEditors_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("editors");

        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << 1 << 1;
        // The attached sequence is plain F5, yet the rows with Shift and Control expect an editor
        // too: modifiers make no difference.
        QTest::newRow("shift F5") << int(Qt::Key_F5) << int(Qt::ShiftModifier) << 1 << 1;
        QTest::newRow("control F5") << int(Qt::Key_F5) << int(Qt::ControlModifier) << 1 << 1;
        QTest::newRow("twice") << int(Qt::Key_F5) << int(Qt::NoModifier) << 2 << 2;
        QTest::newRow("other key") << int(Qt::Key_F6) << int(Qt::NoModifier) << 1 << 0;
    }

    void keyOpensEditors()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(int, editors);
        QLineEdit target;
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target, TestSupport::PatienceMs));

        // Not watched yet (no debug mode): the key does nothing.
        static bool attached = false;
        // The function runs anew for each row, so the flag is static: the check without the key
        // attached and the attaching itself take place in the first row alone.
        if (!attached) {
            QTest::keyClick(&target, Qt::Key_F5);
            QVERIFY(openEditors().isEmpty());
            StyleDebug::attach(QKeySequence(QStringLiteral("F5")));
            attached = true;
        }
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(&target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(openEditors().size(), editors);
        QVERIFY(target.text().isEmpty());
        closeEditors();
    }

    void applyingPutsTheStyleInForce()
    {
        qApp->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 255); }"));
        QLabel label(QStringLiteral("text"));
        // A widget that was never shown takes its colours from the style sheet when it is
        // polished, so this is forced before the palette is read.
        label.ensurePolished();
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));

        EditStyleForm form;
        auto* edit = form.findChild<QPlainTextEdit*>(QStringLiteral("StyleEdit"));
        QCOMPARE(edit->toPlainText(), qApp->styleSheet());
        auto* apply = form.findChild<QPushButton*>(QStringLiteral("ApplyButton"));

        edit->setPlainText(QStringLiteral("QLabel { color: rgb(255, 0, 0); }"));
        apply->click();
        QCOMPARE(qApp->styleSheet(), edit->toPlainText());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(apply->isEnabled());

        // An empty sheet is a valid one: it has to take the red away and give the label the
        // application's own colour again.
        edit->clear();
        apply->click();
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(label.palette().color(QPalette::WindowText),
            QApplication::palette(&label).color(QPalette::WindowText));
    }
};

GLIMORA_TEST_MAIN(TestStyleDebug)
#include "tst_styledebug.moc"
