/*
 * Builds the XML elements that product categories, models and single products have in common,
 * including the paths of their pictures.
 */
#include "product.h"

#include "picture_paths.h"

#include <algorithm>

namespace mirelta::sample {

int FrameFor(double amps, const FrameLimits& limits)
{
    // Counts the limits below the current, so a current equal to a limit stays in the smaller
    // frame. With limits 9 and 25, 9 A gives frame 1, 13 A frame 2 and 32 A frame 3.
    return 1 + static_cast<int>(std::ranges::lower_bound(limits, amps) - limits.begin());
}

Element CategoryElement(const QString& tag, const QString& displayText)
{
    Element element(tag);
    element.Add("DisplayText", displayText);
    element.Add("Image", BasePicturePath(displayText));
    return element;
}

Element ModelElement(const QString& model)
{
    // An XML element name cannot contain a space; the display text keeps it.
    return CategoryElement(QString(model).remove(' '), model);
}

Element& AddProduct(Element& owner, qsizetype id, const QString& model, const Product& product)
{
    Element& entry = owner.Child("ProductInformation").Add("Product");
    entry.Add("ID", QString::number(id));
    entry.Add("Catalog", product.catalog);
    entry.Add("Image", ProductPicturePath(model, product.frame));
    entry.Add("IPRating", product.ipRating);
    entry.Add("AmpereRating", QString("%1 A").arg(product.amps));
    return entry;
}

} // namespace mirelta::sample
