#pragma once

#include "platform/core/owned.h"

#include <QCoreApplication>
#include <QRect>
#include <QUrl>

class QWidget;

namespace mirelta {

struct WebViewEvent {
    static constexpr EventType<WebViewEvent> LOCATION_CHANGING{"locationChanging"};
    static constexpr EventType<WebViewEvent> LOAD_COMPLETE{"loadComplete"};
    static constexpr EventType<WebViewEvent> LOAD_ERROR{"loadError"};
};

/// A web page above all the views of a window, which must outlive it. It leaves the back key to
/// that window. Destroying it stops its load.
class WebView : public EventDispatcher {
public:
    /// Anything but a `WebAddress` is a load error, sent at once.
    void Load(const QString& address);

    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    /// A hidden view keeps its page and its history, and goes on loading.
    virtual void SetVisible(bool visible) = 0;

private:
    virtual void Show(const QUrl& url) = 0;
};

class WebEngine {
public:
    /// A view, or the reason why there is none.
    struct Result {
        Owned<WebView> view;
        QString error;
    };

    virtual ~WebEngine() = default;

    virtual Result MakeView(QWidget& window, const QRect& viewport) = 0;
};

/// Qt WebEngine, in a plug-in that is loaded on first use because it triples the app's memory.
/// `Qt::AA_ShareOpenGLContexts` must have been set before the application was made.
class DesktopWebEngine : public WebEngine {
public:
    /// The plug-in lies in the program's folder or, once installed, among the libraries.
    explicit DesktopWebEngine(QString programFolder = QCoreApplication::applicationDirPath())
        : _programFolder(std::move(programFolder))
    {
    }

    Result MakeView(QWidget& window, const QRect& viewport) override;

private:
    QString _programFolder;
};

} // namespace mirelta
