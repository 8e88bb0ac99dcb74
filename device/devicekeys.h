#pragma once

// The settings keys of the camera stack, spelled as "config.ini" keeps them.
namespace DeviceKeys {

// The camera controller's choices: noise cleaning, the fixed noise level, and the transport
// and device the user picked last.
inline constexpr char AutoClean[] = "device/autoClean";
inline constexpr char FixedNoiseLevel[] = "device/fixedNoiseLevel";
inline constexpr char NoiseLevel[] = "device/noiseLevel";
inline constexpr char Hardware[] = "device/hardware";
inline constexpr char HardwareName[] = "device/hardwarename";

// Each camera keeps its picture processing in a group of its own: this prefix and the chip id.
inline constexpr char CameraGroupPrefix[] = "device_";

// The picture processing of a camera, inside its group; the same names key the processing
// parameters that the controller hands on.
inline constexpr char ProcessImage[] = "processImage";
inline constexpr char Brightness[] = "processImageBrightness";
inline constexpr char Contrast[] = "processImageContrast";
inline constexpr char LowIntencity[] = "processImageLowIntencity";

// The calibration's group: the dates of each camera's last calibration (a prefix followed by
// the chip id, for online and for offline work) and the warm-up pause in seconds. The same
// name, "_", the model and "_" the chip id name each camera's group of calibration values.
inline constexpr char Calibration[] = "calibration";
inline constexpr char CalibrationDatePrefix[] = "date_";
inline constexpr char CalibrationDateOfflinePrefix[] = "dateOffline_";
inline constexpr char CalibrationInterval[] = "interval";

// The named sets of camera parameters of the parameter editor (Base64 of a JSON object).
inline constexpr char Presets[] = "Presets/presetlist";

} // namespace DeviceKeys
