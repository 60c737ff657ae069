/*
 * Checks page addresses before they are shown, and makes web views through a plug-in. `MakeView`
 * looks for a sandbox obstacle before it touches the plug-in, and a failure at either step comes
 * back as text in the result.
 */
#include "platform/services/web_view.h"

#include "platform/services/system_browser.h"
#include "platform/services/web_view_plugin.h"

#include <QDir>
#include <QLibrary>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirelta {

namespace {

bool CanMakeUserNamespace()
{
    // Tried in a child, since `unshare` would move the app itself into the new namespace. Success
    // exits with 0, and -1 arrives as 255; a failed `fork` counts as a no.
    const pid_t child = fork();
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER));
    int status = -1;
    return child > 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

/// The engine aborts the whole process if it cannot set up its sandbox, so we look first.
std::optional<QString> SandboxObstacle()
{
    // With the sandbox switched off there is nothing to test, even for root.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return std::nullopt;
    if (getuid() == 0 || geteuid() == 0)
        return "Its sandbox does not work for the root user.";
    if (!CanMakeUserNamespace())
        return "Its sandbox needs user namespaces, which this system does not allow.";
    return std::nullopt;
}

} // namespace

void WebView::Load(const QString& address)
{
    if (const auto url = WebAddress(address))
        Show(*url);
    else
        Dispatch(WebViewEvent::LOAD_ERROR);
}

WebEngine::Result DesktopWebEngine::MakeView(QWidget& window, const QRect& viewport)
{
    if (const auto obstacle = SandboxObstacle())
        return {.error = *obstacle};

    const QDir program(_programFolder);
    QLibrary plugin(program.absoluteFilePath(
        program.exists(MIRELTA_WEB_PLUGIN) ? MIRELTA_WEB_PLUGIN
                                           : MIRELTA_INSTALLED_PLUGINS "/" MIRELTA_WEB_PLUGIN));
    const auto make =
        reinterpret_cast<decltype(&MireltaMakeWebView)>(plugin.resolve("MireltaMakeWebView"));
    // `resolve` loads the library itself, so a null here means that either the file or the
    // function was not found.
    if (!make)
        return {.error = plugin.errorString()};
    return {.view = Owned<WebView>(make(window, viewport))};
}

} // namespace mirelta
