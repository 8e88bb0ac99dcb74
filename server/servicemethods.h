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

// Calibration.
inline constexpr char CalSetCalibration[] = "cal_setCalibration";
inline constexpr char CalCalibrationParams[] = "cal_calibrationParams";

// Sharing.
inline constexpr char SharePut[] = "share_put";

// Every request carries the scrambled login data under this name.
inline constexpr char LoginData[] = "logindata";
// A reply's error code; the service leaves it out on success.
inline constexpr char ErrorCode[] = "errorcode";

} // namespace ServiceMethods
