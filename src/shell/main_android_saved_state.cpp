#include "shell/main_android.h"

#include "shell/saved_state.h"

namespace mirelta {

void clsMainAndroid::SaveState()
{
    _tmrSave.Stop();
    // Before the main screen is up, the file has not been read and is all there is.
    if (!IsInitialized())
        return;
    const int state = SettledState();
    const bool configuring = state != States::SELECTOR_STATE;
    if (!configuring && _clsPartsList->_arySavedData.empty()) {
        if (!_blnSavedFileUnread)
            _services.storage.Remove(SAVED_DATA_FILE);
        return;
    }

    // The earlier file stays unless all of the new one can be made and written.
    ByteWriter stream;
    clsSave writer(_clsController);
    stream(_clsPartsList->_blnAddToQuote);
    writer.SavePartsList(stream, _clsPartsList->_arySavedData);
    stream(state);
    if (configuring) {
        writer.SaveSelections(stream);
        writer.SaveAccessories(stream);
    }
    if (_services.storage.Write(SAVED_DATA_FILE, stream))
        _blnSavedFileUnread = false;
}

void clsMainAndroid::LoadState()
{
    if (!_services.storage.Exists(SAVED_DATA_FILE))
        return;
    const std::optional<QByteArray> bytes = _services.storage.Read(SAVED_DATA_FILE);
    if (!bytes) {
        _blnSavedFileUnread = true;
        return;
    }
    ByteReader stream(*bytes);
    clsPartsList& list = *_clsPartsList;

    qint32 rowCount = 0;
    const bool headRead = stream(list._blnAddToQuote, rowCount);
    list._mvePartList._chkSelectAll.SetSelected(list._blnAddToQuote);
    if (headRead && !clsLoad(_clsController).LoadPartsList(stream, list._arySavedData, rowCount)) {
        // The rows before the damage are kept, and shown, since they would go into the next order.
        _services.storage.Remove(SAVED_DATA_FILE);
        list.DisplaySavedConfiguration();
        return;
    }

    qint32 state = 0;
    if (stream(state) && state == States::SELECTOR_STATE)
        list.DisplaySavedConfiguration();
    else if (!RestoreConfiguration(stream))
        ResetApplication();
}

bool clsMainAndroid::RestoreConfiguration(ByteReader& stream)
{
    clsConfigurationArea& area = *_clsConfigurationArea;
    clsLoad reader(_clsController);
    bool anyAdded = false;
    if (!reader.LoadSelections(stream, area, *_clsPartsList) || !stream(anyAdded) ||
        (anyAdded && !reader.LoadAccessories(stream, area, *_clsPartsList)))
        return false;

    DisplayOverlay();
    _intState = States::RESTORE_STATE;
    _clsScrollingMenu.reset();
    _intRestoreMaxCount = area.HasAccessories() ? 2 : 1;
    area.LoadItem();
    area.LoadAccessory();
    return true;
}

/// The two chains end in either order, and each tile shows its picture whenever that arrives.
void clsMainAndroid::AdvanceRestore()
{
    if (++_intRestoreCount == 1) {
        RemoveOverlay();
        _clsConfigurationArea->DrawSelector();
    }
    if (_intRestoreCount < _intRestoreMaxCount)
        return;
    SettledState() =
        _clsConfigurationArea->HasAccessories() ? States::COMPLETE_STATE : States::ACCESSORY_STATE;
    _clsConfigurationArea->DrawAccessory();
    LoadAccessoryMenu();
}

} // namespace mirelta
