/*
 * Exports parts rows to PDF files and reads them back with the command-line tools pdftotext,
 * pdftoppm and qpdf, which have to be installed. In the fixture, Export writes the file at `path`;
 * Pages, Rendered and RowPlaces then run a tool on that file and return its text, its first page
 * as an image or the place of each row. A later export to the same path replaces the file, so its
 * results have to be read before that. The last two tests stand apart and cover the desktop save
 * dialog and the date text.
 */
#include "support/manual_save_dialog.h"
#include "support/screen.h"
#include "support/settings.h"
#include "workspace/create_pdf.h"
#include "workspace/date_functions.h"

#include <QApplication>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>

namespace mirelta::test {
namespace {

using namespace testing;

// Runs a program to its end and returns what it printed. One that does not finish, or ends with a
// code other than 0, fails the test, but the function still returns and the test goes on.
QByteArray OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << qPrintable(program);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

PartsRow Row(const QString& description, const QString& number, qint64 quantity = 1,
             const QString& picture = {}, const std::vector<PartsRow::Detail>& details = {})
{
    return {.Description = description,
            .ImagePath = "images/" + picture,
            .Catalog = QString("<a href='https://example.com/%1'><u>%1</u></a>").arg(number),
            .Quantity = quantity,
            .Details = details};
}

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

struct Pdf : Test {
    Settings settings;
    Screen screen;
    ManualSaveDialog dialog;
    QTemporaryDir folder;
    // Must follow `folder`, which it is made from.
    QString path = folder.filePath("list.pdf");

    void Export(const PartsRows& rows, const std::vector<QImage>& images = {})
    {
        clsCreatePDF exporter(settings, screen.root, dialog);
        // Gives the exporter's loading of its logo time to end before the pages are made.
        Settle();
        exporter.CreatePDF(rows, images);
        dialog.Choose(path);
    }

    QStringList Pages(const QString& mode = "-layout") const
    {
        // pdftotext ends each page with a form feed, so the empty piece after the last one is
        // dropped to keep the count of pages right.
        return QString(OutputOf("pdftotext", {mode, path, "-"})).split('\f', Qt::SkipEmptyParts);
    }

    /// The first page, at one pixel to the millimetre.
    QImage Rendered() const
    {
        return QImage::fromData(OutputOf("pdftoppm", {"-r", "25.4", "-singlefile", path}));
    }

