/*
 * Checks how choices and catalogue numbers lead to products, accessories, pictures and distributor
 * data, on small catalogues written for each test. Most tests build XML with helpers, load it
 * through Catalogues or XmlDocument, and ask the resulting objects directly. The data holds near
 * misses on purpose, such as repeated IDs, stray blanks, different case and branches that lead
 * nowhere, so a looser or less patient search would give a different answer. The order of the
 * elements matters, because several tests expect the first match to win.
 */
#include "catalogue/distributor_data.h"
#include "catalogue/scaling.h"
#include "support/catalogues.h"

namespace mirelta::test {
namespace {

QByteArray Accessory(const QByteArray& description, const QByteArray& fits)
{
    return Element("Accessories", Element("Accessory", Element("Description", description) +
                                                           Node("CompatibleProduct", fits)));
}

// Values and descriptions alternate in the constructor. "Voltage" is the one description that is
// filled in, and a later test looks for it in the resolved record.
Choices DriveChoices(const QString& selectionType, const QString& rating,
                     const QString& functionality = {}, const QString& option = {})
{
    return clsConstantTorqueDriveOptions(selectionType, "", "230 V", "Voltage", "3-Phase", "", "HP",
                                         "", rating, "", "Plate", "", functionality, "", option, "")
        .ToChoices();
}

TEST(Scaling, FactorsAndFittedPictures)
{
    // 1.25 is 1000 / 800 and 0.78125 is 1000 / 1280. In the third call 960 / 1280 and 600 / 800
    // are both 0.75.
    EXPECT_EQ(Resolutions::ScalingFactor(Resolutions::SCALE_WIDTH, 1000, 1000), 1.25);
    EXPECT_EQ(Resolutions::ScalingFactor(Resolutions::SCALE_HEIGHT, 1000, 1000), 0.78125);
    EXPECT_EQ(Resolutions::ScalingFactor(7, 960, 600), 0.75);
    // Fractions are dropped: 300 * 75 / 400 is 56.25 and becomes 56. A picture that already fits
    // is not enlarged, but 50.5 still becomes 50. A height of 0 has to pass through without harm.
    for (const auto& [size, fitted] : {std::pair<QSizeF, QSizeF>{{400, 300}, {75, 56}},
                                       {{300, 400}, {56, 75}},
                                       {{50.5, 40}, {50, 40}},
                                       {{281, 100}, {74, 26}},
                                       {{100, 0}, {75, 0}}}) {
        Picture picture{{}, size};
        EXPECT_EQ(ImageFunctions::ResizeImage(picture, 75, 75).size, fitted);
    }
}

TEST(ModelLookup, BacktracksAndComparesExactly)
{
    // The first branch offers "1 HP" with ID 01, which no product has, so the search must go on to
    // the second. There the blanks around the value are trimmed and ID 1 leads to two products, of
    // which the first is taken. IDs compare as text, so 01 is not 1.
    const Catalogues all(
        DriveFile("ConstantTorque",
                  Element("Kendro30",
                          DriveBranch(Node("PowerRating", "1 HP", Id("01")) +
                                      "<PowerRating><Value>stray</Value><ID>1</ID></PowerRating>") +
                              DriveBranch(Node("PowerRating", " 1 HP ", Id("1")) +
                                          Node("PowerRating", "2 HP", Id("9"))) +
                              Product("1", "first") + Product("1", "second"))));
    const clsKendro30s& model = all.constantTorque._clsKendro30s;
    const auto find = [&](const char* rating) {
        const auto record = model.FindData(clsKendro30Options(DriveChoices({}, rating)));
        return record ? record->_strCatalog : "none";
    };
    EXPECT_EQ(find("1 HP"), "first");
    // Blanks are trimmed in the file but not in the question, so "1 HP " finds nothing. "2 HP" is
    // in the tree, but no product has its ID 9.
    for (const char* rating : {"1 hp", "1 HP ", "2 HP", "stray"})
        EXPECT_EQ(find(rating), "none") << rating;

    const Choices choices = DriveChoices({}, {});
    // The entries of both branches come in file order with the repeat kept. Given Levels() as
    // well, the call leaves just one.
    EXPECT_EQ(model.Tree().Entries(Group::PowerRating, choices),
              (QStringList{"1 HP", "1 HP", "2 HP"}));
    EXPECT_EQ(model.Tree().Entries(Group::PowerRating, choices, model.Tree().Levels()),
              QStringList{"1 HP"});
    // A model that the file does not mention still has a first element, with empty lists.
    EXPECT_TRUE(all.process._clsKendro70s._aryKendro70s[0]._aryInputVoltages.empty());
}

TEST(ModelLookup, ASoftStarterSearchesTheProductsOfItsOwnTopNode)
{
    // The same tree and the same ID stand under both supplies, so only the top node tells the two
    // products apart. A search through all products would meet "for AC" first.
    const QByteArray below = Node(
        "InputPhase", "3",
        Node("MotorPower", "HP", Node("InputVoltage", "230 V", Node("PowerRating", "5", Id("1")))));
    const Catalogues all(Element(
        "Products",
        Element("SoftStart",
                Element("Pellum15",
                        Node("ControlPowerSupply", "AC", below + Product("1", "for AC")) +
                            Node("ControlPowerSupply", "DC", below + Product("1", "for DC"))))));
    const clsPellum15Options options("DC", "", "3", "", "HP", "", "230 V", "", "5", "");
    EXPECT_EQ(all.softStarts._clsPellum15s.FindData(options).value()._strCatalog, "for DC");
}

TEST(HelpMeChoose, AFunctionalityAnswersItselfUnlessItHasOptions)
{
    // An ID here is a model's display text: "Ten" means the Kendro10 below, while "Kendro 20" is
    // no model's text in this file. "Network" comes twice, first with an ID of its own beside an
    // option, then with another option only.
    const QByteArray functionalities =
        Node("Functionality", "Simple", Id("Ten")) +
        Node("Functionality", "Alien", Id("Kendro 20")) +
        Node("Functionality", "Network", Id("Ten") + Node("Option", "Book", Id("Forty"))) +
        Node("Functionality", "Network", Node("Option", "Cube", Id("Ten")));
    const Catalogues all(DriveFile(
        "ConstantTorque",
        Element("HelpMeChoose",
                DriveBranch(Node("PowerRating", "1", Node("HeatSink", "Plate", functionalities)))) +
            Element("Kendro10",
                    Element("DisplayText", "Ten") + Product("p", "by rating") +
                        Product("h", "by heat sink") +
                        DriveBranch(Node("PowerRating", "1",
                                         Id("p") + Node("HeatSink", "Plate", Id("h"))))) +
            Element("Kendro30", Element("DisplayText", "Thirty")) +
            Element("Kendro60", Element("DisplayText", "Sixty")) +
            Element("Kendro40", Element("DisplayText", "Forty"))));
    // "Book" gives Forty from the first "Network", and "Cube" is found only by going on to the
    // second. With no option the answer is none, although the first "Network" has the ID Ten.
    // "Sixty" names its model directly, so the help tree has no say.
    const struct {
        Choices choices;
        int product;
    } cases[] = {
        {DriveChoices("Help", "1", "Simple", "ignored"), Products::PRODUCT_KENDRO_10},
        {DriveChoices("Help", "1", "Network", "Book"), Products::PRODUCT_KENDRO_40},
        {DriveChoices("Help", "1", "Network", "Cube"), Products::PRODUCT_KENDRO_10},
        {DriveChoices("Help", "1", "Network", ""), Products::PRODUCT_NONE},
        {DriveChoices("Help", "1", "Alien"), Products::PRODUCT_NONE},
        {DriveChoices("", "1", "Simple"), Products::PRODUCT_NONE},
        {DriveChoices("Sixty", "1", "Simple"), Products::PRODUCT_KENDRO_60},
    };
    for (const auto& each : cases)
        EXPECT_EQ(all.constantTorque.OptionsFor(each.choices)._intProduct, each.product)
            << &each - cases;

    // The Kendro10's own tree has ID p at the rating and h at the heat sink below it, and the
    // deeper one wins. The second case picks the Kendro40, which has no products here, so nothing
    // resolves.
    const auto record = all.constantTorque.Resolve(cases[0].choices).value();
    EXPECT_EQ(record._strCatalog, "by heat sink");
    EXPECT_EQ(record._clsKendro10Selections.value()
                  ._clsKendro10Options.value()
                  ._strInputVoltageDescription,
              "Voltage");
    EXPECT_FALSE(record._clsKendro40Selections);
    EXPECT_FALSE(all.constantTorque.Resolve(cases[1].choices));
}

TEST(HelpMeChoose, OnePhaseAlwaysMeansThePellum05)
{
    Catalogues all;
    const clsSoftStartOptions options("Help", "", "1-Phase", "", "none", "", "none", "");
    EXPECT_EQ(all.softStarts.FindImage(options), "images/BaseImages/pellum_05.jpg");
    // The setting changes after the catalogue is built and still takes effect, so the text must
    // not be copied at construction. With the setting gone, a blank phase must not count as equal
    // to it.
    all.settings.changed["OnePhaseText"] = std::nullopt;
    EXPECT_EQ(all.softStarts.FindImage(options), all.settings.Text("UnknownImagePath"));
    EXPECT_EQ(
        all.softStarts.DetermineProduct(clsSoftStartOptions("Help", "", "", "", "", "", "", "")),
        Products::PRODUCT_NONE);
}

TEST(Accessories, FitByFragmentAndOpenByTheirWholeName)
{
    Catalogues all(DriveFile(
        "Process",
        Element("Kendro70", Node("AccessoryCategory", "Remote Keypads", Accessory("any", "All")) +
                                Node("AccessoryCategory", "Keypads",
                                     Accessory("lower case", "all") + Accessory("frame", "-4T-")) +
                                Node("AccessoryCategory", "Empty"))));
    clsKendro70s& model = all.process._clsKendro70s;
    // "All" fits any number and "-4T-" fits as a part of KD-4T-1, which makes two categories.
    // KD-2T-1 keeps only the first. Lower-case "all" fits neither, and the empty category is not
    // offered.
    EXPECT_EQ(model.GetAccessoryCategories("KD-4T-1").size(), 2);
    EXPECT_EQ(model.GetAccessoryCategories("KD-2T-1").size(), 1);

    // "Remote" is enough to open "Remote Keypads". "Keypads" is also part of that earlier name,
    // yet it has to open the category that is called exactly so.
    EXPECT_EQ(model.GetAccessories("Remote", "")->_strCategory, "Remote Keypads");
    EXPECT_EQ(model.GetAccessories("Cables", ""), nullptr);
    // Opening a category also marks each accessory as compatible or not with the number given. The
    // pointer leads into the model itself, so the flags set through it further down change what
    // the model offers.
    clsAccessoryCategory* keypads = model.GetAccessories("Keypads", "KD-4T-1");
    ASSERT_EQ(keypads->_strCategory, "Keypads");
    EXPECT_FALSE(keypads->_aryAccessories[0]._blnCompatible);
    EXPECT_TRUE(keypads->_aryAccessories[1]._blnCompatible);

    // The category passes both on to the model that is named, if one is.
    clsProcessDriveSelections record;
    record._strCatalog = "KD-4T-1";
    EXPECT_TRUE(all.process.GetAccessoryCategories(record).empty());
    record._clsProcessDriveOptions.emplace()._intProduct = Products::PRODUCT_KENDRO_70;
    EXPECT_EQ(all.process.GetAccessoryCategories(record).size(), 2);
    EXPECT_EQ(all.process.GetAccessories("Keypads", Products::PRODUCT_KENDRO_70, record), keypads);
    EXPECT_EQ(all.process.GetAccessories("Keypads", Products::PRODUCT_KENDRO_10, record), nullptr);

    // A category whose fitting accessory has been added is no longer offered, so the count falls
    // from 2 to 1 until the reset.
    keypads->_blnAdded = keypads->_aryAccessories[1]._blnAdded = true;
    EXPECT_EQ(model.GetAccessoryCategories("KD-4T-1").size(), 1);
    all.process.ResetAccessories();
    EXPECT_EQ(model.GetAccessoryCategories("KD-4T-1").size(), 2);
    EXPECT_FALSE(keypads->_aryAccessories[1]._blnAdded);
}

TEST(DistributorData, FindsTheFirstProductWithExactlyThatNumber)
{
    // SKU 1 is passed over because its product has two Catalog elements, and SKU 2 comes before 3.
    // The product with SKU 0 has no Catalog, and a blank search must not find it.
    const clsDistributorData data(XmlDocument::Parse(R"(<Any><Product><SKU>0</SKU></Product>
        <Product><Catalog>A</Catalog><Catalog>A</Catalog><SKU>1</SKU></Product>
        <Product><Catalog>A</Catalog><SKU>2</SKU><eCatalog>e</eCatalog></Product>
        <Product><Catalog>A</Catalog><SKU>3</SKU></Product></Any>)",
                                                     {}));
    const clsDistibutorProduct found = data.FindDistributorData("A").value();
    EXPECT_EQ(found._strSKU + found._strECatalog, "2e");
    EXPECT_FALSE(data.FindDistributorData("a"));
    EXPECT_FALSE(data.FindDistributorData(""));
}

} // namespace
} // namespace mirelta::test
