/*
 * Walks through the send-info flow, a message screen followed by a link picker, by tapping and
 * typing, and checks the mail handed to a composer. Start loads the data, builds clsSendInfo on
 * the fixture's screen and storage, and records its CANCEL and COMPLETE events as words.
 * UseSmallData therefore has to come before Start. Storage outlives a Start, so a second one shows
 * what a restart brings back.
 */
#include "platform/ui/toggles.h"
#include "sharing/send_info.h"
#include "support/assets_copy.h"
#include "support/draft_reader.h"
#include "support/loaded_controller.h"
#include "support/recording_composer.h"

namespace mirelta::test {
namespace {

using testing::ElementsAre;

constexpr const char* FAMILIES_FILE = "Norvale - Product Families.xml";
constexpr const char* MESSAGE_FILE = "MRLEMAILBODY.dat";

// Both families have links named A and B, so a tick kept by link name alone would turn up under
// the wrong family. The bare & in a value and in a URL must reach the mail unchanged.
constexpr const char* TWO_FAMILIES = R"(<Products><Families>
    <Family><Value>Fans & Pumps</Value><Description>Größe</Description>
        <Image>images/InfoEmail/all.jpg</Image><Links>
        <Link><Name>A</Name><Description>Fan A</Description><URL>f?a&b</URL></Link>
        <Link><Name>B</Name><Description>Fan B</Description><URL>fb</URL></Link></Links></Family>
    <Family><Value>Mills</Value><Description>Heavy</Description>
        <Image>BaseImages/wide.png</Image><Links>
        <Link><Name>A</Name><Description>Mill A</Description><URL>ma</URL></Link>
        <Link><Name>B</Name><Description>Mill B</Description><URL>mb</URL></Link>
        <Link><Name>C</Name><Description>Mill C</Description><URL>mc</URL></Link></Links></Family>
    </Families></Products>)";

class SendInfo : public testing::Test {
protected:
    void UseSmallData()
    {
        assets.Write(FAMILIES_FILE, TWO_FAMILIES);
        assets.Folder().mkdir("BaseImages");
        // Twice as wide as high: the picker test expects it at 150 by 75, half of each side with
        // the ratio kept.
        QImage wide(300, 150, QImage::Format_RGB32);
        wide.fill(Qt::red);
        wide.save(assets.Folder().filePath("BaseImages/wide.png"));
        assets.Set("SendInfoEmailSubject", "Für Sie");
        assets.Set("SendInfoAndroidEmailTemplate", "@EMAILBODY|@PRODUCT_INFO|");
        assets.Set("SendInfoAndroidProductFamilyTemplate", "[@TITLE:@DESCRIPTION@URLS]");
        assets.Set("SendInfoAndroidProductLinkTemplate", " @DISPLAYTEXT=@URL");
        assets.Set("SendInfoiOSEmailTemplate", "@EMAILBODY/@PRODUCT_INFO");
        assets.Set("SendInfoiOSProductFamilyTemplate", "@IMAGE @TITLE@URLS");
        assets.Set("SendInfoiOSProductLinkTemplate", "(@URL)");
        assets.Set("EmailImageBaseURL", "https://example.com/");
    }

    /// Also stands for a restart.
    void Start(MailComposer& composer, int profile = Profiles::PROFILE_ANDROID)
    {
        // The old object goes first, because it was built on the controller that emplace is about
        // to destroy.
        sendInfo.reset();
        loaded.emplace(screen, profile);
        sendInfo = MakeOwned<clsSendInfo>(screen.root, loaded->controller, storage, composer);
        listeners.On(*sendInfo, clsSendInfoEvents::CANCEL, [this] { events << "cancel"; });
        listeners.On(*sendInfo, clsSendInfoEvents::COMPLETE, [this] { events << "complete"; });
        Settle();
    }

    void Write(const QString& text)
    {
        screen.Tap("txtEmailBody");
        screen.Type(text);
    }

