#pragma once

#include <QByteArray>
#include <QString>

namespace mirelta {

// The encoding of the files in private storage: big-endian 32-bit integers, one-byte Booleans, and
// texts as a 16-bit big-endian byte count followed by UTF-8.
//
// Writer and reader are called alike, `stream(a, b, c)`, so one list of fields serves both. The
// first failure sticks: that call and every later one return false.

class ByteStream {
public:
    bool Ok() const { return _error.isEmpty(); }
    const QString& Error() const { return _error; }

    /// Records a failure, unless there is an earlier one. Always false.
    bool Fail(const QString& reason);

private:
    QString _error;
};

class ByteWriter : public ByteStream {
public:
    template <class... Fields>
    bool operator()(const Fields&... fields)
    {
        (Write(fields), ...);
        return Ok();
    }

    const QByteArray& Bytes() const { return _bytes; }

private:
    void Write(bool value);
    void Write(qint32 value);
    void Write(const QString& text);
    void Write(const char*) = delete; // would pass for a Boolean

    QByteArray _bytes;
};

/// A field that cannot be read keeps the value it had.
class ByteReader : public ByteStream {
public:
    explicit ByteReader(QByteArray bytes) : _bytes(std::move(bytes)) {}

    template <class... Fields>
    bool operator()(Fields&... fields)
    {
        (Read(fields), ...);
        return Ok();
    }

private:
    void Read(bool& value);
    void Read(qint32& value);
    void Read(QString& text);
    const char* Take(qsizetype count);

    QByteArray _bytes;
    qsizetype _position = 0;
};

} // namespace mirelta
