#include "support/draft_reader.h"
#include "support/environment.h"

#include <QScopeGuard>

namespace mirelta::test {
namespace {

class Mail : public testing::Test {
protected:
    QTemporaryDir folder;
    PrivateStorage storage{folder.filePath("private storage")};
    QStringList failures;
    MailComposer::Failure record = [this](const QString& reason) { failures << reason; };
};

TEST_F(Mail, AnotherProgramReadsTheDraftsAndOnlyTheLastIsKept)
{
    const Email foreign{"Größe " + QString("変速機𝄞").repeated(12),
                        "<p>Füße\n.\r\n" + QString("±5 °C 𝄞 ").repeated(200) + "</p>"};
    DraftReader composer(storage);
    composer.Compose(foreign, record);
    composer.Compose({"Parts\r\nBcc: spy@example.com\r\n\r\nbody", ""}, record);

    ASSERT_EQ(composer.opened.size(), 2U);
    EXPECT_EQ(composer.opened[0].subject, foreign.subject);
    EXPECT_EQ(composer.opened[0].htmlBody, foreign.htmlBody);
    EXPECT_EQ(composer.opened[1].subject, "Parts Bcc: spy@example.com body");
    EXPECT_EQ(QDir(storage.PathOf(".")).entryList(QDir::Files), QStringList{"draft.eml"});
    EXPECT_EQ(failures, QStringList());
}

TEST_F(Mail, ADraftThatCannotBeWrittenIsReportedAndNotOpened)
{
    WriteFile(folder.filePath("private storage"), "a file in the folder's place");
    DraftReader composer(storage);
    composer.Compose({"Subject", "Body"}, record);
    EXPECT_THAT(failures, testing::ElementsAre(HasText("could not be written")));
    EXPECT_TRUE(composer.opened.empty());
}

TEST_F(Mail, TheDesktopIsAskedToOpenTheDraftAndItsRefusalTellsWhereItLies)
{
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", folder.path().toUtf8());
    const QString draft = storage.PathOf("draft.eml");
    DesktopMailComposer composer(storage);

    composer.Compose({"No opener", ""}, record);
    ASSERT_TRUE(WaitUntil([&] { return failures.size() == 1; }));

    // It succeeds once, and then finds no handler.
    const QString opener = folder.filePath("xdg-open");
    WriteFile(opener, "#!/bin/sh\n[ -f \"$1.seen\" ] && exit 3\n: > \"$1.seen\"\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    composer.Compose({"Opened", ""}, [](const QString&) { ADD_FAILURE(); });
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(draft + ".seen"); }));
    composer.Compose({"No handler", ""}, record);
    ASSERT_TRUE(WaitUntil([&] { return failures.size() == 2; }));
    EXPECT_THAT(failures, testing::Each(HasText(draft)));
}

} // namespace
} // namespace mirelta::test
