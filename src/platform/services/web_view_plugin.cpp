#include "platform/services/web_view_plugin.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QShortcut>
#include <QWebEngineHistory>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

namespace mirelta {

namespace {

/// The engine would hand any scheme that it cannot show to the desktop's handler for it.
bool MayGoTo(const QUrl& url)
{
    static const QStringList shown{"http", "https", "about", "blob", "data"};
    static const QStringList handedOn{"mailto", "tel"};
    return shown.contains(url.scheme()) || handedOn.contains(url.scheme());
}

class EngineView : public WebView {
public:
    EngineView(QWidget& window, const QRect& viewport) : _widget(&window)
    {
        QObject::connect(&_widget, &QWebEngineView::loadStarted,
                         [this] { Dispatch(WebViewEvent::LOCATION_CHANGING); });
        QObject::connect(&_widget, &QWebEngineView::loadFinished, [this](bool ok) {
            Dispatch(ok ? WebViewEvent::LOAD_COMPLETE : WebViewEvent::LOAD_ERROR);
        });
        // A step within a page changes the address and the history, but starts no load.
        QObject::connect(&_widget, &QWebEngineView::urlChanged, [this] {
            if (!_widget.page()->isLoading())
                Dispatch(WebViewEvent::LOAD_COMPLETE);
        });
        QObject::connect(_widget.page(), &QWebEnginePage::navigationRequested,
                         [](QWebEngineNavigationRequest& request) {
                             if (!MayGoTo(request.url()))
                                 request.reject();
                         });
        // There is no second window, so a link that asks for one opens here.
        QObject::connect(_widget.page(), &QWebEnginePage::newWindowRequested,
                         [this](const QWebEngineNewWindowRequest& request) {
                             if (request.isUserInitiated())
                                 Load(request.requestedUrl().toString(QUrl::FullyEncoded));
                         });
        // A shortcut comes before the page, which could otherwise keep the key to itself.
        for (const Qt::Key key : {Qt::Key_Back, Qt::Key_Escape}) {
            new QShortcut(key, &_widget, [&window, key] {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                // Not through `sendEvent`, which would set off the shortcut again.
                static_cast<QObject&>(window).event(&press);
            });
        }

        _widget.setContextMenuPolicy(Qt::NoContextMenu);
        _widget.setGeometry(viewport);
        SetVisible(true);
    }

    void Destroy() override
    {
        WebView::Destroy();
        _widget.stop();
        SetVisible(false);
    }

    bool CanGoBack() const override { return _widget.history()->canGoBack(); }
    bool CanGoForward() const override { return _widget.history()->canGoForward(); }
    void GoBack() override { _widget.back(); }
    void GoForward() override { _widget.forward(); }

    void SetVisible(bool visible) override
    {
        (visible ? &_widget : _widget.parentWidget())->setFocus();
        _widget.setVisible(visible);
    }

private:
    void Show(const QUrl& url) override { _widget.load(url); }

    QWebEngineView _widget;
};

} // namespace

} // namespace mirelta

mirelta::WebView* MireltaMakeWebView(QWidget& window, const QRect& viewport)
{
    // To draw through the GPU, Qt would close the open window and make a new one, in the middle of
    // the tap that asked for the page.
    if (QQuickWindow::sceneGraphBackend() != "software")
        QQuickWindow::setSceneGraphBackend("software");
    return new mirelta::EngineView(window, viewport);
}
