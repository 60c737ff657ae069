#pragma once

#include "shell/main_android.h"
#include "support/draft_reader.h"
#include "support/fake_web_engine.h"
#include "support/manual_reachability.h"
#include "support/manual_save_dialog.h"
#include "support/memory_secure_store.h"
#include "support/recording_browser.h"
#include "support/recording_composer.h"
#include "support/screen.h"

namespace mirelta::test {

/// For tests of very many steps, whose time goes mostly into painting.
inline constexpr QSize SMALL_SCREEN(480, 320);

/// The whole app on a screen, with a storage folder of its own and nothing else of the outside.
class App {
public:
    struct Setup {
        QDir assets = ShippedAssets();
        QSize size{1280, 800};
        bool enableCpq = false;
        bool enableSendInfo = false;
        /// E-mails go to `drafts` rather than to `composer`.
        bool realDrafts = false;
        Screen::Input input = Screen::Input::Touch;
    };

    App();
    explicit App(Setup setup);
    ~App();

    /// Ends a run without its exiting notification, and begins a new one on the splash.
    void Launch();
    /// `Launch`, and wait for the main screen or a message box.
    void Start();
    /// Closes the window, which saves the state, and starts again.
    void Restart();

    /// Each tap is followed by the loads and the save that it starts.
    void Tap(const QString& name);
    void Tap(View& view);
    /// From the product menu to the placed product, which is a model's name such as "Kendro50".
    /// Each entry of `picks` is the label of a radio button or of a drop-down entry.
    void Configure(const QString& model, const QStringList& picks = {});
    /// Taps the boxes with these labels, or the first box if there are none, and OK.
    void Tick(const QStringList& labels = {});
    void AddAccessory(const QString& tile, const QStringList& labels = {});
    void AddOperator();

    bool IsOnMainScreen() { return screen->Find("_mveAppContainer"); }
    bool HasOverlay() { return screen->Find<mveOverlay>(); }
    /// The rows that the grid shows.
    const PartsRows& Rows();
    /// "number*quantity" for each parent row.
    QStringList Order();
    QStringList MenuTiles();
    QStringList AreaTiles();

    std::optional<QByteArray> SavedFile() const
    {
        return storage.Read(clsMainAndroid::SAVED_DATA_FILE);
    }
    void WriteSavedFile(const QByteArray& bytes) const;

    struct CountingScreenSaver : ScreenSaver {
        void KeepAwake() override { ++asked; }
        int asked = 0;
    };

    Setup setup;
    QTemporaryDir home;
    PrivateStorage storage{home.filePath("Mirelta")};
    RecordingBrowser browser;
    CountingScreenSaver screenSaver;
    ManualSaveDialog saveDialog;
    RecordingComposer composer;
    DraftReader drafts{storage};
    FakeWebEngine webEngine;
    ManualReachability reachability;
    MemorySecureStore secureStore;
    std::optional<Screen> screen;

private:
    void Choose(const QString& label);

    std::optional<clsMainAndroid> _shell;
};

} // namespace mirelta::test
