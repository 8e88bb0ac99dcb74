#pragma once

#include <QObject>

// The chakra catalogue: seven records in the current language (completed by the result model).
class ChakraInformation : public QObject
{
    Q_OBJECT

public:
    static ChakraInformation* instance();
    static void free();

    // Rebuilds the records in the current language.
    void loadItems();

private:
    ChakraInformation();
    ~ChakraInformation() override;
};
