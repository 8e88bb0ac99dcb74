/*
 * Exercises a CardListWidget against a fake card service held in the same process. Before each
 * test the service is refilled with two labels and five cards, and its request log is emptied. A
 * test then builds its own widget, waits for the first load with showLoaded, acts through actions,
 * menus or signals, and calls settle before it looks at the card model again. Results are checked
 * on two sides: what the widget shows and which requests the service recorded. Account rights,
 * login and clipboard are shared by the whole process, so they are reset before each test as well.
 */
#include "lists/cardsjsonmodel.h"
#include "lists/labeljsonmodel.h"
#include "modalwatcher.h"
#include "shell/alphabetwidget.h"
#include "shell/cardlistwidget.h"
#include "shelltestsupport.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>

using namespace ListsTestSupport;
using namespace ShellTestSupport;

namespace {
QStringList texts(const QMenu* menu)
{
    // Keeps the menu's order and drops separators, so expected lists name only the entries that
    // have text.
    QStringList result;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            result << action->text();
    }
    return result;
}

QAction* entry(const QMenu* menu, const QString& text)
{
    // Returns the first exact match, or null. Callers trigger the result without a check, so the
    // text must be that of an entry in the menu.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList checkedTexts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        if (action->isChecked())
            result << action->text();
    }
    return result;
}

QString currentName(const CardListWidget& list)
{
    // A negative id means that no row is current; this gives a null string instead of a lookup in
    // the model.
    const int id = list.cardsTable->currentId();
    return id < 0 ? QString() : list.cardsModel->getItem(id)->property("name").toString();
}
} // namespace

class TestCardListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tolerateWindowNoise();
        QVERIFY(start(m_service));
    }

    void init()
    {
        useAccount(true);
        // With an empty login the widget looks up no card at start, so the counts of
        // cards_findCard in the letter tests contain only their own clicks.
        UserData::instance()->setLogin(QString());
        QApplication::clipboard()->clear();
        FakeLists& lists = m_service.lists();
        lists.clear();
        m_red = lists.addLabel(false, QStringLiteral("Red"), 0xff0000);
        m_blue = lists.addLabel(false, QStringLiteral("Blue"), 0x0000ff);
        // The names are added in alphabetical order, so an index in m_ids is also the row in the
        // unfiltered list: m_ids.at(2) is Clark, in row 2.
        for (const char* name : {"Adams", "Baker", "Clark", "Dunn", "Evans"})
            m_ids << lists.addCard(QLatin1String(name));
        m_service.clearRequests();
    }

    // init appends to this list. Without the clearing, m_ids.at(2) would keep naming a card of the
    // first test, which the service no longer has.
    void cleanup() { m_ids.clear(); }

    void cleanupTestCase() { stop(); }

    void actionsFollowRightsAndRows_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QStringList>("enabled");
        // Without rights even the filter action is disabled, although there are rows.
        QTest::newRow("no rights") << false << true << QStringList();
        QTest::newRow("empty list")
            << true << false << QStringList {"actionAddCard", "actionFilter"};
        QTest::newRow("rights and rows")
            << true << true
            << QStringList {"actionAddCard", "actionEditCard", "actionDeleteCard",
                   "actionCardLabel", "actionFilter"};
    }

    void actionsFollowRightsAndRows()
    {
        QFETCH(bool, canEdit);
        QFETCH(bool, rows);
        QFETCH(QStringList, enabled);
        // Rights and rows are arranged before the widget exists, so its first load already meets
        // them.
        useAccount(canEdit);
        if (!rows)
            m_service.lists().clear();
        CardListWidget list(true);
        QVERIFY(showLoaded(list, *list.cardsModel));
        QStringList actual;
        // The lists are compared by position, so the data rows must name their actions in the
        // order used here.
        for (const char* name : {"actionAddCard", "actionEditCard", "actionDeleteCard",
                 "actionCardLabel", "actionFilter"}) {
            if (list.action(name)->isEnabled())
                actual << QLatin1String(name);
        }
        QCOMPARE(actual, enabled);
        QVERIFY(list.toolBar()->isVisible());
        QCOMPARE(list.contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void withoutToolsSearchAndLettersStillWork()
    {
        CardListWidget list(false);
        QVERIFY(showLoaded(list, *list.cardsModel));
        QVERIFY(list.toolBar()->isHidden());
        QVERIFY(list.contextMenuPolicy() != Qt::CustomContextMenu);
        // Adams to Evans start with five different letters, which gives one letter per card.
        QCOMPARE(list.alphabetWidget()->letters().size(), 5);

        list.findChild<QLineEdit*>(QStringLiteral("QFilterEdit"))->setText(QStringLiteral("Ba"));
        QVERIFY(settle(*list.cardsModel));
        // The search is done by the service: the text must arrive as qfilter in the latest
        // request, and "Ba" leaves Baker alone.
        QCOMPARE(sent(m_service, "cards_getCards").last().value("qfilter").toString(),
            QStringLiteral("Ba"));
        QCOMPARE(list.cardsModel->rowCount(), 1);
    }

    void selectsTheLoginsCardAtStart()
    {
        UserData::instance()->setLogin(QStringLiteral("Dunn"));
        CardListWidget list(true);
        QVERIFY(showLoaded(list, *list.cardsModel));
        // The selection needs the answer to a separate cards_findCard request, which may come
        // after the list has loaded, so it is waited for.
        QTRY_COMPARE(currentName(list), QStringLiteral("Dunn"));
        QCOMPARE(sent(m_service, "cards_findCard").size(), 1);
    }

    void letterJumpClearsSearchAndLabelFilter()
    {
        CardListWidget list(true);
        QVERIFY(showLoaded(list, *list.cardsModel));
        auto* search = list.findChild<QLineEdit*>(QStringLiteral("QFilterEdit"));
        // Search text and label filter are both set and loaded first, so that the jump has
        // something to clear.
        search->setText(QStringLiteral("a"));
        list.cardsModel->appendLabelFilter(m_red, true);
        QVERIFY(settle(*list.cardsModel));

        emit list.alphabetWidget()->letterClicked(QChar('d'));
        QVERIFY(settle(*list.cardsModel));
        QCOMPARE(sent(m_service, "cards_findCard").size(), 1);
        QVERIFY(search->text().isEmpty());
        QVERIFY(list.cardsModel->getFilter().isEmpty());
        // A list holding only -1 is the state without a label filter; it is not an empty list.
        QCOMPARE(list.cardsModel->getLabelFilter(), QVector<int> {-1});
    }

    void lettersOfThePageShownSelectTheirCards()
    {
        CardListWidget list(true);
        QVERIFY(showLoaded(list, *list.cardsModel));
        // With no login set, the first row becomes current after loading.
        QCOMPARE(currentName(list), QStringLiteral("Adams"));
        // Each card is on the page shown; the same letter again comes back to its card.
        for (const char* name : {"Dunn", "Baker", "Dunn"}) {
            emit list.alphabetWidget()->letterClicked(QLatin1Char(name[0]));
            QVERIFY(settle(*list.cardsModel));
            QCOMPARE(currentName(list), QLatin1String(name));
        }
        // Three clicks give three lookups: neither a card already on the page nor a repeated
        // letter saves the request.
        QCOMPARE(sent(m_service, "cards_findCard").size(), 3);
    }

    void deleteAsksWithTheNameAsText()
    {
        // The name contains markup, which the question must show as literal characters and not as
        // italics.
        const int id = m_service.lists().addCard(QStringLiteral("<i>Eve</i>"));
        CardListWidget list(true);
        QVERIFY(showLoaded(list, *list.cardsModel));
        list.cardsTable->selectRow(list.cardsModel->getRowById(id));
        QStringList questions;
        // No comes first because the card has to survive it for the second question; after Yes it
        // would be gone.
        for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            // The answer is registered before the trigger, so that it is already waiting when the
            // box opens.
            whenModal<QMessageBox>([&questions, answer](QMessageBox* box) {
                questions << box->text();
                box->button(answer)->click();
            });
            list.action("actionDeleteCard")->trigger();
            QVERIFY(settle(*list.cardsModel));
        }
        QCOMPARE(questions.first(), QStringLiteral("Delete user <b>&lt;i&gt;Eve&lt;/i&gt;</b> ?"));
        const QList<QJsonObject> deletes = sent(m_service, "cards_deleteCard");
        // Two questions but one request: answering No sends nothing.
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.first().value("id").toInt(), id);
    }

    void pastesCutSessionsIntoTheCurrentCard()
    {
        CardListWidget list(true);
        QVERIFY(showLoaded(list, *list.cardsModel));
        QSignalSpy dropped(list.cardsModel, &JSONModel::dropped);
        // The paste action is checked after this call each time, since the call brings it in line
        // with the clipboard.
        list.prepareContextMenu();
        QVERIFY(!list.action("actionPaste")->isEnabled());

        auto* data = new QMimeData();
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The format is the bare session ids one after another, four bytes each and with no count
        // in front, so two ids make eight bytes.
        stream << qint32(5001) << qint32(5002);
        data->setData(QStringLiteral("application/jsondata.list"), bytes);
        // The clipboard takes ownership of the data, so the test must not delete it.
        QApplication::clipboard()->setMimeData(data);
        list.cardsTable->selectRow(2);
        list.prepareContextMenu();
        QVERIFY(list.action("actionPaste")->isEnabled());
        list.action("actionPaste")->trigger();
        // Each pasted session gives its own signal, carrying the session id and then the id of the
        // current card.
        QCOMPARE(dropped.size(), 2);
        QCOMPARE(dropped.at(0), (QList<QVariant> {5001, m_ids.at(2)}));
        QCOMPARE(dropped.at(1), (QList<QVariant> {5002, m_ids.at(2)}));
        list.prepareContextMenu();
        // Pasting uses up the cut sessions, so they cannot be pasted a second time.
        QVERIFY(!list.action("actionPaste")->isEnabled());
    }

    void labelMenusFilterAndSetLabels()
    {
        // The cards from init have no labels. This test needs one red, one unlabelled and one blue
        // card, and clearing removes the labels too, so they are added again.
        m_service.lists().clear();
        m_red = m_service.lists().addLabel(false, QStringLiteral("Red"), 0xff0000);
        m_blue = m_service.lists().addLabel(false, QStringLiteral("Blue"), 0x0000ff);
        const int adams = m_service.lists().addCard(QStringLiteral("Adams"), 0, QDate(), m_red);
        const int baker = m_service.lists().addCard(QStringLiteral("Baker"));
        m_service.lists().addCard(QStringLiteral("Clark"), 0, QDate(), m_blue);
        CardListWidget list(true);
        // The label model is loaded separately, as showLoaded is given only the card model and the
        // menus list the labels.
        list.labelModel->refreshData();
        QVERIFY(settle(*list.labelModel));
        QVERIFY(showLoaded(list, *list.cardsModel));
        QCOMPARE(texts(list.filterMenu()), (QStringList {"All", "No label", "Red", "Blue"}));
        QCOMPARE(texts(list.labelMenu()),
            (QStringList {"Red", "Blue", "Empty label", "Edit labels..."}));

        // From no filter, one label filters by that label alone.
        emit list.filterMenu()->aboutToShow();
        // Without a filter all four entries are checked: All, No label, Red and Blue.
        QCOMPARE(checkedTexts(list.filterMenu()).size(), 4);
        entry(list.filterMenu(), "Red")->trigger();
        QVERIFY(settle(*list.cardsModel));
        QCOMPARE(list.cardsModel->getLabelFilter(), QVector<int> {m_red});
        QCOMPARE(sent(m_service, "cards_getCards").last().value("qlabelfilter").toString(),
            QString::number(m_red));
        QCOMPARE(list.cardsModel->rowCount(), 1);
        // "No label" adds the unlabelled cards; unchecking both returns to all.
        emit list.filterMenu()->aboutToShow();
        entry(list.filterMenu(), "No label")->trigger();
        QVERIFY(settle(*list.cardsModel));
        // In the filter 0 stands for cards without a label, so {0, m_red} matches Baker and Adams,
        // two rows.
        QCOMPARE(list.cardsModel->getLabelFilter(), (QVector<int> {0, m_red}));
        QCOMPARE(list.cardsModel->rowCount(), 2);
        emit list.filterMenu()->aboutToShow();
        entry(list.filterMenu(), "No label")->trigger();
        emit list.filterMenu()->aboutToShow();
        entry(list.filterMenu(), "Red")->trigger();
        QVERIFY(settle(*list.cardsModel));
        // Unchecking the last label does not leave an empty filter; it falls back to -1, and all
        // three cards return.
        QCOMPARE(list.cardsModel->getLabelFilter(), QVector<int> {-1});
        QCOMPARE(list.cardsModel->rowCount(), 3);

        // The label menu shows the labels of the selection and sets one for all of it.
        list.cardsTable->selectionModel()->clearSelection();
        list.cardsTable->selectRow(list.cardsModel->getRowById(adams));
        // The Select flag adds Baker to the selection, where a second selectRow could replace
        // Adams.
        list.cardsTable->selectionModel()->select(
            list.cardsModel->index(list.cardsModel->getRowById(baker), 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        emit list.labelMenu()->aboutToShow();
        // Adams is red and Baker has no label, so both entries are checked for the mixed
        // selection.
        QCOMPARE(checkedTexts(list.labelMenu()), (QStringList {"Red", "Empty label"}));
        entry(list.labelMenu(), "Blue")->trigger();
        QVERIFY(settle(*list.cardsModel));
        // Read from the service, so the label was stored for both cards and not just shown.
        QCOMPARE(m_service.lists().card(adams)->label, m_blue);
        QCOMPARE(m_service.lists().card(baker)->label, m_blue);
    }

private:
    FakeService m_service;
    // Ids of the cards that init adds, in the order they were added.
    QList<int> m_ids;
    int m_red = 0;
    int m_blue = 0;
};

GLIMORA_TEST_MAIN(TestCardListWidget)
#include "tst_cardlistwidget.moc"
