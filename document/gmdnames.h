#pragma once

#include <QString>

#include <initializer_list>

// The node names of the session document and the value names that more than one reader uses,
// spelled as the documents store them. The measures of a finger and of its sectors are named in
// FingerMeasureTable.
namespace GmdNames {

// The top node below the document's root.
inline constexpr char Top[] = "glimora";

// Children of the top node: the person, the session, an offline session's raw data, and the
// results of each kind of session (the first one present decides the kind).
inline constexpr char UserInfo[] = "userinfo";
inline constexpr char ExpInfo[] = "expinfo";
inline constexpr char OfflineInfo[] = "offlineinfo";
inline constexpr char PlotData[] = "plotdata";
inline constexpr char Energy[] = "energy";
inline constexpr char Params[] = "params";
inline constexpr char Before[] = "before";
inline constexpr char After[] = "after";
inline constexpr char MedData[] = "meddata";
inline constexpr char FingerList[] = "fingerlist";

// The results below a session's node ("energy", "params", "before/energy", ...); the analysis
// result is its "params" node.
inline constexpr char EField[] = "efield";
inline constexpr char Calibration[] = "calibration";
inline constexpr char Chakras[] = "chakras";
inline constexpr char Diagram[] = "diagram";
inline constexpr char Fingers[] = "fingers";
inline constexpr char Organs[] = "organs";

// The energy field's three projections.
inline constexpr char EFieldLeft[] = "efieldl";
inline constexpr char EFieldFront[] = "efieldf";
inline constexpr char EFieldRight[] = "efieldr";

// The fingers of a full session, %1 from 1 to 5, and the two of a stress test.
inline constexpr char LeftFingerPattern[] = "L%1";
inline constexpr char RightFingerPattern[] = "R%1";
inline constexpr char StressLeftFinger[] = "fingerL";
inline constexpr char StressRightFinger[] = "fingerR";

// Children of a result, a projection or a finger.
inline constexpr char Common[] = "common";
inline constexpr char CropRect[] = "croprect";
inline constexpr char Contour[] = "contour";
inline constexpr char Sectors[] = "sectors";
inline constexpr char Ellipse[] = "ellipse";
inline constexpr char Spectrum[] = "spectrum";
inline constexpr char Stat[] = "stat";
inline constexpr char Device[] = "device";

// The two sides of the diagram.
inline constexpr char Left[] = "left";
inline constexpr char Right[] = "right";

// The groups of the organs result besides "organs".
inline constexpr char Systems[] = "systems";
inline constexpr char Meridians[] = "meridians";
inline constexpr char Vertebras[] = "vertebras";
inline constexpr char Doshas[] = "doshas";

// Values read in more than one place.
inline constexpr char Picture[] = "picture";
inline constexpr char PictureBw[] = "picturebw";
inline constexpr char Count[] = "count";
inline constexpr char Name[] = "Name";
inline constexpr char Value[] = "Value";
inline constexpr char Finger[] = "Finger";
inline constexpr char Stress[] = "Stress";
// When a session, or the first scan of a before/after session, was made.
inline constexpr char Created[] = "created";
inline constexpr char ChipId[] = "chipid";
// Stored chip ids may start with this marker, which is not part of the id.
inline constexpr char ChipIdMarker[] = "%cid%";

inline QString unmarkedChipId(QString stored)
{
    const QLatin1String marker(ChipIdMarker);
    if (stored.startsWith(marker))
        stored.remove(0, marker.size());
    return stored;
}

// Many names have a twin for a person whose sex is not 0: the name followed by this mark.
inline constexpr char AltMark = 'W';

inline QString alt(const QString& name)
{
    return name + QLatin1Char(AltMark);
}

// The node path of names, joined by "/".
inline QString nodePath(std::initializer_list<const char*> names)
{
    QString joined;
    for (const char* name : names) {
        if (!joined.isEmpty())
            joined += QLatin1Char('/');
        joined += QLatin1String(name);
    }
    return joined;
}

// A child's path below the node path parent.
inline QString childPath(const QString& parent, const char* child)
{
    return parent + QLatin1Char('/') + QLatin1String(child);
}

} // namespace GmdNames
