#pragma once

// The service's JSON-RPC methods, and the request and reply names that every call shares,
// spelled as the service spells them.
namespace ServiceMethods {

// Account.
inline constexpr char UserGetInfo[] = "user_getInfo";

// Sessions.
inline constexpr char ExpStartExperiment[] = "exp_startExperiment";
inline constexpr char ExpUpdateExpComments[] = "exp_updateExpComments";
inline constexpr char ExpRemoveFinger[] = "exp_removeFinger";
inline constexpr char ExpCalcExp[] = "exp_calcExp";
inline constexpr char ExpRecalcFingers[] = "exp_recalcFingers";
inline constexpr char ExpPostNewFinger[] = "exp_postNewFinger";
inline constexpr char ExpUploadExperiment[] = "exp_uploadExperiment";

// Session lists.
inline constexpr char ExpGetExpList[] = "exp_getExpList";
inline constexpr char ExpGetLastExpList[] = "exp_getLastExpList";
inline constexpr char ExpGetReceivedExpList[] = "exp_getReceivedExpList";
inline constexpr char ExpEditExp[] = "exp_editExp";
inline constexpr char ExpEditExpFields[] = "exp_editExpFields";
inline constexpr char ExpMoveExp[] = "exp_moveExp";
inline constexpr char ExpDeleteExp[] = "exp_deleteExp";
inline constexpr char ExpSendExp[] = "exp_sendExp";

// Parameter values of sessions (the tracker).
inline constexpr char ExpGetParams[] = "exp_getParams";

// Person cards.
inline constexpr char CardsGetCards[] = "cards_getCards";
inline constexpr char CardsGetCard[] = "cards_getCard";
inline constexpr char CardsAddCard[] = "cards_addCard";
inline constexpr char CardsEditCard[] = "cards_editCard";
inline constexpr char CardsDeleteCard[] = "cards_deleteCard";
inline constexpr char CardsFindCard[] = "cards_findCard";

// Labels of cards or sessions.
inline constexpr char LabelsGetLabels[] = "labels_getLabels";
inline constexpr char LabelsAddLabel[] = "labels_addLabel";
inline constexpr char LabelsEditLabel[] = "labels_editLabel";
inline constexpr char LabelsDeleteLabel[] = "labels_deleteLabel";

// Calibration.
inline constexpr char CalSetCalibration[] = "cal_setCalibration";
inline constexpr char CalCalibrationParams[] = "cal_calibrationParams";

// Devices.
inline constexpr char DevGetDeviceInfo[] = "dev_getDeviceInfo";

// Sharing.
inline constexpr char SharePut[] = "share_put";

// Every request carries the scrambled login data under this name.
inline constexpr char LoginData[] = "logindata";
// A reply's error code; the service leaves it out on success.
inline constexpr char ErrorCode[] = "errorcode";

} // namespace ServiceMethods
