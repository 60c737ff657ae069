/*
 * Reads one assets file for a request and reports the outcome as an event. `Load` only notes the
 * path and starts a zero timer; when that fires, `Read` checks the path and hands the bytes to the
 * subclass's `Decode`. All requests share the one timer, so a new one replaces a waiting one.
 */
#include "platform/core/loader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace mirelta {

namespace {

/// A vector picture gets this many pixels for each of its own units, to stay sharp when scaled.
constexpr int VECTOR_DENSITY = 3;

bool LeadsOutside(const QString& path)
{
    // "a/../../b" is cleaned to "../b" and refused. The added slash catches a bare ".." while
    // letting a name such as "..a" pass.
    return QDir::isAbsolutePath(path) || (QDir::cleanPath(path) + '/').startsWith("../");
}

} // namespace

Loader::Loader()
{
    _nextTurn.setSingleShot(true);
    _nextTurn.callOnTimeout([this] { Read(); });
}

void Loader::Load(const QDir& assets, const QString& path)
{
    _folder = assets.path();
    _path = path;
    _nextTurn.start(0);
}

void Loader::Abandon()
{
    _nextTurn.stop();
}

void Loader::Destroy()
{
    Abandon();
    EventDispatcher::Destroy();
}

void Loader::Read()
{
    QFile file(_folder + '/' + _path);
    if (LeadsOutside(_path))
        Fail("it lies outside the assets folder");
    else if (!QFileInfo(file).isFile())
        Fail("there is no such file");
    else if (!file.open(QIODevice::ReadOnly))
        Fail(file.errorString());
    else
        Decode(file.readAll(), _path);
}

void Loader::Fail(const QString& reason)
{
    // Works on a copy, as `replace` changes its string: "my file-1.xml" is reported as
    // "my%20file%2D1.xml".
    const QString location = QString(_path).replace(' ', "%20").replace('-', "%2D");
    Dispatch(LoadEvent::IO_ERROR, {QString("Cannot load %1: %2").arg(location, reason)});
}

void XmlLoader::Decode(const QByteArray& bytes, const QString& path)
{
    const XmlDocument document = XmlDocument::Parse(bytes, path);
    if (document.Ok())
        Dispatch(XmlLoadEvent::COMPLETE, {document});
    else
        Dispatch(LoadEvent::IO_ERROR, {document.Error()});
}

void PictureLoader::Decode(const QByteArray& bytes, const QString& path)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    // Taken before scaling: a 20 by 10 vector picture is decoded at 60 by 30 but still reported as
    // 20 by 10.
    const QSize size = reader.size();
    if (reader.format() == "svg")
        reader.setScaledSize(size * VECTOR_DENSITY);

    const QImage image = reader.read();
    if (image.isNull())
        Fail(reader.errorString());
    else
        Dispatch(PictureLoadEvent::COMPLETE, {{image, size.isValid() ? size : image.size()}});
}

} // namespace mirelta
