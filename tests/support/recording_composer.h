#pragma once

#include "platform/services/mail_composer.h"

#include <vector>

namespace mirelta::test {

struct RecordingComposer : MailComposer {
    std::vector<Email> composed;
    /// Unless empty, every e-mail fails for this reason.
    QString error;

    void Compose(const Email& email, Failure failed) override
    {
        if (error.isEmpty())
            composed.push_back(email);
        else
            failed(error);
    }
};

} // namespace mirelta::test
