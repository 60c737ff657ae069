#pragma once

#include "catalogue/accessories.h"
#include "catalogue/option_tree.h"

#include <optional>

namespace mirelta {

class ModelCatalogue;

/// What a model and a category have in common: each can be put before the user as a dialog.
class Catalogue {
public:
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    virtual ~Catalogue() = default;

    /// For a model, also the key by which its category recognises it.
    const QString _strDisplayText;
    const QString _strBaseImage;

    /// A `Products` code for a model, a `Categories` code for a category.
    int Code() const { return _code; }
    /// A model's option tree, or a category's help-me-choose tree.
    const OptionTree& Tree() const { return _tree; }

    /// A category's models, in the order in which they are offered. A model has none.
    const std::vector<ModelCatalogue*>& Models() const { return _models; }
    ModelCatalogue* FindModel(int product) const;
    ModelCatalogue* FindModel(const QString& displayText) const;

    /// The picture of what the choices resolve to. None if they resolve to nothing.
    virtual std::optional<QString> FindPicture(const Choices& choices) const = 0;

protected:
    Catalogue(int code, const XmlList& element);

    OptionTree _tree;
    std::vector<ModelCatalogue*> _models;

private:
    int _code;
};

/// All of a model that does not depend on the types of its nodes and records.
class ModelCatalogue : public Catalogue {
public:
    std::vector<clsAccessoryCategory> _aryAccessoryCategories;
    /// Empty for a soft starter, whose products stand in the top nodes of its tree.
    const std::vector<clsProduct> _aryProducts;

    /// Its element's name in the product file, such as "Kendro10".
    const QString& Name() const { return _name; }
    bool IsSoftStarter() const;

    /// The first product that a path of these choices leads to.
    const clsProduct* FindProduct(const Choices& choices) const;
    std::optional<QString> FindPicture(const Choices& choices) const override;

    /// The categories that are not added and hold an accessory that fits the product.
    std::vector<const clsAccessoryCategory*>
    GetAccessoryCategories(const QString& catalogNumber) const;
    /// The category of a tile, with `_blnCompatible` set on just the accessories that fit.
    clsAccessoryCategory* GetAccessories(const QString& strName, const QString& catalogNumber);
    /// Clears `_blnCompatible` in the category of a tile, and returns that category.
    clsAccessoryCategory* ResetAccessoryCompatability(const QString& strName);
    void ResetAccessories();

protected:
    ModelCatalogue(int code, QString name, const XmlList& element);

private:
    QString _name;
};

} // namespace mirelta
