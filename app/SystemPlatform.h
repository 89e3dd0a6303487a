#pragma once

#include "app/Platform.h"

#include <memory>

// The real platform: system clocks, the sound device, the desktop's browser
// and the application's event loop.
class SystemPlatform {
public:
    SystemPlatform();
    ~SystemPlatform();
    Platform& platform() { return *platform_; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<Platform> platform_;
};
