#pragma once

#include "platform/services/mail_composer.h"

#include <vector>

namespace mirelta::test {

/// The desktop's composer, with Python's `email` package in the place of the mail program. The
/// test fails unless a draft is a well-formed unsent HTML message without other headers.
class DraftReader : public DesktopMailComposer {
public:
    using DesktopMailComposer::DesktopMailComposer;

    /// As Python read them.
    std::vector<Email> opened;

private:
    void Open(const QString& path, std::function<void()> failed) override;
};

} // namespace mirelta::test
