#pragma once

#include "platform/core/loader.h"
#include "platform/ui/view.h"

namespace mirelta {

/// Loads pictures for one place, of which only the latest counts. One that fails is reported in a
/// message box as the sender's name, " - " and the loader's text.
class PictureRequest {
public:
    /// `container` is on a stage and receives the message boxes.
    PictureRequest(QString sender, View& container);

    void Load(const QString& path, std::function<void(Picture)> loaded,
              std::function<void(const QString& error)> failed = {});
    void Abandon() { _loader->Abandon(); }

private:
    QString _sender;
    View& _container;
    Owned<PictureLoader> _loader = MakeOwned<PictureLoader>();
    Listeners _listeners;
};

} // namespace mirelta
