/*
 * Drives a parts list through its own calls and through taps on its grid, then checks rows,
 * quantities, opened pages, cart text and the exported file. The helper struct wires one list to a
 * screen, settings, a browser that records addresses and a save dialog that waits for the test's
 * choice. AddProduct starts a configuration, HandleAccessories sets the accessories of one
 * category in it, and SaveConfiguration adds it to the finished ones. Row indexes in taps count
 * the rows shown at that moment, so expanding a row shifts those below it.
 */
#include "support/manual_save_dialog.h"
#include "support/recording_browser.h"
#include "support/screen.h"
#include "support/settings.h"
#include "workspace/fixtures.h"
#include "workspace/parts_list.h"

#include <QRandomGenerator>

namespace mirelta::test {
namespace {

using List = clsPartsList;

struct ListOptions {
    int profile = Profiles::PROFILE_ANDROID;
    bool enableCpq = false;
    bool distributor = false;
};

struct PartsList {
    // The distributor switch is set before the list is made, because the grid's place depends on
    // it: its top is at 26 with the switch and at 33 without.
    explicit PartsList(ListOptions options = {}) : settings(options.profile)
    {
        settings.changed["DistributorVersion"] = options.distributor ? "true" : "false";
        list.emplace(panel, settings, &distributor, screen.root, browser, saveDialog,
                     options.enableCpq);
    }

    /// "number*quantity" for each parent row, with a "!" if it is marked for a quote.
    QString Summary() const
    {
        QStringList rows;
        for (const PartsRow& row : list->CollapsedData())
            rows << ExtractCatalogNumber(row.Catalog) + '*' + row.QuantityText() +
                        (row.AddToQuote ? "!" : "");
        return rows.join(' ');
    }

    void Tap(int row, int column) { screen.Tap(*list->GetGrid().CellAt(row, column)); }

