#pragma once

#include "support/environment.h"

#include <filesystem>

namespace mirelta::test {

/// A copy of the shipped assets for a test to change.
class AssetsCopy {
public:
    AssetsCopy()
    {
        std::filesystem::copy(ShippedAssets().filesystemPath(), Folder().filesystemPath(),
                              std::filesystem::copy_options::recursive);
    }

    QDir Folder() const { return {_folder.path()}; }
    void Write(const QString& file, const QByteArray& bytes) const
    {
        WriteFile(_folder.filePath(file), bytes);
    }
    void Remove(const QString& file) const { EXPECT_TRUE(QFile::remove(_folder.filePath(file))); }

    /// Every occurrence, of which there must be one.
    void Replace(const QString& file, const QByteArray& text, const QByteArray& replacement) const
    {
        QByteArray bytes = ReadFile(_folder.filePath(file));
        EXPECT_TRUE(bytes.contains(text)) << text.constData();
        Write(file, bytes.replace(text, replacement));
    }

    /// Gives a key of Data.xml another value.
    void Set(const QString& key, const QString& value) const
    {
        Replace("Data.xml", "<DemoData>",
                QString("<DemoData><Object><Name>%1</Name><Value><![CDATA[%2]]></Value></Object>")
                    .arg(key, value)
                    .toUtf8());
    }

private:
    QTemporaryDir _folder;
};

} // namespace mirelta::test
