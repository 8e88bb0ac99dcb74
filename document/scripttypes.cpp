#include "document/scripttypes.h"

#include "app/ellipse.h"
#include "document/analysisparams.h"
#include "document/analysiszoneslist.h"
#include "document/auraparams.h"
#include "document/aurasector.h"
#include "document/calibrationparams.h"
#include "document/chakrainfo.h"
#include "document/chakrainformation.h"
#include "document/chakraparams.h"
#include "document/contour.h"
#include "document/datafile.h"
#include "document/deviceinfo.h"
#include "document/diagramparams.h"
#include "document/doshainfo.h"
#include "document/fingerdeviceinfo.h"
#include "document/fingerparams.h"
#include "document/fingerpropertylist.h"
#include "document/fingersectorpair.h"
#include "document/organsparams.h"
#include "document/spectrum.h"

#include <QtQml/qqml.h>

namespace {
const char* const Module = "Glimora.Document";

// Also registers the list type, so list properties of T read as arrays.
template<class T>
void registerListed()
{
    qmlRegisterAnonymousType<T>(Module, 1);
}
} // namespace

namespace ScriptTypes {

void registerDocumentTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<DataFile*>();
        qRegisterMetaType<AuraParams*>();
        qRegisterMetaType<AnalysisParams*>();
        qRegisterMetaType<CalibrationParams*>();
        qRegisterMetaType<ChakraParams*>();
        qRegisterMetaType<DiagramParams*>();
        qRegisterMetaType<FingerParams*>();
        qRegisterMetaType<OrgansParams*>();
        qRegisterMetaType<AuraParam*>();
        qRegisterMetaType<Ellipse*>();
        qRegisterMetaType<Spectrum*>();
        qRegisterMetaType<Contour*>();
        qRegisterMetaType<DeviceInfo*>();
        qRegisterMetaType<FingerDeviceInfo*>();
        qRegisterMetaType<AnalysisZones*>();
        qRegisterMetaType<AnalysisZonesList*>();
        qRegisterMetaType<ChakraInformation*>();
        qRegisterMetaType<FingerPropertyList*>();
        registerListed<ChakraParam>();
        registerListed<ChakraInfo>();
        registerListed<DoshaInfo>();
        registerListed<FingerParam>();
        registerListed<FingerSector>();
        registerListed<FingerProperty>();
        registerListed<System>();
        registerListed<Dosha>();
        registerListed<Organ>();
        registerListed<FingerSectorPair>();
        registerListed<AuraSector>();
        registerListed<DiagramParam>();
        registerListed<AnalysisZone>();
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace ScriptTypes
