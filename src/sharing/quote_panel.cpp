/*
 * Fills the quote panel with its texts, connects its controls and slides it in and out. StartSlide
 * sets the direction and starts the timer, and each StepSlide moves the panel until it reaches its
 * end position, where the timer stops and _intVisibleStatus changes. The web service is loaded
 * only once the panel is fully shown. The status, error and focus helpers here also serve the
 * login and quote steps.
 */
#include "sharing/quote_client.h"

#include "platform/ui/stage.h"

#include <algorithm>

namespace mirelta {

namespace {

constexpr qreal PART_NUMBER_COL_WIDTH = 140;
constexpr qreal QTY_COL_WIDTH = 60;

// Taken from the panel's starting position, so a hidden panel returns exactly to where it was
// built.
constexpr qreal DIALOG_MIN_X_ANDROID = mveCPQ::HIDDEN.x();
constexpr qreal DIALOG_MAX_X_ANDROID = 0;
constexpr qreal DIALOG_MIN_X_IOS = mveCPQ::HIDDEN.x();
constexpr qreal DIALOG_MAX_X_IOS = 0;
constexpr qreal MOVE_STEP_VALUE = 20;

} // namespace

void clsCPQ::SetUpPanel()
{
    using Labels = std::initializer_list<std::pair<TextField&, const char*>>;
    mveCPQLoggedIn& strip = _panel._mveCPQLoggedIn;
    mveCPQSelectQuote& select = _panel._mveCPQSelectQuote;
    // The settings in this list may contain markup. Those in the next list are shown literally.
    for (const auto& [field, key] :
         Labels{{_panel.lblHeaderText, "CPQDialogTitle"},
                {_login._txtDescription, "CPQDescription"},
                {_login._btnLogin.lblButtonText, "CPQLoginGoButtonLabel"},
                {strip._btnLogOut.lblButtonText, "CPQLogOutButtonLabel"},
                {_details._btnViewQuote.lblButtonText, "CPQViewQuoteButtonLabel"}})
        field.SetHtml(_settings.Text(key));
    for (const auto& [field, key] :
         Labels{{_login._txtTitle, "CPQLoginTitle"},
                {_login._lblUsername, "CPQLoginUsernameLabel"},
                {_login._lblPassword, "CPQLoginPasswordLabel"},
                {select._txtTitle, "CPQSelectQuoteTitle"},
                {select._lblNewQuote, "CPQNewQuoteLabel"},
                {select._btnNewQuote.lblButtonText, "CPQNewQuoteButtonLabel"},
                {select._lblExistingQuote, "CPQExistingQuoteLabel"},
                {select._btnExistingQuote.lblButtonText, "CPQExistingQuoteButtonLabel"}})
        field.SetText(_settings.Text(key));
    _login._chkSaveLogin.SetLabel(_settings.Text("CPQLoginSaveLabel"));

    _details._grdLines.AddColumn(_settings.Text("CPQPartNumberGridColumn"), PART_NUMBER_COL_WIDTH,
                                 &QuoteLine::PartNumber);
    _details._grdLines.AddColumn(
        _settings.Text("CPQQuantityGridColumn"), QTY_COL_WIDTH,
        [](const QuoteLine& line) { return QString::number(line.Quantity); });

    _listeners.On(_panel._btnCloseButton, PointerEvent::PRESS,
                  [this] { StartSlide(STATE_VISIBLE, MOVE_HIDE); });
    _listeners.On(_login._btnLogin, PointerEvent::PRESS, [this] { LogIn(); });
    // Enter in either field does the same as the button, including the check for empty fields in
    // LogIn.
    _listeners.On(_login._txtUsername, ControlEvent::ENTER, [this] { LogIn(); });
    _listeners.On(_login._txtPassword, ControlEvent::ENTER, [this] { LogIn(); });
    _listeners.On(strip._btnLogOut, PointerEvent::PRESS, [this] { LogOut(); });
    _listeners.On(_details._btnViewQuote, PointerEvent::PRESS, [this] { ViewQuote(); });
}

void clsCPQ::SetStatus(const QString& key)
{
    _panel._txtStatusMessage.SetText(_settings.Text(key));
}

void clsCPQ::ShowError(const QString& key, const QString& detail)
{
    // Far more than the field can show; laying out a text of any length would stall the screen.
    constexpr qsizetype MAX_DETAIL = 1000;
    SetStatus(key);
    _panel._txtErrorMessage.SetText(detail.left(MAX_DETAIL));
    _panel._mveAlertIcon.show();
}

void clsCPQ::ClearMessages()
{
    _panel._txtStatusMessage.SetText({});
    _panel._txtErrorMessage.SetText({});
    _panel._mveAlertIcon.hide();
}

void clsCPQ::Focus(TextInput& field)
{
    Stage* stage = _container.GetStage();
    // STATE_HIDDEN lasts until the slide in has ended, so nothing gets the keyboard while the
    // panel is still on its way.
    if (!stage || _intVisibleStatus == STATE_HIDDEN || !field.isVisible() || !field.isEnabled())
        return;
    // The user may be typing in a dialog that covers the panel.
    if (stage->Focus() && stage->Root().HitTest(field.StageRect().center()) != &field)
        return;
    stage->SetFocus(&field);
    field.SelectAll();
}

void clsCPQ::ShowDialog()
{
    StartSlide(STATE_HIDDEN, MOVE_SHOW);
}

void clsCPQ::StartSlide(Visibility from, Move direction)
{
    // A request during a slide is dropped, not queued, and so is one to show a panel that is
    // already visible.
    if (_intVisibleStatus != from || _tmrMoveDialogTimer.IsRunning())
        return;
    _intMoveDirection = direction;
    _tmrMoveDialogTimer.Start();
}

void clsCPQ::StepSlide()
{
    const qreal minX = _settings.ByProfile(DIALOG_MIN_X_ANDROID, DIALOG_MIN_X_IOS, 0.0);
    const qreal maxX = _settings.ByProfile(DIALOG_MAX_X_ANDROID, DIALOG_MAX_X_IOS, 0.0);
    const bool showing = _intMoveDirection == MOVE_SHOW;
    // Clamping makes the last step shorter. From -675.85, 33 steps of 20 reach -15.85, and the
    // 34th would give 4.15 but stops at 0.
    _panel.setX(showing ? std::min(_panel.x() + MOVE_STEP_VALUE, maxX)
                        : std::max(_panel.x() - MOVE_STEP_VALUE, minX));
    // The exact comparison works because the clamp returns the limit itself, not a sum close to
    // it.
    if (_panel.x() != (showing ? maxX : minX))
        return;

    _tmrMoveDialogTimer.Stop();
    // This must be set before Focus is called below, as Focus refuses while the status is
    // STATE_HIDDEN.
    _intVisibleStatus = showing ? STATE_VISIBLE : STATE_HIDDEN;
    Stage* stage = _container.GetStage();
    const bool hasKeyboard = stage && _panel.isAncestorOf(stage->Focus());
    if (showing) {
        // A field in the panel that the user has already entered keeps the keyboard.
        if (!hasKeyboard)
            Focus(_login._txtUsername);
        LoadWebService();
    } else if (hasKeyboard) {
        stage->SetFocus(nullptr);
    }
}

} // namespace mirelta
