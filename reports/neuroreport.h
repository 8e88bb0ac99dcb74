#pragma once

#include "reports/report.h"

#include <QStringList>
#include <QVector>

#include <array>

// Interprets a series of full-scan sessions of one person: how far the chakra alignment jumps
// from session to session (the level of psychodynamics), what that means for each chakra,
// which chakras are low in energy and whether arousal or inhibition dominates. The report has
// no template: it writes its HTML itself, and only for more than two sessions.
class NeuroReport : public Report
{
    Q_OBJECT

public:
    static constexpr int ChakraCount = 7;

    struct ChakraValues
    {
        double value = 0;
        double asymmetry = 0;
        double align = 0; // percent
    };
    struct SessionValues
    {
        std::array<ChakraValues, ChakraCount> chakras {};
        int leftDisbalanceOrgansCount = 0;
        int rightDisbalanceOrgansCount = 0;
        double leftBalanceEnergyDomination = 0;
        double rightBalanceEnergyDomination = 0;
    };

    explicit NeuroReport(QObject* parent = nullptr);

    static SessionValues sessionValues(const DataFile* session);
    // The paragraphs the sessions call for, by id, in report order; empty for two sessions or
    // fewer. Ids: "heading.level", "level.stable|mobile|unstable", per chakra j (0..6)
    // "chakra<j>.title", "chakra<j>.jump1|2|3", "chakra<j>.lowenergy", "chakra<j>.personal",
    // "chakra<j>.social", then "heading.characteristics", "dominance.arousal" or
    // "dominance.inhibition" and one of "arousal", "easystart", "inhibition", "sedentary",
    // "balanced".
    static QStringList chooseParagraphs(const QVector<SessionValues>& sessions);
    // The HTML of the chosen paragraphs.
    static QString fragment(const QStringList& ids);
    // The text of one paragraph; empty for an unknown id.
    static QString paragraphText(const QString& id);
    // The level of psychodynamics of the sessions (0 for two sessions or fewer).
    static int psychodynamicsLevel(const QVector<SessionValues>& sessions);

protected:
    void prepareReport() override;
};
