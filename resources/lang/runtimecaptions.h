// Captions that reach the translation catalogues only through this list: their texts come
// from session documents and from the account's configuration, not from the code, which
// translates them as it meets them. lupdate reads this file; nothing compiles it.
#pragma once

#include <QtGlobal>

// Sector names of the finger results (FingerSector).
static const char* const FingerNames[] = {
    QT_TRANSLATE_NOOP("Finger names", "Bladder"),
    QT_TRANSLATE_NOOP("Finger names", "Bladder (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Cervical spine"),
    QT_TRANSLATE_NOOP("Finger names", "Cervical spine (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Coccyx"),
    QT_TRANSLATE_NOOP("Finger names", "Coccyx (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Colon"),
    QT_TRANSLATE_NOOP("Finger names", "Colon (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Heart"),
    QT_TRANSLATE_NOOP("Finger names", "Heart (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Hormonal system"),
    QT_TRANSLATE_NOOP("Finger names", "Hormonal system (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Immune system"),
    QT_TRANSLATE_NOOP("Finger names", "Immune system (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Jaw"),
    QT_TRANSLATE_NOOP("Finger names", "Jaw (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Kidney"),
    QT_TRANSLATE_NOOP("Finger names", "Kidney (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Liver"),
    QT_TRANSLATE_NOOP("Finger names", "Liver (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Lumbar spine"),
    QT_TRANSLATE_NOOP("Finger names", "Lumbar spine (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Lungs"),
    QT_TRANSLATE_NOOP("Finger names", "Lungs (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Nervous system"),
    QT_TRANSLATE_NOOP("Finger names", "Nervous system (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Sacrum"),
    QT_TRANSLATE_NOOP("Finger names", "Sacrum (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Stomach"),
    QT_TRANSLATE_NOOP("Finger names", "Stomach (W)"),
    QT_TRANSLATE_NOOP("Finger names", "Thoracic spine"),
    QT_TRANSLATE_NOOP("Finger names", "Thoracic spine (W)"),
};

// Names of the diagram entries (DiagramParam).
static const char* const DiagramNames[] = {
    QT_TRANSLATE_NOOP("Diagram names", "Heart"),
    QT_TRANSLATE_NOOP("Diagram names", "Heart (W)"),
    QT_TRANSLATE_NOOP("Diagram names", "Kidney"),
    QT_TRANSLATE_NOOP("Diagram names", "Kidney (W)"),
    QT_TRANSLATE_NOOP("Diagram names", "Liver"),
    QT_TRANSLATE_NOOP("Diagram names", "Liver (W)"),
};

// Organ, system, vertebra and dosha names (System, Organ, Dosha). The twelve meridian names
// come with their descriptions in document/organsparams.cpp.
static const char* const OrgansAndSystemsNames[] = {
    QT_TRANSLATE_NOOP("Organs and systems names", "C1"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Cardiovascular system"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Heart"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Heart (W)"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Kapha"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Kidney"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Kidney (W)"),
    QT_TRANSLATE_NOOP("Organs and systems names", "L3"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Liver"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Liver (W)"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Lungs"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Lungs (W)"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Pitta"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Th5"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Urinary system"),
    QT_TRANSLATE_NOOP("Organs and systems names", "Vata"),
};

// Captions of the account's configuration table (UserData::getTranslated): the session types
// of the built-in editions and of the service's accounts.
static const char* const UserOptionNames[] = {
    QT_TRANSLATE_NOOP("User option names", "Dynamic"),
    QT_TRANSLATE_NOOP("User option names", "Environment"),
    QT_TRANSLATE_NOOP("User option names", "Full Scan"),
    QT_TRANSLATE_NOOP("User option names", "Images"),
    QT_TRANSLATE_NOOP("User option names", "One Finger"),
    QT_TRANSLATE_NOOP("User option names", "Stress Scan"),
    QT_TRANSLATE_NOOP("User option names", "Tension mode"),
};
