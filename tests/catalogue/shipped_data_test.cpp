/*
 * Walks the shipped product data end to end and checks that it is complete and consistent.
 * ForEachPath runs through the combinations an option tree offers and hands each finished one to a
 * callback. The first two tests use it to gather numbers, pictures and meanings in sets, and judge
 * most of these once the walk is over, so that a repeated entry is checked once. The last test
 * leaves the trees alone and compares the keys of the text file with the string literals in the
 * source tree.
 */
#include "catalogue/families.h"
#include "support/catalogues.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

namespace mirelta::test {
namespace {

// Depth-first walk. The choices are passed by value, so what a deeper level sets never leaks back
// to a sibling entry; only the current level's value is overwritten in the loop. With two entries
// on the first level and three under each of them, the callback runs six times.
void ForEachPath(const OptionTree& tree, Choices choices,
                 const std::function<void(const Choices&)>& visit, std::size_t depth = 0)
{
    const bool more = depth < tree.Levels().size();
    // The depth check keeps the index inside the levels. An empty list then means either that no
    // level is left or that this level offers nothing here, and both end the path: levels further
    // down are not asked.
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
    // Starting point for the category trees, which are walked as if the user had asked for help
    // rather than named a model.
    helped[Group::SelectionType].value = "Help me choose";

    for (const Catalogue* category : std::initializer_list<const Catalogue*>{
             &all.softStarts, &all.variableTorque, &all.constantTorque, &all.process}) {
        pictures << category->_strBaseImage;
        // The process category's own tree is left out, but its models are walked below like those
        // of the others.
        if (category != &all.process)
            ForEachPath(category->Tree(), helped, [&](const Choices& path) {
                pictures << category->FindPicture(path).value();
            });
        for (const ModelCatalogue* model : category->Models()) {
            pictures << model->_strBaseImage;
            ForEachPath(model->Tree(), {}, [&](const Choices& path) {
                const clsProduct* product = model->FindProduct(path);
                // A failed ASSERT inside a lambda returns from the lambda only. It keeps the lines
                // below from using a null product, while the walk goes on with the next path.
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

    // Counts distinct numbers, since the set drops repeats. The bound catches a walk that has
    // shrunk and would otherwise pass with little checked.
    EXPECT_GE(numbers.size(), 300);
    pictures << all.settings.Text("UnknownImagePath") << all.settings.Text("PDFNorvaleLogoURL");
    // A null image covers both a file that is not there and one that Qt cannot decode.
    for (const QString& picture : pictures)
        EXPECT_FALSE(QImage(ShippedAssets().filePath(picture)).isNull()) << qPrintable(picture);
}

TEST(ShippedData, ANumberStandsForOnePart)
{
    const Catalogues all;
    // Accessories whose description contains one of these words are told apart by the product's
    // picture instead of by their description.
    const QRegularExpression sized("frame|DC bus link|shield clamp");
    QMap<QString, QSet<QString>> meanings;
    const auto visit = [&](const ModelCatalogue& model, const Choices& path) {
        const clsProduct& product = *model.FindProduct(path);
        const QString& phase = path[Group::InputPhase].value;
        // A product number means its input phase here, so one number reached under two different
        // phases collects two meanings and fails at the end.
        meanings[product._strCatalog] << phase;
        QStringList offered;
        for (const clsAccessoryCategory& category : model._aryAccessoryCategories) {
            for (const clsAccessory& accessory : category._aryAccessories) {
                if (!accessory.Fits(product._strCatalog))
                    continue;
                offered << accessory._strDescription;
                // A product's picture is that of its model and frame.
                meanings[accessory._strCatalog]
                    << (offered.last().contains(sized) ? product._strImage : offered.last());
            }
        }
        // removeDuplicates returns how many entries it dropped, so zero says that no two
        // accessories fitting this product share a description.
        EXPECT_EQ(offered.removeDuplicates(), 0) << qPrintable(product._strCatalog);
        // Reads as an implication: an accessory described as three-pole may fit a product only
        // when its phase is "3-Phase".
        EXPECT_TRUE(phase == "3-Phase" || offered.filter("Three-pole").isEmpty())
            << qPrintable(product._strCatalog);
    };
    for (const Catalogue* category : std::initializer_list<const Catalogue*>{
             &all.softStarts, &all.variableTorque, &all.constantTorque, &all.process}) {
        for (const ModelCatalogue* model : category->Models())
            ForEachPath(model->Tree(), {}, [&](const Choices& path) { visit(*model, path); });
    }
    // Judged after all four categories are done, because the clashing uses of a number may sit in
    // different models.
    for (const auto& [number, meant] : meanings.asKeyValueRange())
        EXPECT_EQ(meant.size(), 1) << qPrintable(number);
}

TEST(ShippedData, TheTextsAndTheSourcesAgreeOnTheKeys)
{
    QString sources;
    QDirIterator files(MIRELTA_SOURCE_DIR "/src", {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        sources += QString::fromUtf8(ReadFile(files.next()));

    const auto texts = XmlDocument::Parse(ReadFile(ShippedAssets().filePath("Data.xml")), {});
    QSet<QString> configured;
    for (const XmlElement& object : texts.Root().All("DemoData/Object")) {
        const QString key = object.Text("Name");
        configured << key;
        EXPECT_NE(object.Text("Value"), "") << qPrintable(key);
        // The comparison works in both directions: a key must occur in the sources, except
        // ProductLine, which must not. The added quotes demand a whole literal, so "HeaderText" in
        // the sources would not count as a use of a key named Text.
        EXPECT_EQ(sources.contains('"' + key + '"'), key != "ProductLine") << qPrintable(key);
    }
    // Distinct names are counted, so adding a key to the text file or taking one out means
    // changing this number too.
    EXPECT_EQ(configured.size(), 177);
}

} // namespace
} // namespace mirelta::test
