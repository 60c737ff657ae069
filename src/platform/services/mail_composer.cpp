#include "platform/services/mail_composer.h"

#include <QDateTime>
#include <QProcess>

namespace mirelta {

namespace {

constexpr const char* DRAFT_FILE = "draft.eml";
// As many bytes as keep a line within the 76 characters of RFC 2047 and RFC 2045.
constexpr qsizetype SUBJECT_LINE_BYTES = 39;
constexpr qsizetype BODY_LINE_BYTES = 57;

/// As encoded words, which cannot end the header. Each holds whole characters.
QByteArray EncodedSubject(const QString& subject)
{
    const QByteArray bytes = subject.simplified().toUtf8();
    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = std::min(start + SUBJECT_LINE_BYTES, bytes.size());
        while (end < bytes.size() && (bytes[end] & 0xC0) == 0x80)
            --end;
        words << "=?UTF-8?B?" + bytes.sliced(start, end - start).toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray Draft(const Email& email)
{
    // The date comes first: some desktops know an e-mail only by its first header.
    QByteArrayList lines{"Date: " +
                             QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
                         "X-Unsent: 1",
                         "Subject: " + EncodedSubject(email.subject),
                         "MIME-Version: 1.0",
                         "Content-Type: text/html; charset=UTF-8",
                         "Content-Transfer-Encoding: base64",
                         ""};
    const QByteArray body = email.htmlBody.toUtf8();
    for (qsizetype start = 0; start < body.size(); start += BODY_LINE_BYTES)
        lines << body.mid(start, BODY_LINE_BYTES).toBase64();
    return lines.join("\r\n") + "\r\n";
}

} // namespace

void DesktopMailComposer::Compose(const Email& email, Failure failed)
{
    const QString path = _storage.PathOf(DRAFT_FILE);
    if (!_storage.Write(DRAFT_FILE, Draft(email))) {
        failed("The e-mail could not be written to " + path);
        return;
    }
    Open(path, [path, failed = std::move(failed)] {
        failed("No e-mail program could be opened. The e-mail has been saved as " + path);
    });
}

void DesktopMailComposer::Open(const QString& path, std::function<void()> failed)
{
    // QDesktopServices would report success even where there is no handler. The process has no
    // owner, since one would kill it when the app ends, while the user may still be writing.
    auto* opener = new QProcess;
    const auto ended = [opener, failed = std::move(failed)](bool opened) {
        opener->deleteLater();
        if (!opened)
            failed();
    };
    QObject::connect(opener, &QProcess::finished, [ended](int code) { ended(code == 0); });
    QObject::connect(opener, &QProcess::errorOccurred, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(false);
    });
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start("xdg-open", {path});
}

} // namespace mirelta
