#pragma once

#include "theme/picture_request.h"

namespace mirelta {

struct TileLoadEvent {
    static constexpr EventType<TileLoadEvent> LOADED{"imageLoaded"};
    /// The tile has shown its message box.
    static constexpr EventType<TileLoadEvent> FAILED{"imageFailed"};
};

/// A tile of the menu or of the configuration area, as far as its picture goes.
class PictureTile : public EventDispatcher {
public:
    const QString _strName;
    const QString _strImagePath;

    void LoadImage();
    void Destroy() override;

protected:
    /// `className` heads the message about a picture that fails, which goes into `container`.
    PictureTile(const char* className, QString name, QString imagePath, View& container);

    virtual void ShowPicture(Picture picture) = 0;

private:
    const char* _className;
    PictureRequest _request;
};

/// Loads the pictures of some tiles strictly one after another, and stops at one that fails.
class PictureChain {
public:
    using Ended = std::function<void(bool complete)>;

    explicit PictureChain(Ended ended) : _ended(std::move(ended)) {}

    /// Replaces a run that is under way. Without tiles it only does that. The tiles must stay until
    /// the run has ended or been stopped.
    template <class Tiles>
    void Start(const Tiles& tiles)
    {
        Stop();
        for (const auto& tile : tiles)
            _waiting.append(tile.get());
        if (IsRunning())
            LoadFirst();
    }

    void Stop();
    bool IsRunning() const { return !_waiting.isEmpty(); }

private:
    void LoadFirst();
    void End(bool complete);

    Ended _ended;
    QList<PictureTile*> _waiting;
    Listeners _listeners;
};

} // namespace mirelta
