#pragma once

#include "lists/jsonmodel.h"
#include "shell/jsontablewidgets.h"

#include <QChar>
#include <QWidget>

#include <memory>

class AlphabetWidget;
class CardsJSONModel;
class LabelJSONModel;
class QMenu;
class QToolBar;

namespace Ui {
class CardListWidget;
}

// The table of person cards: only the name column, sorted by name; once at start it looks up
// the card named like the user's login and selects it.
class CardListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    // An empty find text means the logged-in user's login.
    CardListJSONTable(JSONModel* model, const QString& findText, QWidget* parent = nullptr);

    // Asks the service for the page of the card (or, for a letter marker, the first card of
    // that letter) and selects it when the page has loaded.
    void findCard(const QString& text);
    void afterResize() override;

private:
    bool m_findOnFirstResize = true;
    QString m_findText;
};

// The person cards of the database and tracker pages: search field, paged card table, the
// alphabet strip at the right and, with tools, a tool bar to add, edit, delete, label and
// filter cards and a context menu that pastes cut sessions into a card.
class CardListWidget : public QWidget
{
    Q_OBJECT

public:
    CardListWidget(bool tools, QWidget* parent = nullptr);
    ~CardListWidget() override;

    // Open to the owner: it loads both models, follows the table's current row, makes the
    // table a drop target and connects the card model's dropped signal.
    LabelJSONModel* const labelModel;
    CardsJSONModel* const cardsModel;
    CardListJSONTable* cardsTable = nullptr;

    JSONTableWidget* tableWidget() const { return m_tableWidget; }
    AlphabetWidget* alphabetWidget() const { return m_alphabet; }
    QToolBar* toolBar() const { return m_toolBar; }
    QMenu* filterMenu() const { return m_filterMenu; }
    QMenu* labelMenu() const { return m_labelMenu; }
    QMenu* contextMenu() const { return m_contextMenu; }
    QAction* action(const char* objectName) const;
    // Enables the context menu's entries for the clipboard and the current row.
    void prepareContextMenu();

signals:
    void onUpdateCardList();

private slots:
    void updateCardsNav();
    void endCardsLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void endCardLabelLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void letterClicked(QChar letter);
    void labelsCardFilterMenuAboutToShow();
    void labelsMenuAboutToShow();
    void actionEditCardLabelsTriggered();
    void on_QFilterEdit_textChanged(const QString& text);
    void on_actionAddCard_triggered();
    void on_actionEditCard_triggered();
    void on_actionDeleteCard_triggered();
    void showContextMenu(const QPoint& pos);
    void on_actionPaste_triggered();

private:
    JSONTableWidget* m_tableWidget = nullptr;
    QMenu* m_filterMenu;
    QMenu* m_labelMenu;
    std::unique_ptr<Ui::CardListWidget> ui;
    AlphabetWidget* m_alphabet = nullptr;
    QMenu* m_contextMenu;
    QToolBar* m_toolBar = nullptr;
};
