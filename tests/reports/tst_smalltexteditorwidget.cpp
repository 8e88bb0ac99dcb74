/*
 * Drives the small text editor as a user would, by placing the cursor, triggering actions and
 * typing, and then looks at the formats, button states and HTML that result. The inner text edit
 * and the actions are found by object name, so renaming one in the widget breaks the tests. Each
 * test function and data row gets a new editor, so no text or format carries over. The last test
 * draws the document to see which pictures it loads.
 */
#include "reports/smalltexteditorwidget.h"

#include "testsupport.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

class TestSmallTextEditorWidget : public QObject
{
    Q_OBJECT

private:
    QTextEdit* edit() { return m_editor->findChild<QTextEdit*>(QStringLiteral("textEdit")); }
    QAction* action(const char* name) { return m_editor->findChild<QAction*>(QLatin1String(name)); }
    // The cursor into the first block that holds the text, after its first letter.
    void moveInto(const QString& text)
    {
        // A cursor's format is that of the letter before it, so at the start of the word it would
        // still be the preceding text's. One position further it is the word's own. Setting the
        // position also drops the selection that find made.
        QTextCursor cursor = edit()->document()->find(text);
        QVERIFY(!cursor.isNull());
        cursor.setPosition(cursor.selectionStart() + 1);
        edit()->setTextCursor(cursor);
    }
    // The colour line is in the style sheet of the button, not in the action, so the button that
    // shows the action is needed.
    QToolButton* buttonOf(const char* name)
    {
        const QList<QToolButton*> buttons = m_editor->findChildren<QToolButton*>();
        for (QToolButton* button : buttons) {
            if (button->defaultAction() == action(name))
                return button;
        }
        return nullptr;
    }

    SmallTextEditorWidget* m_editor = nullptr;

private slots:
    void init() { m_editor = new SmallTextEditorWidget; }
    void cleanup()
    {
        delete m_editor;
        m_editor = nullptr;
    }

    void boldWordAndWhatFollows()
    {
        m_editor->setText(QStringLiteral("<p>alpha beta gamma</p>"));
        moveInto(QStringLiteral("beta"));
        // Nothing is selected, so the command has to take in the whole word around the cursor.
        action("actionBold")->trigger();
        QVERIFY(action("actionBold")->isChecked());
        // A second cursor reads the formats, so the editor's own cursor stays at position 7 for
        // the typing below.
        QTextCursor probe(edit()->document());
        const auto weightAt = [&](int position) {
            probe.setPosition(position);
            return probe.charFormat().fontWeight();
        };
        // "beta" spans 6..10; the format of a position is that of the letter before it.
        QCOMPARE(weightAt(7), int(QFont::Bold));
        QCOMPARE(weightAt(10), int(QFont::Bold));
        // Position 5 follows the last letter of "alpha" and 12 the first letter of "gamma"; both
        // words must stay normal.
        QCOMPARE(weightAt(5), int(QFont::Normal));
        QCOMPARE(weightAt(12), int(QFont::Normal));
        QTest::keyClicks(edit(), QStringLiteral("X"));
        // The X went in at position 7, so position 8 is right after it.
        QCOMPARE(weightAt(8), int(QFont::Bold));
        QVERIFY(edit()->toPlainText().contains(QLatin1String("bXeta")));
    }