    QString Message() { return screen.Get<TextArea>().Text(); }
    void Choose(const QString& family) { screen.Pick(screen.Get<ComboBox>(), family); }

    // The order matters: screen needs the assets folder, drafts needs storage, and sendInfo comes
    // after loaded so that it is destroyed before its controller.
    AssetsCopy assets;
    QTemporaryDir folder;
    PrivateStorage storage{folder.path()};
    Screen screen{{1280, 800}, assets.Folder()};
    RecordingComposer recorder;
    DraftReader drafts{storage};
    std::optional<LoadedController> loaded;
    Owned<clsSendInfo> sendInfo;
    QStringList events;
    Listeners listeners;
};

TEST_F(SendInfo, TheMessageAndTheTickedLinksReachTheMailProgram)
{
    UseSmallData();
    Start(drafts);
    sendInfo->ShowSendInfo();
    Write("R&D: < 5 HP\nGrüße");
    screen.Tap("_btnNext");
    screen.Tap("A");
    screen.Tap("B");
    Choose("Mills");
    screen.Tap("C");
    screen.Tap("B");
    // B ends the first row and C starts the next one, 450 to the left and 42 further down.
    EXPECT_EQ(screen.Get("B").pos(), QPointF(485, 320));
    EXPECT_EQ(screen.Get("C").pos(), QPointF(35, 362));

    screen.Tap("_btnPrevious");
    screen.Tap("_btnNext");
    EXPECT_TRUE(screen.Get<CheckBox>("B").IsSelected());
    // The picker has gone back to the first family, so this tap unticks Fan B and leaves Mill B
    // alone, as the body below shows.
    screen.Tap("B");
    screen.Tap("_btnCreate");

    ASSERT_EQ(drafts.opened.size(), 1U);
    EXPECT_EQ(drafts.opened[0].subject, "Für Sie");
    // The typed message is escaped and its line break becomes a tag, while texts from the data go
    // in as they are. Links follow the data: Mill B precedes Mill C although C was tapped first.
    EXPECT_EQ(drafts.opened[0].htmlBody,
              "R&amp;D: &lt; 5 HP<br />Grüße|"
              "[Fans & Pumps:Größe Fan A=f?a&b][Mills:Heavy Mill B=mb Mill C=mc]|");
    EXPECT_EQ(events, QStringList{"complete"});
    EXPECT_FALSE(screen.Find<SendInfoView>());
}

TEST_F(SendInfo, IosHasItsOwnTemplatesAndCentresTheScreens)
{
    UseSmallData();
    Start(recorder, Profiles::PROFILE_IOS);
    sendInfo->ShowSendInfo();
    EXPECT_EQ(screen.Get<mveEmailBody>().StageRect().center(), QPointF(640, 400));
    Write(" ");
    screen.Tap("_btnNext");
    Choose("Mills");
    screen.Tap("A");
    screen.Tap("_btnCreate");
    // The image address is the base URL, InfoEmail/ and the bare file name; the data's folder
    // BaseImages drops out.
    EXPECT_EQ(recorder.composed.at(0).htmlBody,
              " /https://example.com/InfoEmail/wide.png Mills(ma)");
}

TEST_F(SendInfo, ThePickerAloneComposesNothingAndItsTicksLastUntilTheNextFlow)
{
    UseSmallData();
    Start(recorder);
    sendInfo->ShowSelectLinks();
    EXPECT_FALSE(screen.Find("_btnPrevious"));
    screen.Tap("B");
    screen.Tap("_btnCancel");
    Settle(); // the picture comes too late
    EXPECT_EQ(sendInfo->CreateAndroidProductFamilyInfoText(), "[Fans & Pumps:Größe Fan B=fb]");

    sendInfo->ShowSelectLinks();
    Choose("Mills");
    Settle();
    EXPECT_EQ(screen.Get("_mveImage").Size(), QSizeF(150, 75));
    screen.Tap("_btnCreate");
    // Reopening the picker cleared the old tick. With nothing ticked the text is empty, not a
    // family without links.
    EXPECT_EQ(sendInfo->CreateAndroidProductFamilyInfoText(), "");
    EXPECT_EQ(events, (QStringList{"cancel", "complete"}));
    EXPECT_TRUE(recorder.composed.empty());
}

TEST_F(SendInfo, OnlyAnAcceptedMessageIsKeptAndItSurvivesARestart)
{
    Start(recorder);
    sendInfo->ShowSendInfo();
    screen.Tap("_btnNext");
    EXPECT_THAT(screen.Texts(), HasText("Please write a message"));
    EXPECT_FALSE(storage.Exists(MESSAGE_FILE));
    screen.Tap("_btnOK");

    // Outer spaces, markup, an entity and an empty line must all come back as typed, so the stored
    // text may be neither trimmed nor read as HTML.
    const QString message = "  <b>Süd</b> &amp;\n\nend ";
    Write(message);
    screen.Tap("_btnNext");
    screen.Tap("_btnPrevious");
    Write("never accepted");
    screen.Tap("_btnCancel");
    EXPECT_EQ(events, QStringList{"cancel"});

    Start(recorder);
    sendInfo->ShowSendInfo();
    EXPECT_EQ(Message(), message);
}

TEST_F(SendInfo, AMessageFileThatCannotBeReadOrWrittenIsDeleted)
{
    // A two-byte length of 9 with just five bytes after it, so the text ends too early.
    ASSERT_TRUE(storage.Write(MESSAGE_FILE, QByteArray("\0\x09short", 7)));
    Start(recorder);
    sendInfo->ShowSendInfo();
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(storage.Exists(MESSAGE_FILE));

    Write("stored");
    screen.Tap("_btnNext");
    screen.Tap("_btnPrevious");
    // 14000 times five characters plus three make 70003, more than the 65535 that a two-byte
    // length can express.
    const QString tooLong = QString("word ").repeated(14000) + "end";
    screen.Get<TextArea>().SetHtml(tooLong);
    screen.Tap("_btnNext");
    screen.Tap("_btnCreate");
    // The older "stored" must go as well, or a restart would bring back a message other than the
    // one last accepted. The mail still carries the long text.
    EXPECT_FALSE(storage.Exists(MESSAGE_FILE));
    EXPECT_TRUE(recorder.composed.at(0).htmlBody.contains(tooLong));
}

TEST_F(SendInfo, TheFlowEndsWithoutFamiliesAndWithoutAComposer)
{
    // The XML breaks off, so the error appears during Start, before a screen of the flow is
    // opened.
    assets.Write(FAMILIES_FILE, "<Products><Families>");
    recorder.error = "No mail program";
    Start(recorder);
    EXPECT_THAT(screen.Messages(), ElementsAre(HasText("clsSendInfo - ")));
    screen.Tap("_btnCloseButton");

    sendInfo->ShowSendInfo();
    Write("Hello");
    screen.Tap("_btnNext");
    EXPECT_FALSE(screen.Find<CheckBox>());
    screen.Tap("_btnCreate");
    EXPECT_EQ(screen.Messages(), QStringList{"No mail program"});
    EXPECT_EQ(events, QStringList{"complete"});
}

TEST_F(SendInfo, EveryShippedFamilyFitsThePicker)
{
    screen.root.Part<mveOverlay>("overlay", {}, screen.stage.Size());
    Start(recorder);
    sendInfo->ShowSendInfo();
    Write("Dear Ms Okafor,\n\nHere are the documents for the pump station that we spoke about.");
    screen.Shoot("send-info-message");
    screen.Tap("_btnNext");
    for (const QString& family : screen.Get<ComboBox>().Items()) {
        Choose(family);
        // Index 2 is the third box, so each shipped family needs at least three links.
        screen.Tap(*screen.All<CheckBox>().at(2));
        screen.Shoot("send-info-links");
    }
    screen.Tap("cboFamilies");
    screen.Shoot("send-info-families");
    EXPECT_EQ(screen.Messages(), QStringList());
}

} // namespace
} // namespace mirelta::test
