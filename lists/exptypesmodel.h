#pragma once

#include <QStandardItemModel>

// The process-wide model of session types. loadItems, called after each login and language
// switch, empties it: it lists no session type.
class ExpTypesModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static ExpTypesModel* instance();
    static void free();

    // Rebuilds the rows in the current language.
    void loadItems();

private:
    ExpTypesModel();
    ~ExpTypesModel() override;
};
