#pragma once

#include <QSize>
#include <QStringList>

#include <optional>

namespace mirelta {

struct CommandLine {
    /// Needs no application object, so that help and errors need no display.
    static CommandLine Parse(const QStringList& arguments);

    std::optional<QSize> size;
    bool fullscreen = false;
    std::optional<QString> assets;

    /// The help or the version, if one was asked for.
    QString answer;
    /// One line, if the arguments make no sense.
    QString error;
};

} // namespace mirelta
