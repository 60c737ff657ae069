#pragma once

#include "platform/services/web_view.h"

#include <QStringList>

namespace mirelta::test {

/// Makes web views that show nothing, and whose loads end when the test says so.
struct FakeWebEngine : WebEngine {
    class Page : public WebView {
    public:
        Page(FakeWebEngine& engine, const QRect& area) : viewport(area), _engine(&engine) {}

        QRect viewport;
        bool visible = true;
        /// The page shown or being loaded.
        QString address;

        void Complete()
        {
            if (_history.value(_index) != address) {
                _history.resize(++_index);
                _history << address;
            }
            Dispatch(WebViewEvent::LOAD_COMPLETE);
        }

        void Fail() { Dispatch(WebViewEvent::LOAD_ERROR); }

        bool CanGoBack() const override { return _index > 0; }
        bool CanGoForward() const override { return _index + 1 < _history.size(); }
        void GoBack() override { address = _history.at(--_index); }
        void GoForward() override { address = _history.at(++_index); }
        void SetVisible(bool shown) override { visible = shown; }

        void Destroy() override
        {
            if (_engine)
                std::exchange(_engine, nullptr)->page = nullptr;
            WebView::Destroy();
        }

    private:
        void Show(const QUrl& url) override
        {
            address = url.toString();
            Dispatch(WebViewEvent::LOCATION_CHANGING);
        }

        FakeWebEngine* _engine;
        QStringList _history;
        qsizetype _index = -1;
    };

    /// The view that is open, if any.
    Page* page = nullptr;
    /// Unless empty, no view can be made.
    QString error;

    Result MakeView(QWidget&, const QRect& viewport) override
    {
        if (!error.isEmpty())
            return {.error = error};
        page = new Page(*this, viewport);
        return {.view = Owned<WebView>(page)};
    }
};

} // namespace mirelta::test
