/*
 * Turns fields into bytes and back, with one lasting error for each stream. Writing appends to
 * `_bytes`; reading goes through `Take`, which checks the length, advances the position and
 * returns null once anything has failed.
 */
#include "platform/core/byte_stream.h"

#include <QtEndian>

#include <limits>

namespace mirelta {

namespace {

template <class Integer>
void AppendBigEndian(QByteArray& bytes, Integer value)
{
    bytes.resize(bytes.size() + qsizetype{sizeof value});
    qToBigEndian(value, bytes.end() - sizeof value);
}

} // namespace

bool ByteStream::Fail(const QString& reason)
{
    // `Ok` tests for an empty text, so a reason must not be empty.
    if (Ok())
        _error = reason;
    return false;
}

void ByteWriter::Write(bool value)
{
    _bytes.append(value ? '\1' : '\0');
}

void ByteWriter::Write(qint32 value)
{
    AppendBigEndian(_bytes, value);
}

void ByteWriter::Write(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The limit is on UTF-8 bytes, not characters: 40,000 times "é" makes 80,000 bytes and fails,
    // with nothing appended.
    if (utf8.size() > std::numeric_limits<quint16>::max()) {
        Fail("a text is longer than 65,535 bytes");
        return;
    }
    AppendBigEndian(_bytes, static_cast<quint16>(utf8.size()));
    _bytes.append(utf8);
}

const char* ByteReader::Take(qsizetype count)
{
    if (count > _bytes.size() - _position)
        Fail("the file ends early");
    if (!Ok())
        return nullptr;
    _position += count;
    return _bytes.constData() + _position - count;
}

void ByteReader::Read(bool& value)
{
    if (const char* byte = Take(1))
        value = *byte != 0;
}

void ByteReader::Read(qint32& value)
{
    if (const char* bytes = Take(sizeof value))
        value = qFromBigEndian<qint32>(bytes);
}

void ByteReader::Read(QString& text)
{
    const char* header = Take(sizeof(quint16));
    // After a failed header, `Take(0)` still returns null and the text is kept. A stored count of
    // 0 succeeds and empties it.
    const qsizetype count = header ? qFromBigEndian<quint16>(header) : 0;
    if (const char* utf8 = Take(count))
        text = QString::fromUtf8(utf8, count);
}

} // namespace mirelta
