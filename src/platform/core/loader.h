#pragma once

#include "platform/core/events.h"
#include "platform/core/picture.h"
#include "platform/core/xml.h"

#include <QDir>
#include <QTimer>

namespace mirelta {

struct LoadEvent {
    static constexpr EventType<LoadEvent> IO_ERROR{"ioError"};
    /// Names the file as a location does, with "%20" for a blank and "%2D" for a hyphen.
    QString text;
};

struct XmlLoadEvent {
    static constexpr EventType<XmlLoadEvent> COMPLETE{"complete"};
    XmlDocument document;
};

struct PictureLoadEvent {
    static constexpr EventType<PictureLoadEvent> COMPLETE{"complete"};
    Picture picture;
};

/// Loads a file of the assets folder in a later turn of the event loop, and then sends either its
/// completion or `LoadEvent::IO_ERROR`. Only the latest request counts, and an abandoned one
/// reports nothing. A path that leads out of the folder is an error.
class Loader : public EventDispatcher {
public:
    void Load(const QDir& assets, const QString& path);
    void Abandon();
    void Destroy() override;

protected:
    Loader();
    virtual void Decode(const QByteArray& bytes, const QString& path) = 0;
    void Fail(const QString& reason);

private:
    void Read();

    QString _folder;
    QString _path;
    QTimer _nextTurn;
};

/// Loads a text and parses it. One that is not well-formed is an error like any other.
class XmlLoader : public Loader {
    void Decode(const QByteArray& bytes, const QString& path) override;
};

class PictureLoader : public Loader {
    void Decode(const QByteArray& bytes, const QString& path) override;
};

} // namespace mirelta
