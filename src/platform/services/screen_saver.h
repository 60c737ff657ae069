#pragma once

namespace mirelta {

class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;

    /// Keeps the screen from dimming or locking until the app ends.
    virtual void KeepAwake() = 0;
};

/// Asks the desktop over D-Bus, without waiting for its answer.
class DesktopScreenSaver : public ScreenSaver {
public:
    void KeepAwake() override;

private:
    bool _asked = false;
};

} // namespace mirelta
