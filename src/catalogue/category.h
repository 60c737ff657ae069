#pragma once

#include "catalogue/model.h"

namespace mirelta {

/// All of a product category that does not depend on the types of its models and records.
class CategoryCatalogue : public Catalogue {
public:
    /// The model that the selection type names, or else the one that the help tree recommends.
    ModelCatalogue* DetermineModel(const Choices& choices) const;
    void ResetAccessories();

protected:
    using Catalogue::Catalogue;

    virtual ModelCatalogue* Recommend(const Choices& choices) const = 0;
    ModelCatalogue* AskHelpTree(const Choices& choices) const;
};

template <class Record>
class Category : public CategoryCatalogue {
public:
    using Selections = Record;
    using Options = OptionsOf<Record>;

    /// A `Products` code, `PRODUCT_NONE` if the choices designate no model.
    int DetermineProduct(const Options& options) const
    {
        const ModelCatalogue* model = DetermineModel(options.ToChoices());
        return model ? model->Code() : Products::PRODUCT_NONE;
    }

    /// The choices as the category's option record, with the product that they determine.
    Options OptionsFor(const Choices& choices) const
    {
        Options options(choices);
        options._intProduct = DetermineProduct(options);
        return options;
    }

protected:
    using CategoryCatalogue::CategoryCatalogue;
};

/// A category whose one dialog leads straight to a catalogue entry.
template <class Record>
class DriveCategory : public Category<Record> {
public:
    /// The entry of the model `options._intProduct`, holding that model's record and `options`.
    std::optional<Record> FindData(const OptionsOf<Record>& options) const
    {
        std::optional<Record> found;
        Record record;
        WithModelRecord(record, options._intProduct,
                        [&]<class ModelRecord>(std::optional<ModelRecord>& field) {
                            field = ResolveRecord<ModelRecord>(
                                *this->FindModel(ModelRecord::PRODUCT), options.ToChoices());
                            if (!field)
                                return;
                            Record::Fields(record) = ModelRecord::Fields(*field);
                            Record::Options(record) = options;
                            found = record;
                        });
        return found;
    }

    std::optional<Record> Resolve(const Choices& choices) const
    {
        return FindData(this->OptionsFor(choices));
    }

    /// The product of the model record that `record` holds.
    std::optional<ConfiguredProduct> Describe(const Record& record) const
    {
        std::optional<ConfiguredProduct> product;
        for (const ModelCatalogue* model : this->Models()) {
            WithModelRecord(record, model->Code(), [&](const auto& field) {
                if (field)
                    product.emplace(*model, *field);
            });
        }
        return product;
    }

    std::optional<QString> FindPicture(const Choices& choices) const override
    {
        const ModelCatalogue* model = this->DetermineModel(choices);
        return model ? model->FindPicture(choices) : std::nullopt;
    }

    std::vector<const clsAccessoryCategory*> GetAccessoryCategories(const Record& record) const
    {
        const auto& options = Record::Options(record);
        const ModelCatalogue* model = options ? this->FindModel(options->_intProduct) : nullptr;
        if (!model)
            return {};
        return model->GetAccessoryCategories(record._strCatalog);
    }

    clsAccessoryCategory* GetAccessories(const QString& strName, int intProduct,
                                         const Record& record)
    {
        ModelCatalogue* model = this->FindModel(intProduct);
        return model ? model->GetAccessories(strName, record._strCatalog) : nullptr;
    }

    /// The top level of the help tree.
    const std::vector<clsInputVoltage> _aryInputVoltages;

protected:
    DriveCategory(int code, const XmlList& element)
        : Category<Record>(code, element),
          _aryInputVoltages(ReadList<clsInputVoltage>(All(element, "HelpMeChoose")))
    {
    }

    /// Every drive's help tree begins alike, and goes on with the levels `Below`.
    template <class... Below>
    OptionTree HelpTree() const
    {
        return OptionTree::Over<clsInputVoltage, clsInputPhase, clsMotorPower, clsPowerRating,
                                Below...>(_aryInputVoltages);
    }
};

} // namespace mirelta
