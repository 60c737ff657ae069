#pragma once

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QApplication;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace mirelta::test {

/// The application object of a test program: off screen unless MIRELTA_TEST_PLATFORM names another
/// platform, and with a home folder of its own.
class Environment {
public:
    Environment(int& argc, char* argv[]);
    ~Environment();

private:
    QTemporaryDir _home;
    std::unique_ptr<QApplication> _application;
};

inline constexpr const char* PRODUCT_FILE = "Norvale - Drives Products.xml";

/// The files that are installed with the app.
QDir ShippedAssets();
/// Where a test leaves a file for people to look at.
QString ArtifactPath(const QString& name);

/// Runs the event loop until the condition holds. False if it never does.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
/// Runs the event loop until the loads that are pending, and those they start, have ended.
void Settle();

QByteArray ReadFile(const QString& path);
/// Makes the folders on the way.
void WriteFile(const QString& path, const QByteArray& bytes);

/// Matches a `QString` that holds `part`.
MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}

} // namespace mirelta::test
