/*
 * Loads a tile's picture and reports the outcome as an event, which PictureChain uses to start the
 * next tile. The tile being loaded stays at the head of the waiting list until its picture has
 * arrived.
 */
#include "workspace/picture_tile.h"

#include <QDebug>

namespace mirelta {

PictureTile::PictureTile(const char* className, QString name, QString imagePath, View& container)
    : _strName(std::move(name)), _strImagePath(std::move(imagePath)), _className(className),
      _request(className, container)
{
}

void PictureTile::LoadImage()
{
    const auto loaded = [this](Picture picture) {
        ShowPicture(std::move(picture));
        Dispatch(TileLoadEvent::LOADED);
    };
    const auto failed = [this](const QString& error) {
        qDebug().noquote() << _className << "- ioErrorHandler:" << error;
        Dispatch(TileLoadEvent::FAILED);
    };
    _request.Load(_strImagePath, loaded, failed);
}

void PictureTile::Destroy()
{
    _request.Abandon();
    EventDispatcher::Destroy();
}

void PictureChain::Stop()
{
    _listeners.Clear();
    _waiting.clear();
}

void PictureChain::LoadFirst()
{
    PictureTile& tile = *_waiting.first();
    // Drops the previous tile's listeners, so that only the current head can move the chain on.
    _listeners.Clear();
    _listeners.On(tile, TileLoadEvent::FAILED, [this] { End(false); });
    _listeners.On(tile, TileLoadEvent::LOADED, [this] {
        _waiting.removeFirst();
        if (IsRunning())
            LoadFirst();
        else
            End(true);
    });
    tile.LoadImage();
}

void PictureChain::End(bool complete)
{
    // Stopping comes first, so the callback finds the chain idle and can start a new run.
    Stop();
    _ended(complete);
}

} // namespace mirelta
