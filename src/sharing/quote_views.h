#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/drawings.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/toggles.h"
#include "theme/dialog_views.h"

#include <array>

namespace mirelta {

struct QuoteLine {
    QString PartNumber;
    int Quantity = 0;

    bool operator==(const QuoteLine&) const = default;
};

struct mveCPQLogin : View {
    mveCPQLogin();

    /// In their tab order.
    std::array<View*, 4> Inputs() const;

    TextField& _txtTitle;
    TextField& _txtDescription;
    TextField& _lblUsername;
    TextField& _lblPassword;
    TextInput& _txtUsername;
    TextInput& _txtPassword;
    Button& _btnLogin;
    CheckBox& _chkSaveLogin;
};

struct mveCPQLoggedIn : Shape {
    mveCPQLoggedIn();

    TextField& _txtUsername;
    btnSmall& _btnLogOut;
};

struct mveCPQSelectQuote : View {
    mveCPQSelectQuote();

    TextField& _txtTitle;
    TextField& _lblNewQuote;
    btnSmall& _btnNewQuote;
    TextField& _lblExistingQuote;
    TextInput& _txtQuoteNumber;
    btnSmall& _btnExistingQuote;
};

class mveCPQQuoteDetails : public View {
public:
    mveCPQQuoteDetails();

    TextField& _txtTitle;
    DataGrid<QuoteLine>& _grdLines;
    Button& _btnViewQuote;

private:
    FingerScroller _scroller{_grdLines.Body()};
};

/// The quote panel. It starts beyond the left edge of the main screen, with its login screen up.
class mveCPQ : public View {
    struct Sheet;
    Sheet& _sheet;

public:
    static constexpr QPointF HIDDEN{-675.85, 108};

    mveCPQ();

    /// Either the login screen, or the logged-in strip above the quote details.
    void ShowLogin(bool shown);

    TextField& lblHeaderText;
    btnCloseButton& _btnCloseButton;
    Icon& _mveAlertIcon;
    TextField& _txtStatusMessage;
    TextField& _txtErrorMessage;
    mveCPQLogin& _mveCPQLogin;
    mveCPQLoggedIn& _mveCPQLoggedIn;
    mveCPQSelectQuote& _mveCPQSelectQuote;
    mveCPQQuoteDetails& _mveCPQQuoteDetails;
};

} // namespace mirelta
