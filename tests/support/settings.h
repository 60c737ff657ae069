#pragma once

#include "catalogue/app_settings.h"
#include "controller/text_store.h"
#include "support/environment.h"

#include <map>

namespace mirelta::test {

/// The shipped texts under any profile, with the changes that a test makes.
class Settings : public AppSettings {
public:
    explicit Settings(int profile = Profiles::PROFILE_ANDROID) : AppSettings(profile) {}

    /// `std::nullopt` takes a key away.
    std::map<QString, std::optional<QString>> changed;

    std::optional<QString> GetData(const QString& strKey) const override
    {
        if (changed.contains(strKey))
            return changed.at(strKey);
        std::optional<QString> text = _shipped.GetData(strKey);
        EXPECT_TRUE(text) << "Data.xml lacks " << qPrintable(strKey);
        return text;
    }

private:
    clsDemoData _shipped{XmlDocument::Parse(ReadFile(ShippedAssets().filePath("Data.xml")), {})};
};

} // namespace mirelta::test
