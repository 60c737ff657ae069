#pragma once

#include <QSize>

namespace mirelta {

/// As much of `wanted` as fits the screen's free area inside a window's frame. On a small screen it
/// waits for the desktop, so it belongs before the event loop.
QSize BoundedToFreeArea(QSize wanted);

} // namespace mirelta
