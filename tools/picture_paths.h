#pragma once

#include <QString>

// Where the product file expects each picture, relative to the assets folder.

namespace mirelta::sample {

/// "Pellum 05" gives "pellum_05", "I/O Adapters" gives "io_adapters".
inline QString Slug(const QString& name)
{
    return name.toLower().remove('/').replace(' ', '_');
}

/// Of a product category or a model.
inline QString BasePicturePath(const QString& name)
{
    return "images/BaseImages/" + Slug(name) + ".jpg";
}

inline QString ProductPicturePath(const QString& model, int frame)
{
    return QString("images/Products/%1_frame_%2.svg").arg(Slug(model)).arg(frame);
}

inline QString AccessoryCategoryPicturePath(const QString& category)
{
    return "images/AccessoryCategories/" + Slug(category) + ".png";
}

inline QString AccessoryPicturePath(const QString& type)
{
    return "images/Accessories/" + Slug(type) + ".png";
}

inline QString FamilyPicturePath(const QString& family)
{
    return "images/InfoEmail/" + Slug(family) + ".jpg";
}

} // namespace mirelta::sample
