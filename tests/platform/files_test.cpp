#include "platform/core/byte_stream.h"
#include "platform/core/loader.h"
#include "platform/core/storage.h"
#include "support/environment.h"
#include "support/recording_browser.h"

namespace mirelta::test {
namespace {

TEST(Xml, ReadsTextsAsTheDataFilesWriteThem)
{
    const auto document =
        XmlDocument::Parse("\xEF\xBB\xBF<R><A><V>  R&D &amp; \xC3\xA9 </V></A>"
                           "<V>stray</V><A><V><![CDATA[ <b>\n]]></V></A>"
                           "<A><V> Soft <![CDATA[&]]> Stop <!-- - -->2 </V></A></R>\n",
                           "test.xml");
    QStringList texts;
    for (const XmlElement& value : document.Root().All("A/V"))
        texts << value.Text();
    EXPECT_EQ(texts, (QStringList{"R&D & é", " <b>\n", "Soft & Stop 2"}));
    EXPECT_EQ(document.Root().Text("a/V"), "");
}

TEST(Xml, AnErrorNamesTheFileAndTheLine)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"<R>\n<A>\n</B></R>", "line 3"},
        {"<R>\n<A>", "line 2"},
        {"", "line 1"},
        {"<R/>\n<R/>", "line 2"},
        {"\n<R/>junk", "line 2"},
        {"junk<R/>", "line 1"},
        {"\n" + QByteArray("<A>").repeated(200'000) + QByteArray("</A>").repeated(200'000),
         "line 2"},
    };
    for (const auto& [bytes, line] : cases) {
        const auto document = XmlDocument::Parse(bytes, "bad.xml");
        EXPECT_FALSE(document.Ok());
        EXPECT_THAT(document.Error(), HasText("bad.xml, " + line));
    }
}

TEST(Xml, StrippingNamespacesLeavesValuesAlone)
{
    const auto document =
        XmlDocument::Parse("<a:R xmlns:a='u' xmlns='v'><a:V>xmlns=\"kept\"</a:V></a:R>", {})
            .WithoutNamespaces();
    EXPECT_EQ(document.Root().Text("V"), "xmlns=\"kept\"");
    EXPECT_EQ(document.Root().Attribute("xmlns"), "");
}

class Loading : public testing::Test {
protected:
    Loading()
    {
        const QByteArray drawing =
            "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'/>";
        WriteFile(folder.filePath("assets/a.svg"), drawing);
        WriteFile(folder.filePath("outside.svg"), drawing);
        WriteFile(folder.filePath("assets/junk.png"), "junk");
        QImage(7, 5, QImage::Format_RGB32).save(folder.filePath("assets/b.png"));
        listeners.On(*loader, LoadEvent::IO_ERROR,
                     [this](const LoadEvent& event) { errors << event.text; });
        listeners.On(*loader, PictureLoadEvent::COMPLETE,
                     [this](const PictureLoadEvent& event) { sizes << event.picture.size; });
    }

    QTemporaryDir folder;
    QDir assets{folder.filePath("assets")};
    std::unique_ptr<PictureLoader> loader = std::make_unique<PictureLoader>();
    Listeners listeners;
    QStringList errors;
    QList<QSizeF> sizes;
};

TEST_F(Loading, OnlyTheLatestRequestReportsAndOnlyLater)
{
    loader->Load(assets, "b.png");
    loader->Load(assets, "a.svg");
    EXPECT_TRUE(sizes.isEmpty());
    Settle();
    EXPECT_EQ(sizes, QList{QSizeF(30, 20)});
}

TEST_F(Loading, AnAbandonedLoadReportsNothing)
{
    loader->Load(assets, "b.png");
    loader->Abandon();
    Settle();
    loader->Load(assets, "missing.png");
    loader.reset();
    Settle();
    EXPECT_TRUE(sizes.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Loading, AnErrorNamesTheFile)
{
    const std::pair<QString, QString> cases[] = {
        {"no such-file.png", "no%20such%2Dfile.png"},
        {"junk.png", "junk.png"},
        {"../outside.svg", "../outside.svg"},
        {"./x/../../outside.svg", "outside.svg"},
        {folder.filePath("outside.svg"), "outside.svg"},
    };
    for (const auto& [path, named] : cases) {
        errors.clear();
        loader->Load(assets, path);
        Settle();
        EXPECT_THAT(errors, testing::ElementsAre(HasText(named)));
    }
    EXPECT_TRUE(sizes.isEmpty());
}

TEST(ByteStream, IsBigEndianAndFailsRatherThanGuess)
{
    ByteWriter writer;
    ASSERT_TRUE(writer(true, qint32{-2}, QString("é")));
    ASSERT_EQ(writer.Bytes().toHex(), "01fffffffe0002c3a9");

    for (qsizetype length = 0; length <= writer.Bytes().size(); ++length) {
        bool flag = false;
        qint32 number = 0;
        QString text;
        const bool whole = length == writer.Bytes().size();
        EXPECT_EQ(ByteReader(writer.Bytes().first(length))(flag, number, text), whole);
        EXPECT_EQ(text, whole ? "é" : "");
        EXPECT_EQ(number, length >= 5 ? -2 : 0);
    }

    EXPECT_TRUE(writer(QString(65'535, 'x')));
    EXPECT_FALSE(writer(QString(32'768, u'é')));
    EXPECT_FALSE(writer(true));
}

TEST(PrivateStorage, KeepsItsFilesToTheirOwner)
{
    const QTemporaryDir home;
    const PrivateStorage storage(home.filePath("Norvale/Mirelta"));
    EXPECT_FALSE(storage.Read("state"));
    ASSERT_TRUE(storage.Write("state", "old and long"));
    ASSERT_TRUE(storage.Write("state", "new"));
    EXPECT_EQ(storage.Read("state"), "new");
    for (const char* name : {".", "state"})
        EXPECT_EQ(QFile::permissions(storage.PathOf(name)).toInt() & 0xFF, 0) << name;
    storage.Remove("state");
    EXPECT_FALSE(storage.Exists("state"));
}

TEST(SystemBrowser, OpensOnlyWebAddresses)
{
    RecordingBrowser browser;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "",
                                "http:", "HTTPS://example.com/a?b=1"})
        browser.Open(address);
    EXPECT_EQ(browser.opened, QStringList{"https://example.com/a?b=1"});
}

} // namespace
} // namespace mirelta::test