    Screen screen;
    Settings settings;
    RecordingBrowser browser;
    ManualSaveDialog saveDialog;
    clsDistributorData distributor{XmlDocument::Parse(
        "<D><Product><Catalog>KD</Catalog><SKU>7&7</SKU><eCatalog>page</eCatalog></Product></D>",
        {})};
    mvePartList& panel = screen.root.Part<mvePartList>("panel", {});
    // Declared last and filled in the constructor's body, so it is destroyed before the screen,
    // settings and dialog that it was given.
    std::optional<clsPartsList> list;
};

TEST(PartsList, EveryQuantityEqualsAPlainCount)
{
    // Numbers that contain each other, the link's address and a detail, and that categories share.
    const QStringList numbers{"X-1", "X-10", "X-100", "norvale", "460 V"};
    const QStringList categories{"Keypads", "Cables", "Kits"};
    PartsList p;
    // The fixed seed repeats the same steps in each run, so a failing step can be reached again.
    QRandomGenerator random(7);
    QStringList finished;
    std::optional<QString> product;
    QMap<QString, QStringList> ticks;
    // The test's own model of the configuration in work: its product, if there is one, and the
    // ticked numbers of each category. Finished configurations are kept apart because they outlast
    // a new product.
    const auto current = [&] {
        QStringList units = product ? QStringList{*product} : QStringList();
        for (const QStringList& ticked : ticks)
            units << ticked;
        return units;
    };

    for (int step = 0; step < 3000; ++step) {
        const int action = random.bounded(20);
        // With no product in work the step has to add one, whatever was drawn. A new product
        // replaces an unfinished one, so the ticks go too.
        if (action < 3 || !product) {
            product = numbers[random.bounded(numbers.size())];
            ticks.clear();
            p.list->AddProduct(Drive(*product));
        } else if (action < 14) {
            const QString& category = categories[random.bounded(categories.size())];
            ticks[category] = numbers;
            // Each number stays with a chance of one in three. The result replaces the category's
            // former ticks, and an empty list clears them.
            ticks[category].removeIf([&](const QString&) { return random.bounded(3) > 0; });
            p.list->HandleAccessories(Ticked(category, ticks[category]));
        } else if (action < 16) {
            // Tapping a row's description and calling Destroy must leave the quantities as they
            // are, so the model is not touched.
            p.Tap(0, List::DESCRIP_COL_ID);
            p.list->Destroy();
        } else {
            if (action < 18) {
                p.list->SaveConfiguration();
                finished << current();
            } else {
                // Whatever was not saved is dropped. Action 18 shows the finished configurations
                // again, and 19 clears them first, so the list comes back empty.
                p.list->ResetGrid();
                if (action == 19) {
                    p.list->ResetSavedConfiguration();
                    finished.clear();
                }
                p.list->DisplaySavedConfiguration();
            }
            product.reset();
            ticks.clear();
        }

        QStringList expected;
        for (const QString& number : numbers) {
            // Whole strings are counted, so X-1 is not found in X-10. Finished X-1 and X-10 with
            // another X-1 in work give "X-1*2" and "X-10*1"; a count of zero must have no row.
            if (const qsizetype count = (finished + current()).count(number))
                expected << number + '*' + QString::number(count);
        }
        QStringList listed;
        for (const PartsRow& row : p.list->CollapsedData())
            listed << ExtractCatalogNumber(row.Catalog) + '*' + row.QuantityText();
        ASSERT_THAT(listed, testing::UnorderedElementsAreArray(expected)) << "step " << step;
    }
}

TEST(PartsList, AProductExpandsAndItsLinksOpen)
{
    PartsList p;
    p.list->AddProduct(Drive("KD"));
    p.list->HandleAccessories(Ticked("Keypads", {"K"}));
    // The product's five details open between it and K, which moves from row 1 to row 6.
    p.Tap(0, List::DESCRIP_COL_ID);
    QStringList descriptions;
    for (const PartsRow& row : p.list->_aryData)
        descriptions << row.Description;
    EXPECT_EQ(descriptions.join('|'),
              "Drive - Kendro 20|Voltage|Phase|Power|IP Rating|Ampere Rating|K");

    // Row 1 is a detail and opens nothing, while the quantity cell of row 0 opens the product's
    // page.
    p.Tap(1, List::QTY_COL_ID);
    p.Tap(0, List::QTY_COL_ID);
    p.screen.Drag({300, 300}, {300, 260});
    EXPECT_EQ(p.list->GetGrid().Body().ScrollOffset(), 35);
    p.Tap(6, List::CATALOG_COL_ID);
    EXPECT_EQ(p.browser.opened, (QStringList{"https://www.example.com/norvale/m/products/KD",
                                             "https://www.example.com/norvale/m/products/K"}));
}

TEST(PartsList, RowsFromAFileAreNotTrusted)
{
    PartsList p;
    // The address is a local file instead of a product page. The number is still read as A, but a
    // tap on the quantity cell opens nothing.
    p.list->_arySavedData = {{.Catalog = "<a href='file:///etc/passwd'><u>A</u></a>",
                              .Quantity = 1,
                              .Expand = true,
                              .Details = {{"gone", ""}}},
                             {.Catalog = "B", .Quantity = 2}};
    p.list->DisplaySavedConfiguration();
    p.Tap(0, List::DESCRIP_COL_ID);
    p.Tap(0, List::QTY_COL_ID);
    EXPECT_EQ(p.Summary(), "A*1 B*2");
    EXPECT_TRUE(p.browser.opened.isEmpty());
}

TEST(PartsList, QuoteMarksLastAsLongAsTheirRows)
{
    for (const int profile : {Profiles::PROFILE_ANDROID, Profiles::PROFILE_IOS}) {
        PartsList p({.profile = profile, .enableCpq = true});
        p.list->AddProduct(Drive("A"));
        p.list->HandleAccessories(Ticked("Keypads", {"K"}));
        p.list->SaveConfiguration();
        EXPECT_FALSE(p.list->ItemsSelectedForCart());
        p.screen.Tap("_chkSelectAll");
        // Select all has marked both rows, and this takes the mark from K. Rows added later arrive
        // marked without a tap, as B and N show, so M has to be unmarked by hand and must stay so
        // when its category is sent again.
        p.Tap(1, List::ADD_TO_QUOTE_COL_ID);

        p.list->AddProduct(Drive("B"));
        p.list->HandleAccessories(Ticked("Kits", {"M"}));
        p.Tap(3, List::ADD_TO_QUOTE_COL_ID);
        p.list->HandleAccessories(Ticked("Kits", {"M", "N"}));
        EXPECT_EQ(p.Summary(), "A*1! K*1 B*1! M*1 N*1!");
        p.screen.Shoot(QString("parts-list-quote-%1").arg(profile));

        p.list->ExportToPDF();
        EXPECT_TRUE(p.saveDialog.proposed.isEmpty());
    }
}

TEST(PartsList, TheProfileAndTheSwitchesDecideTheGrid)
{
    const struct {
        ListOptions options;
        QRectF grid;
        int columns;
    } cases[] = {
        {{}, {0, 33, 540, 315}, 3},
        {{.distributor = true}, {0, 26, 540, 315}, 3},
        {{.profile = Profiles::PROFILE_IOS, .enableCpq = true}, {0, 33, 450, 326}, 4},
        {{.profile = Profiles::PROFILE_WEB, .enableCpq = true}, {0, 33, 345, 274}, 3},
        {{.profile = Profiles::PROFILE_VEXMOOR, .distributor = true}, {0, 26, 356, 292}, 3},
    };
    for (const auto& each : cases) {
        PartsList p(each.options);
        EXPECT_EQ(p.list->GetGrid().StageRect(), each.grid);
        EXPECT_EQ(p.list->GetGrid().ColumnCount(), each.columns);
        p.list->AddProduct(Drive("A"));
        p.screen.Tap("_chkSelectAll");
        // Only a grid with the fourth column has quote marks; without it the same tap on select
        // all puts nothing in the cart.
        EXPECT_EQ(p.list->ItemsSelectedForCart(), each.columns == 4);

        // Four digits try the narrow quantity column: the text must stay on one line and the last
        // column inside the grid.
        p.list->_aryData.front().Quantity = 8888;
        p.list->BindData();
        Grid& grid = p.list->GetGrid();
        const auto& quantity = p.screen.Get<TextField>("text", grid.CellAt(0, List::QTY_COL_ID));
        EXPECT_LT(quantity.TextSize().height(), 20) << "one line, case " << &each - cases;
        EXPECT_LE(grid.CellRect(0, each.columns - 1).right(), grid.Width());
        p.screen.Shoot(QString("parts-list-%1").arg(&each - cases));
    }
}

TEST(DistributorMode, RowsShowTheSkuOffTheMobileProfiles)
{
    for (const int profile : {Profiles::PROFILE_WEB, Profiles::PROFILE_ANDROID}) {
        const bool web = profile == Profiles::PROFILE_WEB;
        PartsList p({.profile = profile, .distributor = true});
        for (int configuration = 0; configuration < 2; ++configuration) {
            // The save comes first, so the second pass saves the configuration of the first pass
            // and its own stays in work.
            p.list->SaveConfiguration();
            p.list->AddProduct(Drive("KD"));
            p.list->HandleAccessories(Ticked("Keypads", {"K", "L"}));
        }
        // Only the configuration in work loses K, leaving KD twice, K once and L twice. Under the
        // web profile K and L have no SKU and show "*"; such rows are not joined, which makes
        // three of them.
        p.list->HandleAccessories(Ticked("Keypads", {"L"}));
        EXPECT_EQ(p.Summary(), web ? "7&7*2 **1 **1 **1" : "KD*2 K*1 L*2");
        EXPECT_EQ(p.list->_aryData.back().Description, "L");

        p.Tap(0, List::QTY_COL_ID);
        p.Tap(1, List::QTY_COL_ID);
        EXPECT_EQ(p.browser.opened.size(), web ? 1 : 2);
        EXPECT_THAT(p.browser.opened.first(),
                    HasText(web ? "/distributor/catalog/page" : "/m/products/KD"));
        EXPECT_THAT(p.list->BuildAddToCartXML(true),
                    HasText(web ? ">7&amp;7</rs-article-id>\r\n<qty>2<"
                                : ">KD</rs-article-id>\r\n<qty>2<"));
    }
}

TEST(DistributorMode, TheCartComesInBatches)
{
    PartsList p({.profile = Profiles::PROFILE_WEB, .distributor = true});
    p.settings.changed["MaxItemsInURL"] = "2";
    p.list->AddProduct(Drive("KD"));
    p.list->HandleAccessories(Ticked("Keypads", {"K", "L"}));
    // The details now shown are not items of the cart, so the count stays at three.
    p.Tap(0, List::DESCRIP_COL_ID);
    EXPECT_EQ(p.list->CartCount(), 3);

    const QString head =
        "<?xml version='1.0' encoding='UTF-8' ?>\r\n"
        "<bom-enquiry "
        "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>\r\n<enquiry-lines>\r\n";
    const QString tail = "</enquiry-lines>\r\n</bom-enquiry>";
    const QString line =
        "<enquiry-line>\r\n<enquiry-info%1>\r\n<rs-article-id>%2</rs-article-id>\r\n<qty>1</"
        "qty>\r\n"
        "</enquiry-info%1>\r\n<other-info>\r\n</other-info>\r\n</enquiry-line>\r\n";
    const QString first = head + line.arg("1", "7&amp;7") + line.arg("2", "*") + tail;
    // True starts again with the first two items and false goes on from there: one item, then
    // none. The numbers of the lines begin at 1 in each batch.
    EXPECT_EQ(p.list->BuildAddToCartXML(true), first);
    EXPECT_EQ(p.list->BuildAddToCartXML(false), head + line.arg("1", "*") + tail);
    EXPECT_EQ(p.list->BuildAddToCartXML(false), head + tail);
    EXPECT_EQ(p.list->BuildAddToCartXML(true), first);
    // With the limit unset, even the first batch is empty.
    p.settings.changed["MaxItemsInURL"] = std::nullopt;
    EXPECT_EQ(p.list->BuildAddToCartXML(true), head + tail);
}

TEST(PartsList, ThePicturesOfThePdfFollowTheirRows)
{
    PartsList p({.profile = Profiles::PROFILE_WEB});
    p.list->ExportToPDF();
    EXPECT_TRUE(p.saveDialog.proposed.isEmpty());

    // The three pictures are told apart by their widths.
    p.list->AddProduct(Drive("A", "images/BaseImages/soft_start.jpg"));
    p.list->HandleAccessories(Ticked("Kits", {"M"}, "images/BaseImages/unknown.jpg"));
    p.list->HandleAccessories(Ticked("Keypads", {"K"}));
    // M goes again, leaving A and K, so two of the three widths must be found and the third must
    // not.
    p.list->HandleAccessories(Ticked("Kits", {}));
    p.list->SaveConfiguration();
    p.list->AddProduct(Drive("A"));
    Settle();

    const QTemporaryDir folder;
    p.list->ExportToPDF();
    p.saveDialog.Choose(folder.filePath("list.pdf"));
    // Latin-1 turns each byte into one character, so plain text can be searched for among the
    // binary parts of the file.
    const QString pdf = QString::fromLatin1(ReadFile(folder.filePath("list.pdf")));
    EXPECT_THAT(pdf, testing::AllOf(HasText("/Width 333"), HasText("/Width 385"),
                                    testing::Not(HasText("/Width 450"))));
}

} // namespace
} // namespace mirelta::test
