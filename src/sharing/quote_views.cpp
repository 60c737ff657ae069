/*
 * Builds the screens of the quote panel at fixed positions. Each constructor creates its controls
 * through Part and binds them to reference members, which other code then uses directly. mveCPQ
 * puts the screens together on a sheet, adds the message fields below them, and starts off to the
 * left with the login showing. ShowLogin is the switch between the login screen and the two
 * logged-in parts.
 */
#include "sharing/quote_views.h"

namespace mirelta {

namespace {

constexpr QSizeF PANEL{440, 608};
constexpr qreal MARGIN = PageView::MARGIN;
constexpr qreal WIDTH = PANEL.width() - 2 * MARGIN;
constexpr qreal ROW = View::FINGER_SIZE;
constexpr qreal STRIP_HEIGHT = 48;
// The quote screens start 14 below the logged-in strip.
constexpr QPointF BELOW_STRIP{MARGIN, PageView::HEADER + STRIP_HEIGHT + 14};
// The status line runs from 508 to 532 and the error text from 536 to 588, which stays within the
// panel's height of 608.
constexpr qreal STATUS_Y = 508;
// The alert icon is 20 wide, which leaves a gap of 8 before the error text.
constexpr qreal ERROR_INDENT = 28;
constexpr qreal FIELD_X = 92;
// A field takes all the width to the right of FIELD_X. Labels are 92 - 12 = 80 wide and so end 12
// before it.
constexpr QSizeF FIELD{WIDTH - FIELD_X, ROW};
constexpr QSizeF LABEL{FIELD_X - 12, ROW};
constexpr QSizeF ACTION{140, ROW};
/// The grid's columns are narrow, so it is shown enlarged.
constexpr qreal GRID_SCALE = 1.25;
// The size on the screen, after scaling.
constexpr QSizeF GRID{WIDTH, 275};

constexpr TextFormat TITLE{
    .size = 22, .colour = Palette::GREEN, .bold = true, .align = Qt::AlignVCenter};
constexpr TextFormat BODY{.size = 15, .colour = Palette::TEXT, .align = Qt::AlignVCenter};
constexpr TextFormat RIGHT_ALIGNED{
    .size = 15, .colour = Palette::TEXT, .align = Qt::AlignRight | Qt::AlignVCenter};
constexpr TextFormat INPUT{.size = 20, .colour = Palette::QUIET_TEXT, .face = "Arial"};
constexpr int INPUT_INDENT = 5;

TextField& AddTitle(View& screen)
{
    return screen.Part<TextField>("_txtTitle", {}, QSizeF(WIDTH, 36), TITLE);
}

Button& AddAction(View& screen, const QString& name, qreal y)
{
    // The button ends at the right edge of the content, whatever the width of ACTION.
    return screen.Part<Button>(name, {WIDTH - ACTION.width(), y}, ACTION, Button::Look::Filled, 16);
}

} // namespace

// Labels and fields share a row by using the same y, 124 for the name and 192 for the password, so
// they have to be moved together.
mveCPQLogin::mveCPQLogin()
    : _txtTitle(AddTitle(*this)),
      _txtDescription(Part<TextField>("_txtDescription", {0, 44}, QSizeF(WIDTH, 64),
                                      TextFormat{.size = 14, .colour = Palette::TEXT},
                                      TextField::Flow::Wrap)),
      _lblUsername(Part<TextField>("_lblUsername", {0, 124}, LABEL, RIGHT_ALIGNED)),
      _lblPassword(Part<TextField>("_lblPassword", {0, 192}, LABEL, RIGHT_ALIGNED)),
      _txtUsername(Part<TextInput>("_txtUsername", {FIELD_X, 124}, FIELD)),
      _txtPassword(Part<TextInput>("_txtPassword", {FIELD_X, 192}, FIELD)),
      _btnLogin(AddAction(*this, "_btnLogin", 272)),
      _chkSaveLogin(Part<CheckBox>("_chkSaveLogin", {FIELD_X, 272}, QSizeF(140, ROW)))
{
    _txtUsername.SetFormat(INPUT, INPUT_INDENT);
    _txtPassword.SetFormat(INPUT, INPUT_INDENT);
    _txtPassword.Mask();
    _chkSaveLogin.SetLabelFormat(BODY);
    int index = 0;
    // Tab indexes run from 1 to 4 in the order that Inputs gives.
    for (View* input : Inputs())
        input->SetTabIndex(++index);
}

std::array<View*, 4> mveCPQLogin::Inputs() const
{
    // The button comes before the check box, although it stands to its right.
    return {&_txtUsername, &_txtPassword, &_btnLogin, &_chkSaveLogin};
}

// The strip spans the whole panel from x = 0, so it adds MARGIN itself, while the other screens
// are placed inside the margin. The name ends 94 - 80 = 14 before the button.
mveCPQLoggedIn::mveCPQLoggedIn()
    : Shape({PANEL.width(), STRIP_HEIGHT}, {.fill = Palette::PAGE}),
      _txtUsername(Part<TextField>("_txtUsername", {MARGIN, 0}, QSizeF(WIDTH - 94, STRIP_HEIGHT),
                                   RIGHT_ALIGNED)),
      _btnLogOut(Part<btnSmall>("_btnLogOut", {MARGIN + WIDTH - 80, 10}))
{
}

// The small buttons sit 8 below the top of the row they belong to: 60 against 52, and 164 against
// 156.
mveCPQSelectQuote::mveCPQSelectQuote()
    : _txtTitle(AddTitle(*this)),
      _lblNewQuote(Part<TextField>("_lblNewQuote", {0, 52}, FIELD, BODY)),
      _btnNewQuote(Part<btnSmall>("_btnNewQuote", {WIDTH - 80, 60})),
      _lblExistingQuote(Part<TextField>("_lblExistingQuote", {0, 112}, FIELD, BODY)),
      _txtQuoteNumber(Part<TextInput>("_txtQuoteNumber", {0, 156}, FIELD)),
      _btnExistingQuote(Part<btnSmall>("_btnExistingQuote", {WIDTH - 80, 164}))
{
}

mveCPQQuoteDetails::mveCPQQuoteDetails()
    : _txtTitle(AddTitle(*this)),
      _grdLines(Part<DataGrid<QuoteLine>>("_grdLines", {0, 46}, GRID / GRID_SCALE, 32,
                                          TextFormat{.colour = Palette::TEXT})),
      _btnViewQuote(AddAction(*this, "_btnViewQuote", 334))
{
    // The grid was created at GRID / GRID_SCALE, so its height of 275 / 1.25 = 220 comes back to
    // 275 here. Changing only one of the two would make it miss its frame.
    _grdLines.SetScale(GRID_SCALE, GRID_SCALE);
    // The frame is a part of this screen, not of the grid, so it is not scaled and takes the full
    // GRID size.
    Part<Shape>("gridFrame", _grdLines.pos(), GRID, ShapeStyle{.line = Palette::LINE});
}

/// Its left corners lie beyond the edge of the screen.
struct mveCPQ::Sheet : PageView {
    Sheet() : PageView({WIDTH + RADIUS, PANEL.height() - CONTENT.y() - MARGIN})
    {
        // The sheet is placed RADIUS to the left of the panel, so the header is moved back by the
        // same amount.
        lblHeaderText.moveBy(RADIUS, 0);
    }
};

// Members are initialised in the order of their declaration. _sheet has to stay first, since the
// header text and the close button are references into it.
mveCPQ::mveCPQ()
    : View(PANEL), _sheet(Part<Sheet>("sheet", {-Card::RADIUS, 0})),
      lblHeaderText(_sheet.lblHeaderText), _btnCloseButton(_sheet._btnCloseButton),
      _mveAlertIcon(Part<Icon>("_mveAlertIcon", {MARGIN, STATUS_Y + 26}, QSizeF(20, 20),
                               QStringList{IconResource("alert")})),
      _txtStatusMessage(
          Part<TextField>("_txtStatusMessage", {MARGIN, STATUS_Y}, QSizeF(WIDTH, 24),
                          TextFormat{.size = 16, .colour = Palette::ALERT, .bold = true})),
      _txtErrorMessage(Part<TextField>("_txtErrorMessage", {MARGIN + ERROR_INDENT, STATUS_Y + 28},
                                       QSizeF(WIDTH - ERROR_INDENT, 52),
                                       TextFormat{.size = 14, .colour = Palette::ALERT},
                                       TextField::Flow::Wrap)),
      _mveCPQLogin(Part<mveCPQLogin>("_mveCPQLogin", PageView::CONTENT)),
      _mveCPQLoggedIn(Part<mveCPQLoggedIn>("_mveCPQLoggedIn", {0, PageView::HEADER})),
      _mveCPQSelectQuote(Part<mveCPQSelectQuote>("_mveCPQSelectQuote", BELOW_STRIP)),
      _mveCPQQuoteDetails(Part<mveCPQQuoteDetails>("_mveCPQQuoteDetails", BELOW_STRIP))
{
    setPos(HIDDEN);
    _mveAlertIcon.hide();
    // ShowLogin does not touch this screen, so it has to be hidden here.
    _mveCPQSelectQuote.hide();
    ShowLogin(true);
}

void mveCPQ::ShowLogin(bool shown)
{
    // The strip and the details always take the opposite state to the login, so the two sides are
    // never shown together.
    _mveCPQLogin.setVisible(shown);
    _mveCPQLoggedIn.setVisible(!shown);
    _mveCPQQuoteDetails.setVisible(!shown);
}

} // namespace mirelta
