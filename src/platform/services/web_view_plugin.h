#pragma once

#include "platform/services/web_view.h"

/// The plug-in's one entry point. The caller owns the view.
extern "C" Q_DECL_EXPORT mirelta::WebView* MireltaMakeWebView(QWidget& window,
                                                              const QRect& viewport);