    /// Each word "Row" as its page and the top of its line, such as "1:63".
    QString RowPlaces() const
    {
        const QRegularExpression word(R"re(yMin="([\d.]+)"[^>]*>Row<)re");
        // The text before the first page element lands at index 0, so the loop starts at 1 and the
        // index is the page number.
        const QStringList pages = Pages("-bbox").join("").split("<page ");
        QStringList places;
        for (int page = 1; page < pages.size(); ++page) {
            for (const auto& match : word.globalMatch(pages[page])) {
                // Points become millimetres: 178.6 * 25.4 / 72 is about 63.0, which gives 63.
                const int y = qRound(match.captured(1).toDouble() * 25.4 / 72);
                places << QString("%1:%2").arg(page).arg(y);
            }
        }
        return places.join(' ');
    }
};

TEST_F(Pdf, ExportsProductsAndAccessoriesOverSeveralPages)
{
    const PartsRows rows{
        Row("Drive - Kendro 50", "KD50-2T-0050", 2, "Products/kendro_50_frame_2.svg",
            {{"Input Voltage", "230 V"},
             {"Input Phase", "Three Phase"},
             {"Power Rating", "5 HP"},
             {"IP Rating", "IP21"},
             {"Ampere Rating", "16.4 A"}}),
        Row("Graphic keypad", "NA-KP-210", 2, "Accessories/graphic_keypad.png"),
        Row("Wall mounting kit, frame 2", "NA-MK-502", 2, "Accessories/wall_plate.png"),
        Row("Building network communication card", "NA-OC-350", 1,
            "Accessories/communication_card.png"),
        Row("Soft Start - Pellum 15", "PL15-4-066A", 1, "Products/pellum_15_frame_2.svg",
            {{"Control Power Supply", "230 V AC"},
             {"Input Phase", "Three Phase"},
             {"Input Voltage", "460 V"},
             {"Power Rating", "50 HP"},
             {"IP Rating", "IP20"},
             {"Ampere Rating", "66 A"},
             {"Start/Stop Time", "1 - 30 s / 0 - 30 s"},
             {"Starts per Hour", "10"}}),
        Row("USB programming cable", "NA-CT-100", 1, "Accessories/usb_cable.png"),
        Row("Drive - Kendro 10", "KD10-1S-0010H", 12, "Products/kendro_10_frame_2.svg",
            {{"Input Voltage", "115 V"},
             {"Input Phase", "Single Phase"},
             {"Power Rating", "1 HP"},
             {"Heat Sink", "With Heat Sink"},
             {"IP Rating", "IP20"},
             {"Ampere Rating", "4.5 A"}}),
        Row("Spring-clamp control terminal block", "NA-IO-710", 12,
            "Accessories/terminal_block.png"),
        Row("Remote LED keypad", "NA-KP-110", 4, "Accessories/led_keypad.png"),
    };
    std::vector<QImage> images;
    for (const PartsRow& row : rows) {
        PictureRequest request("test", screen.root);
        request.Load(row.ImagePath, [&](const Picture& loaded) { images.push_back(loaded.image); });
        // Each picture has to arrive before the next is asked for, because the images are matched
        // to the rows by their order.
        Settle();
    }
    path = ArtifactPath("parts-list.pdf");
    Export(rows, images);

    EXPECT_THAT(screen.Messages(), IsEmpty());
    EXPECT_THAT(dialog.proposed, ElementsAre(settings.Text("PDFDefaultFilename")));
    OutputOf("qpdf", {"--check", path});
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 3);
    const int pageOfRow[] = {0, 0, 0, 0, 1, 1, 2, 2, 2};
    for (size_t index = 0; index < rows.size(); ++index) {
        const PartsRow& row = rows[index];
        // Runs of blanks and line ends become single blanks, so a number and its quantity stand
        // side by side however wide the columns are.
        const QString page = pages[pageOfRow[index]].simplified();
        EXPECT_THAT(page, HasText(ExtractCatalogNumber(row.Catalog) + ' ' + row.QuantityText()));
        for (const PartsRow::Detail& detail : row.Details)
            EXPECT_THAT(page, HasText(detail.label + ' ' + detail.data));
    }
    for (int index = 0; index < pages.size(); ++index) {
        const QString page = pages[index].simplified();
        for (const char* key : {"PDFTitle", "PDFQuantityHeaderText", "PDFDisclaimerText"})
            EXPECT_THAT(page, HasText(settings.Text(key)));
        EXPECT_THAT(page, HasText(settings.Text("PDFCopyrightTextLine1") + ' ' +
                                  QString::number(index + 1)));
        EXPECT_THAT(page, Not(HasText("href")));
    }
}

TEST_F(Pdf, StartsANewPageForABlockThatDoesNotFit)
{
    // Each case gives the number of details per row. The places fit lines of 15 mm, eleven to a
    // page: twelve details and their name fill one page and two lines of the next, so the
    // following row is at 63 + 2 * 15 = 93. With 22 details one line is left for the fourth page,
    // and the next row is at 78.
    const struct {
        std::vector<size_t> detailCounts;
        QString places;
        int pages;
    } cases[] = {
        {{}, "", 1},
        {{0, 0, 0, 0, 0, 0, 0}, "1:63 1:93 1:123 1:153 1:183 1:213 2:63", 2},
        {{3, 0}, "1:63 1:123", 1},
        {{10}, "1:63", 1},
        {{0, 8}, "1:63 1:93", 1},
        {{0, 9}, "1:63 2:63", 2},
        {{12, 0}, "1:63 2:93", 2},
        {{0, 22, 0}, "1:63 2:63 4:78", 4},
    };
    for (const auto& expected : cases) {
        PartsRows rows;
        for (const size_t count : expected.detailCounts)
            rows.push_back(Row("Row", "N", 1, {}, {count, {"Label", "Data"}}));
        Export(rows);
        EXPECT_EQ(RowPlaces(), expected.places);
        EXPECT_EQ(Pages().size(), expected.pages) << qPrintable(expected.places);
    }
}

TEST_F(Pdf, GivesEachParentRowItsOwnPicture)
{
    PartsRows rows(6, Row("Row", "N"));
    // A detail row uses up no picture, so the four images go to rows 0, 2, 3 and 4. The empty and
    // the transparent image leave white, and no image is left for row 5.
    rows[1].dataType = PartsRow::DATA_TYPE_DETAIL;
    Export(
        rows,
        {Filled({9, 9}, Qt::red), {}, Filled({5, 10}, Qt::blue), Filled({9, 9}, Qt::transparent)});

    const QImage page = Rendered();
    QStringList middles;
    for (int y = 65; y < 230; y += 30)
        middles << page.pixelColor(33, y).name();
    EXPECT_THAT(middles,
                ElementsAre("#ff0000", "#ffffff", "#ffffff", "#0000ff", "#ffffff", "#ffffff"));
    EXPECT_NE(page.pixelColor(24, 56), Qt::white) << "a square picture fills its box";
    EXPECT_EQ(page.pixelColor(25, 155), Qt::white) << "a narrow picture is not stretched";
    EXPECT_NE(page.pixelColor(96, 261), Qt::white) << "the logo lies below the footer rule";
}

TEST_F(Pdf, PrintsWhatTheFontsHoldAndBreaksLongWords)
{
    Export({Row("© 40 °C é e\u0301 – € Ÿ (\\)", "Ω😀x"), Row(QString(20, 'W'), "N")});

    // The e with a separate accent comes out as one letter, while the omega and the emoji each
    // give one question mark. The word of 20 letters breaks after 15; its other 5 follow the
    // number and quantity because they are on the next line.
    EXPECT_THAT(Pages().join("").simplified(),
                AllOf(HasText("© 40 °C é é – € Ÿ (\\) ??x 1"),
                      HasText(QString(15, 'W') + " N 1 " + QString(5, 'W'))));
}

TEST_F(Pdf, ReportsAMissingLogoAndGoesOnWithoutIt)
{
    settings.changed["PDFNorvaleLogoURL"] = "images/none.png";
    Export({Row("Keypad", "NA-1")});

    EXPECT_THAT(screen.Messages(),
                ElementsAre(HasText("clsCreatePDF - Cannot load images/none.png")));
    EXPECT_THAT(Pages(), ElementsAre(HasText("NA-1")));
}

TEST_F(Pdf, ReportsAFailedSaveEvenAfterTheExporterHasGone)
{
    // The temporary exporter is gone at the end of this statement, while the dialog still waits.
    // The write then fails because the folder "none" does not exist, and the error must reach the
    // screen without the exporter.
    clsCreatePDF(settings, screen.root, dialog).CreatePDF({}, {});
    dialog.Choose(folder.filePath("none/list.pdf"));

    EXPECT_THAT(screen.Messages(), ElementsAre(HasText("clsCreatePDF - Cannot write")));
}

TEST(DesktopSaveFileDialog, WritesTheFileOnlyWhenAccepted)
{
    const QTemporaryDir folder;
    DesktopSaveFileDialog dialog;
    // Rejecting goes first, since a file from the accepted pass would still be there.
    for (const bool accepted : {false, true}) {
        dialog.Save("A list.pdf", "bytes",
                    [](const QString& error) { FAIL() << qPrintable(error); });
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(shown);
        EXPECT_THAT(shown->selectedFiles(), ElementsAre(HasText("/A list.pdf")));
        if (QWidget* focused = shown->focusWidget())
            focused->clearFocus(); // or the dialog keeps the name that is being edited
        shown->selectFile(folder.filePath("mine"));
        // QFileDialog's accept is protected, so it is called by name through the meta-object. The
        // chosen name "mine" is saved with a .pdf ending.
        QMetaObject::invokeMethod(shown, accepted ? "accept" : "reject");
        EXPECT_EQ(QFile::exists(folder.filePath("mine.pdf")), accepted);
    }
    EXPECT_EQ(ReadFile(folder.filePath("mine.pdf")), "bytes");
}

TEST(DateFunctions, FillsTheTemplateFromTheConfiguredNames)
{
    Settings settings;
    settings.changed = {{"WeekdaysText", "Su, Mo, Tu, We, Th, Fr, Sa"},
                        {"MonthsText", "Jan,Feb"},
                        {"DateFormat", "{weekday}|{month}|{date}|{year}|{year}"}};

    EXPECT_EQ(DateFunctions::DateString(settings, {2023, 1, 1}), "Su|Jan|1|2023|{year}");
    // Names are split at commas and keep their blanks, hence " Sa". December has no name in a list
    // of two and gives nothing. A placeholder is filled only where it first occurs, so the second
    // {year} stays.
    EXPECT_EQ(DateFunctions::DateString(settings, {2023, 12, 30}), " Sa||30|2023|{year}");
}

} // namespace
} // namespace mirelta::test
