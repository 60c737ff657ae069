/*
 * Runs one loader for successive requests and passes its outcome to the callbacks of the latest
 * Load, showing an error in the container first.
 */
#include "theme/picture_request.h"

#include "platform/ui/stage.h"
#include "theme/message_box.h"

namespace mirelta {

PictureRequest::PictureRequest(QString sender, View& container)
    : _sender(std::move(sender)), _container(container)
{
}

void PictureRequest::Load(const QString& path, std::function<void(Picture)> loaded,
                          std::function<void(const QString& error)> failed)
{
    // Drops the previous request's callbacks, which would otherwise run for this picture too.
    _listeners.Clear();
    _listeners.On(
        *_loader, PictureLoadEvent::COMPLETE,
        [loaded = std::move(loaded)](const PictureLoadEvent& event) { loaded(event.picture); });
    _listeners.On(*_loader, LoadEvent::IO_ERROR,
                  [this, failed = std::move(failed)](const LoadEvent& event) {
                      clsMessageBox::Show(_sender + " - " + event.text, _container);
                      // The callback is empty by default, and calling an empty std::function
                      // throws.
                      if (failed)
                          failed(event.text);
                  });
    // The listeners are in place by now, so an outcome reported during this call is not missed.
    _loader->Load(_container.GetStage()->Assets(), path);
}

} // namespace mirelta
