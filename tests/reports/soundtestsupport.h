#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace SoundTestSupport {

// The text of the runtime error the action raises; empty when it raises none.
inline QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

} // namespace SoundTestSupport
