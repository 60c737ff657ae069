/*
 * Hands each draft to a Python script, which checks the message and prints its subject and body as
 * JSON for `opened`.
 */
#include "support/draft_reader.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>

namespace mirelta::test {

namespace {

// With `-c`, `sys.argv[1]` is the first argument after the script, here the draft's path. The
// sorted header list must match exactly, so an extra, missing or repeated header fails. A failed
// assertion ends Python with a nonzero exit code.
constexpr const char* READ_DRAFT = R"(
import email, email.policy, json, subprocess, sys

raw = open(sys.argv[1], 'rb').read()
assert raw.isascii() and all(len(line) <= 76 for line in raw.split(b'\r\n')), raw
draft = email.message_from_bytes(raw, policy=email.policy.strict)
assert sorted(draft.keys()) == [
    'Content-Transfer-Encoding', 'Content-Type', 'Date', 'MIME-Version', 'Subject', 'X-Unsent'], raw
assert draft['X-Unsent'] == '1' and draft.get_content_type() == 'text/html', raw
assert not draft['Subject'].defects, draft['Subject'].defects
assert draft['Date'].datetime.tzinfo, raw
# A desktop that xdg-open does not know picks the program by this.
kind = subprocess.check_output(['file', '--brief', '--mime-type', sys.argv[1]])
assert kind == b'message/rfc822\n', kind
json.dump({'subject': draft['Subject'], 'body': draft.get_content()}, sys.stdout)
)";

} // namespace

void DraftReader::Open(const QString& path, std::function<void()>)
{
    QProcess python;
    python.start("python3", {"-c", READ_DRAFT, path});
    // Also false if python3 cannot be started.
    ASSERT_TRUE(python.waitForFinished());
    // Checked before parsing, so a rejected draft never gets into `opened`; the message shows
    // Python's traceback.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonDocument draft = QJsonDocument::fromJson(python.readAllStandardOutput());
    opened.push_back({draft["subject"].toString(), draft["body"].toString()});
}

} // namespace mirelta::test
