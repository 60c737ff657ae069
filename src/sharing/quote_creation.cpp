/*
 * Turns the chosen parts rows into a quote on the web service and shows what comes back.
 * CreateQuote sends the rows as a Cart document, HandleQuoteResult keeps the number and link from
 * the answer, and FindQuote then asks for the lines, which end up in the grid through ListLines.
 * The number and the link are cleared together, so a failed or unknown quote leaves neither
 * behind. CreateQuote and FindQuote send nothing while _operation is set.
 */
#include "sharing/quote_client.h"

#include "platform/core/text.h"
#include "platform/services/cipher.h"

#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace mirelta {

namespace {

constexpr const char* STATUS = "Status";

/// A fraction is cut off. What is no number, or too large a one, gives 0.
int ToQuantity(const QString& text)
{
    const double number = text.toDouble();
    // The range is tested before the cast, because casting a double that an int cannot hold is
    // undefined. "2.9" gives 2 and "3e9" gives 0; a NaN fails the comparison and so gives 0 as
    // well.
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

QByteArray RepeatedTo(qsizetype length, const QString& text)
{
    // Repeating the text length times is enough even for a single character. "abc" brought to 8
    // becomes "abcabcab"; a longer text is only cut.
    return text.repeated(length).left(length).toUtf8();
}

} // namespace

void clsCPQ::CreateQuote(const PartsRows& rows)
{
    if (!_blnLoggedIn) {
        // Only the address is kept, so the caller's rows must stay alive until HandleLoginResult
        // passes them back here.
        _aryItems = &rows;
        return Dispatch(clsCPQEvent::LOGIN);
    }
    if (_operation)
        return;

    _intState = STATE_CREATE_QUOTE;
    // The rows are being sent now. Left in place, they would create the same quote again at the
    // next login.
    _aryItems = nullptr;
    ClearMessages();
    _details._txtTitle.SetText({});
    ListLines({});
    Send({.name = "NewQuote", .verdict = nullptr, .read = &clsCPQ::HandleQuoteResult},
         {_strUsername, SoapXml{CreateNewQuoteXML(rows)}});
}

QByteArray clsCPQ::CreateNewQuoteXML(const PartsRows& rows) const
{
    QByteArray document;
    QXmlStreamWriter cart(&document);
    cart.writeStartDocument();
    cart.writeStartElement("Cart");
    cart.writeTextElement("ShippingMethod", _settings.Text("CPQShippingMethod"));
    cart.writeTextElement("CartComment", "Created by Mirelta");
    cart.writeStartElement("Items");
    for (const PartsRow& row : rows) {
        if (!row.AddToQuote)
            continue;
        cart.writeStartElement("Item");
        cart.writeTextElement("Quantity", row.QuantityText());
        // A catalogue code may come wrapped in markup: "<u>AB-1</u>" is sent as "AB-1", and a text
        // without the tags is sent whole.
        cart.writeTextElement("CatalogueCode",
                              TextBetween(row.Catalog, "<u>", "</u>").value_or(row.Catalog));
        cart.writeEndElement();
    }
    // This also closes Items and Cart, which are still open.
    cart.writeEndDocument();
    return document;
}

bool clsCPQ::IsRefusal(XmlElement result)
{
    // Any other status, even an empty one, passes as accepted, which is why HandleQuoteResult also
    // insists on a quote number.
    return FieldOf(result, STATUS).Text() == "NOK";
}

void clsCPQ::HandleQuoteResult(XmlElement response)
{
    const XmlElement result = response.First("NewQuoteResult/Result");
    _strQuoteNumber = result.Text("QuotationNumber");
    _strQuoteLink = result.Text("QuoteLink");
    if (IsRefusal(result) || _strQuoteNumber.isEmpty()) {
        // Both fields were filled before the check. Clearing them keeps ViewQuote from acting on a
        // refused quote.
        ForgetQuote();
        return ShowError("CPQCreateQuoteFailedMessage", result.Text("Error/Description"));
    }

    _intState = STATE_QUOTE_DETAILS;
    SetStatus("CPQCreateQuoteSuccessfulMessage");
    ShowQuoteTitle();
    // FindQuote returns without asking if _operation is still set, so it must have been emptied
    // before this handler runs.
    FindQuote();
}

void clsCPQ::FindQuote()
{
    if (_operation)
        return;
    Send({.name = "GetQuoteData", .verdict = STATUS, .read = &clsCPQ::HandleLinesResult},
         {_strQuoteNumber, nullptr});
}

void clsCPQ::HandleLinesResult(XmlElement result)
{
    if (!IsRefusal(result))
        return DisplayQuoteDetails(result);
    ForgetQuote();
    ShowError("CPQQuoteNotFoundMessage", result.Text("Message"));
}

void clsCPQ::DisplayQuoteDetails(XmlElement result)
{
    std::vector<QuoteLine> lines;
    for (const XmlElement item : result.All("MainItems/MainItem"))
        lines.push_back({item.Text("PartNumber"), ToQuantity(item.Text("Quantity"))});
    ShowQuoteTitle();
    ListLines(std::move(lines));
}

void clsCPQ::ForgetQuote()
{
    _strQuoteNumber.clear();
    _strQuoteLink.clear();
}

void clsCPQ::ShowQuoteTitle()
{
    _details._txtTitle.SetText(_settings.Text("CPQQuoteDetailsMessage") + ' ' + _strQuoteNumber);
}

void clsCPQ::ListLines(std::vector<QuoteLine> lines)
{
    _aryData = std::move(lines);
    _details._grdLines.SetRows(_aryData);
}

void clsCPQ::ViewQuote()
{
    // The link only tells whether there is a quote to view. The address opened below is built from
    // the CPQLoginURL setting.
    if (_strQuoteLink.isEmpty())
        return;
    const QString token = EncryptUsername(_settings.Text("CPQUserTokenPrefix") + _strUsername,
                                          _settings.Text("CPQEncyptionKey"),
                                          _settings.Text("CPQEncyptionInitVector"));
    if (token.isEmpty())
        return SetStatus("CPQWebServiceErrorMessage");
    // The quote site expects the token as it is, not URL-encoded.
    Dispatch(clsCPQEvent::BROWSE,
             {FillTemplate(_settings.Text("CPQLoginURL"), {{"@USER", token}})});
}

QString clsCPQ::EncryptUsername(const QString& data, const QString& key, const QString& vector)
{
    // The key and the vector are stretched or cut to the sizes the cipher takes. An empty result
    // reports failure to ViewQuote; Base64 is plain ASCII, so the Latin-1 conversion loses
    // nothing.
    const auto encrypted = EncryptTripleDes(data.toUtf8(), RepeatedTo(TRIPLE_DES_KEY_SIZE, key),
                                            RepeatedTo(TRIPLE_DES_BLOCK_SIZE, vector));
    return encrypted ? QString::fromLatin1(encrypted->toBase64()) : QString();
}

} // namespace mirelta
