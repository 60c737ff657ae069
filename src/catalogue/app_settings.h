#pragma once

#include "catalogue/codes.h"

#include <QString>

#include <optional>

namespace mirelta {

/// The configured texts and the build profile: all that the lower floors need of the controller.
class AppSettings {
public:
    explicit AppSettings(int intProfile) : _intProfile(intProfile) {}
    virtual ~AppSettings() = default;

    /// A `Profiles` code.
    const int _intProfile;

    bool IsMobile() const;
    /// The one of three values that belongs to the profile.
    template <class T>
    T ByProfile(T android, T ios, T other) const
    {
        if (_intProfile == Profiles::PROFILE_ANDROID)
            return android;
        return _intProfile == Profiles::PROFILE_IOS ? ios : other;
    }

    /// None for a key that the configuration file lacks.
    virtual std::optional<QString> GetData(const QString& strKey) const = 0;
    /// For showing: a missing key gives the empty text.
    QString Text(const QString& key) const { return GetData(key).value_or(QString()); }

    // Keywords. That of a missing key matches nothing.
    bool IsKeyword(const QString& text, const QString& key) const { return GetData(key) == text; }
    bool HasKeyword(const QString& text, const QString& key) const;
    /// For tile names, which have no blanks.
    bool NameHasKeyword(const QString& name, const QString& key) const;

    /// Only U+0020 is removed.
    static QString RemoveSpaces(QString strOriginal) { return strOriginal.remove(' '); }
    static QString Replace(const QString& org, const QString& fnd, const QString& rpl);
};

} // namespace mirelta
