#pragma once

#include "document/chakrainfo.h"

#include <QObject>
#include <QQmlListProperty>
#include <QVector>

// The chakra catalogue: seven records in the current language, and the HTML texts built from
// them. Every builder takes a flag, centers, that presents the seven centres as the centres
// of the autonomic nervous system instead of chakras.
class ChakraInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ChakraInfo> chakras READ chakras NOTIFY chakrasChanged)

public:
    static constexpr int Count = 7;

    static ChakraInformation* instance();
    static void free();

    // Refills the seven records in the current language. The record objects stay, so
    // pointers taken from chakras stay valid; value and align return to 0.
    Q_INVOKABLE void loadItems();

    QQmlListProperty<ChakraInfo> chakras();
    int chakraCount() const { return m_chakras.size(); }
    // The record of index 0..6, else null.
    ChakraInfo* chakra(int index) const;

    // The general description of the seven centres.
    Q_INVOKABLE QString getChakrasDescription(bool centers) const;
    // The full description of one chakra with a session's energy and alignment; empty for an
    // index outside 0..6.
    Q_INVOKABLE QString getChakraDescriptionStr(
        int index, double value, double align, bool centers) const;
    // The short table form for tool tips; empty for an index outside the records.
    Q_INVOKABLE QString getChakraSmallDescriptionTableStr(
        int index, double value, double align, bool centers) const;

    // The suffix of the chakra pictures for a device pixel ratio: "@2x", "@15x" or none.
    static QString pictureSuffix(qreal devicePixelRatio);

signals:
    void chakrasChanged();

private:
    ChakraInformation();
    ~ChakraInformation() override;

    QVector<ChakraInfo*> m_chakras;
};
