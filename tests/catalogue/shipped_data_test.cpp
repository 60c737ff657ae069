#include "catalogue/families.h"
#include "support/catalogues.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

namespace mirelta::test {
namespace {

void ForEachPath(const OptionTree& tree, Choices choices,
                 const std::function<void(const Choices&)>& visit, std::size_t depth = 0)
{
    const bool more = depth < tree.Levels().size();
    const QStringList entries = more ? tree.Entries(tree.Levels()[depth], choices) : QStringList();
    if (entries.isEmpty())
        visit(choices);
    for (const QString& entry : entries) {
        choices[tree.Levels()[depth]].value = entry;
        ForEachPath(tree, choices, visit, depth + 1);
    }
}

TEST(ShippedData, EveryPathEndsInAProductWithAPicture)
{
    const Catalogues all;
    QSet<QString> numbers;
    QSet<QString> pictures;
    Choices helped;
    helped[Group::SelectionType].value = "Help me choose";

    for (const Catalogue* category : std::initializer_list<const Catalogue*>{
             &all.softStarts, &all.variableTorque, &all.constantTorque, &all.process}) {
        pictures << category->_strBaseImage;
        if (category != &all.process)
            ForEachPath(category->Tree(), helped, [&](const Choices& path) {
                pictures << category->FindPicture(path).value();
            });
        for (const ModelCatalogue* model : category->Models()) {
            pictures << model->_strBaseImage;
            ForEachPath(model->Tree(), {}, [&](const Choices& path) {
                const clsProduct* product = model->FindProduct(path);
                ASSERT_TRUE(product) << qPrintable(model->Name());
                EXPECT_FALSE(model->GetAccessoryCategories(product->_strCatalog).empty());
                numbers << product->_strCatalog;
                pictures << product->_strImage;
            });
            for (const clsAccessoryCategory& accessories : model->_aryAccessoryCategories) {
                pictures << accessories._strImage;
                for (const clsAccessory& accessory : accessories._aryAccessories)
                    pictures << accessory._strImage;
            }
        }
    }

    const auto families = XmlDocument::Parse(
        ReadFile(ShippedAssets().filePath("Norvale - Product Families.xml")), {});
    const std::vector<clsFamily> list =
        clsFamilies{{families.Root().All("Families")}}.GetFamilies();
    EXPECT_EQ(list.at(0)._strFamily, "All Drive & Soft Start Families");
    for (const clsFamily& family : list)
        pictures << family._strImage;

    EXPECT_GE(numbers.size(), 300);
    pictures << all.settings.Text("UnknownImagePath") << all.settings.Text("PDFNorvaleLogoURL");
    for (const QString& picture : pictures)
        EXPECT_FALSE(QImage(ShippedAssets().filePath(picture)).isNull()) << qPrintable(picture);
}

/// A key is told from other string literals by the call that it is given to, or by its ending.
TEST(ShippedData, EveryKeyThatTheSourcesNameIsConfigured)
{
    const QRegularExpression key(
        R"re((?:(?:\bGetData|(?<![a-z]\.|Set)\bText|[sr]\.Text)\(|Keyword\(\w+, |(?="[A-Z]\w+(?:Text|URLs?|Template|Message|GridColumn)"))"([A-Z]\w+|iOS\w+)")re");
    const Settings settings;
    QSet<QString> keys;
    QDirIterator sources(MIRELTA_SOURCE_DIR "/src", {"*.cpp", "*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        if (const QString path = sources.next(); !path.contains("/src/platform/")) {
            for (const QRegularExpressionMatch& match :
                 key.globalMatch(QString::fromUtf8(ReadFile(path))))
                keys << match.captured(1);
        }
    }
    keys.remove("DisplayText"); // an element of the product file
    EXPECT_GT(keys.size(), 50);
    for (const QString& each : keys)
        EXPECT_NE(settings.Text(each), "");
}

} // namespace
} // namespace mirelta::test