    void tracksTheCursor_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("checkedAlign");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("colorLine");
        QTest::newRow("left, plain") << "plain"
                                     << "actionAlign_left" << false << false << "";
        QTest::newRow("centre, red") << "red"
                                     << "actionAlign_center" << false << false << "#ff0000";
        // The bold button's limit lies above 57 and not above 63: this row must check it, the next
        // one must not.
        QTest::newRow("right, weight 63") << "heavy"
                                          << "actionAlign_right" << true << false << "";
        QTest::newRow("weight 57") << "medium"
                                   << "actionAlign_left" << false << false << "";
        QTest::newRow("oblique") << "slanted"
                                 << "actionAlign_left" << false << true << "";
        // Justified text leaves the alignment buttons as they were (here: right).
        QTest::newRow("justified") << "block"
                                   << "actionAlign_right" << false << false << "";
    }

    void tracksTheCursor()
    {
        QFETCH(QString, word);
        QFETCH(QString, checkedAlign);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, colorLine);
        m_editor->setText(
            QStringLiteral("<p>plain words</p>"
                           "<p align=\"center\"><span style=\"color:#ff0000\">red words</span></p>"
                           "<p align=\"right\">heavy words</p>"
                           "<p>medium words</p>"
                           "<p><span style=\"font-style:oblique\">slanted words</span></p>"
                           "<p align=\"justify\">block words</p>"));
        // Weights between normal and bold, which the HTML reader cannot give exactly.
        for (const auto& [text, weight] : {std::pair<const char*, int> {"heavy", 63},
                 std::pair<const char*, int> {"medium", 57}}) {
            // The word is still selected after find, so the weight goes to that word alone and its
            // other formats stay. This is done before the cursor moves, as the move is what the
            // buttons follow.
            QTextCursor cursor = edit()->document()->find(QLatin1String(text));
            QTextCharFormat format;
            format.setFontWeight(weight);
            cursor.mergeCharFormat(format);
        }
        // From "heavy" the buttons stand on right, which gives the move into justified text a
        // known state to leave alone.
        if (word == QLatin1String("block"))
            moveInto(QStringLiteral("heavy"));
        moveInto(word);
        for (const char* name : {"actionAlign_left", "actionAlign_center", "actionAlign_right"})
            QCOMPARE(action(name)->isChecked(), checkedAlign == QLatin1String(name));
        QCOMPARE(action("actionBold")->isChecked(), bold);
        QCOMPARE(action("actionItalic")->isChecked(), italic);
        // Text without a colour of its own must give an empty style sheet, not a line in a default
        // colour.
        const QString sheet = buttonOf("actionFont_color")->styleSheet();
        if (colorLine.isEmpty())
            QVERIFY2(sheet.isEmpty(), qPrintable(sheet));
        else
            QCOMPARE(sheet,
                QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid %1;")
                    .arg(colorLine));
    }

    void alignmentCommands()
    {
        m_editor->setText(QStringLiteral("<p>one</p><p>two</p>"));
        moveInto(QStringLiteral("two"));
        action("actionAlign_center")->trigger();
        QCOMPARE(edit()->alignment(), Qt::AlignCenter);
        // The command reaches just the paragraph with the cursor. A block with no alignment set
        // reports AlignLeft.
        QCOMPARE(edit()->document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
        action("actionAlign_right")->trigger();
        QCOMPARE(edit()->alignment(), Qt::AlignRight);
        QVERIFY(!action("actionAlign_center")->isChecked());
    }

    void bodyMarkup()
    {
        QVERIFY(m_editor->text().startsWith(QLatin1String("<p ")));
        QVERIFY(m_editor->text().endsWith(QLatin1String("</p>")));
        // The input has no paragraph and has spaces at both ends. The result must be a bare
        // paragraph, without the html and body elements that QTextDocument writes around it.
        m_editor->setText(QStringLiteral("  <b>bold</b> and more  "));
        const QString text = m_editor->text();
        QVERIFY(text.startsWith(QLatin1String("<p ")));
        // Bold is 75 on the weight scale used here, and the HTML writer puts it as 75 x 8 = 600.
        QVERIFY(text.contains(QLatin1String("font-weight:600;\">bold</span> and more")));
        QVERIFY(!text.contains(QLatin1String("<body")));
        QVERIFY(!text.contains(QLatin1String("<html")));
        QVERIFY(!text.contains(QLatin1String("</body>")));
        QCOMPARE(text, text.trimmed());
        // What text gives, given back, gives the same.
        m_editor->setText(text);
        QCOMPARE(m_editor->text(), text);
        m_editor->clear();
        QVERIFY(!m_editor->text().contains(QLatin1String("bold")));
    }

    // A comment shows pictures of the program, never files of the disk.
    void noOutsideResources()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("secret.png"));
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        // The bare name secret.png now points at the existing file, so both it and the file URL
        // could be read if the editor allowed it.
        QDir::setCurrent(dir.path());
        const QString program = QStringLiteral("qrc:/images/icons/eye.svg");
        m_editor->setText(
            QStringLiteral("<p><img src=\"%1\"><img src=\"secret.png\"><img src=\"%2\"></p>")
                .arg(QUrl::fromLocalFile(path).toString(), program));
        QImage page(300, 100, QImage::Format_RGB32);
        // The pixels of a new QImage are undefined, so without the fill some could be red by
        // chance.
        page.fill(Qt::white);
        QPainter painter(&page);
        // Drawing makes the document lay itself out and ask for its pictures.
        edit()->document()->drawContents(&painter);
        painter.end();
        // One full copy of the 40 x 40 picture would add 1600 red pixels.
        int red = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                red += page.pixel(x, y) == qRgb(255, 0, 0);
        }
        QCOMPARE(red, 0);
        // The program's own picture must be found, which shows that the editor does not simply
        // refuse all pictures.
        QVERIFY(
            !edit()->document()->resource(QTextDocument::ImageResource, QUrl(program)).isNull());
    }
};

GLIMORA_TEST_MAIN(TestSmallTextEditorWidget)
#include "tst_smalltexteditorwidget.moc"
