#include "device/devicecontroller.h"

namespace {
DeviceController* s_instance = nullptr;
}

DeviceController::DeviceController() = default;

DeviceController::~DeviceController() = default;

DeviceController* DeviceController::instance()
{
    if (!s_instance)
        s_instance = new DeviceController();
    return s_instance;
}

void DeviceController::free()
{
    delete s_instance;
    s_instance = nullptr;
}
