/*
 * Turns the user's actions into dialogs, and the answers into changes of the configuration area,
 * the parts list and `_intState`. An action that opens a dialog first takes the overlay with
 * `DisplayOverlay` and gives up if that is refused; `Await` and `AwaitClose` then register what
 * the answers do. While a product is being edited, `_intState` is SELECTOR_STATE and
 * `_intPreviousState` keeps the state that a cancel returns to. Confirmed changes start
 * `_tmrSave`.
 */
#include "shell/main_android.h"

#include "platform/ui/stage.h"

namespace mirelta {

using OptionsEvent = clsControllerOptionsDialogEvent;

// SELECTOR_STATE during an edit is temporary, so the saved state counts instead. In a fresh
// configuration both members are SELECTOR_STATE and the answer is the same. The result is a
// reference: assigning to it changes whichever member was picked.
int& clsMainAndroid::SettledState()
{
    return _intState == States::SELECTOR_STATE ? _intPreviousState : _intState;
}

void clsMainAndroid::AddItem(const QString& strName)
{
    if (!DisplayOverlay())
        return;
    // Outside SELECTOR_STATE the name is taken as an accessory's, otherwise as a product's. If no
    // dialog comes up, nothing later would give the overlay back, so it is removed here.
    if (_intState != States::SELECTOR_STATE)
        OpenAccessoryOptions(strName, clsController::ACCESSORY_STATE_SELECT);
    else if (_clsController.DisplayOptions(strName))
        AwaitOptions();
    else
        RemoveOverlay();
}

void clsMainAndroid::HandleDragItem(const clsScrollMenuDragEvent& event)
{
    // The event's offset is in the container's own units, the pointer in the stage's. At a scale
    // of 1.5, an offset of (10, 20) becomes (15, 30), so a pointer at (300, 200) puts the corner
    // at (285, 170).
    const QPointF held =
        _mveAppContainer.transform().map(QPointF(event._numXDiff, event._numYDiff));
    const QPoint corner = (_stage.PointerPosition() - held).toPoint();
    _clsController.DisplayDragItem(std::move(event._mveMenuItem), corner.x(), corner.y());

    // Drops the handlers of an earlier drag, so that one release cannot add an item twice.
    _drag.Clear();
    _drag.On(_stage, StageEvent::DEACTIVATE, [this] { EndDrag(); });
    // The name is captured by copy because the release comes after this call has returned.
    _drag.On(_stage, PointerEvent::RELEASE, [this, name = event._strName] {
        const View& copy = *_clsController._mveDragItem;
        if (copy.Overlaps(_mveAppContainer._mveConfigurationArea) ||
            copy.Overlaps(_mveAppContainer._mvePartList))
            AddItem(name);
        // Comes last: it clears the handlers, this one among them, and removes the item that
        // `copy` refers to.
        EndDrag();
    });
}

void clsMainAndroid::EndDrag()
{
    _drag.Clear();
    _clsController.RemoveDragItem();
}

void clsMainAndroid::AwaitOptions()
{
    // OK uses `Await`, not `AwaitClose`, because its handler decides itself whether the overlay
    // goes or a second dialog follows.
    Await(_clsController, OptionsEvent::DIALOG_OK,
          [this] { HandleControllerOptionsDialogOKEvent(); });
    AwaitClose(_clsController, OptionsEvent::DIALOG_CANCEL,
               [this] { _intState = _intPreviousState; });
}

void clsMainAndroid::HandleControllerOptionsDialogOKEvent()
{
    if (_clsController._intOptionsState == OptionStates::OPTION_STATE_CATEGORY) {
        AwaitOptions(); // a soft starter's second dialog follows under the same lock
    } else {
        RemoveOverlay();
        _intState = States::ACCESSORY_STATE;
        _clsScrollingMenu.reset(); // the accessory menu comes once the product's tile has loaded
    }
    _clsController.HandleOptions(*_clsConfigurationArea, *_clsPartsList);
    // After a category dialog the state is still SELECTOR_STATE, so a half-made choice starts no
    // save.
    if (_intState == States::ACCESSORY_STATE)
        _tmrSave.Start();
}

// The caller must already hold the overlay; it is given back here if no dialog opens.
void clsMainAndroid::OpenAccessoryOptions(const QString& name, int accessoryState)
{
    if (!_clsController.DisplayAccessoryOptions(name, accessoryState)) {
        RemoveOverlay();
        return;
    }
    _intPreviousState = _intState;
    // An OK leaves COMPLETE_STATE in place, which makes `HandleItemOptions` warn before the
    // product is edited again. A cancel restores ACCESSORY_STATE.
    if (_intState == States::ACCESSORY_STATE)
        _intState = States::COMPLETE_STATE;

    AwaitClose(_clsController, OptionsEvent::DIALOG_CANCEL,
               [this] { _intState = _intPreviousState; });
    AwaitClose(_clsController, OptionsEvent::DIALOG_OK, [this, accessoryState] {
        _clsController.HandleAccessoryOptions(*_clsConfigurationArea, *_clsPartsList);
        // After a select, the menu is rebuilt once the new tile has loaded.
        if (accessoryState == clsController::ACCESSORY_STATE_REMOVE)
            LoadAccessoryMenu();
        _tmrSave.Start();
    });
}

void clsMainAndroid::HandleLoadConfigurationArea()
{
    if (SettledState() == States::RESTORE_STATE) {
        AdvanceRestore();
        return;
    }
    if (SettledState() == States::ACCESSORY_STATE)
        _clsConfigurationArea->DrawSelector();
    else
        _clsConfigurationArea->DrawAccessory();
    LoadAccessoryMenu();
}

void clsMainAndroid::HandleItemOptions()
{
    if (!DisplayOverlay())
        return;
    if (_intState == States::ACCESSORY_STATE) {
        EditProduct();
        return;
    }
    // Confirming the product again would drop its accessories.
    _clsController.DisplayWarning();
    // Keeps the overlay, since the options dialog follows at once.
    Await(_clsController, clsControllerWarningEvent::OK, [this] { EditProduct(); });
    AwaitClose(_clsController, clsControllerWarningEvent::CANCEL);
}

void clsMainAndroid::EditProduct()
{
    // From COMPLETE_STATE, a cancel leads back to COMPLETE_STATE, while an OK ends in
    // ACCESSORY_STATE.
    _intPreviousState = std::exchange(_intState, States::SELECTOR_STATE);
    _clsController.RedisplayOptions();
    AwaitOptions();
}

void clsMainAndroid::Reset()
{
    if (!DisplayOverlay())
        return;
    _clsController.DisplayReset();
    AwaitClose(_clsController, clsControllerResetEvent::RESET_CURRENT, [this] {
        ResetCurrent();
        _tmrSave.Start();
    });
    // Starts no save, because `ResetApplication` has just removed the file.
    AwaitClose(_clsController, clsControllerResetEvent::RESET_ALL, [this] { ResetApplication(); });
    AwaitClose(_clsController, clsControllerResetEvent::RESET_CANCEL);
}

void clsMainAndroid::ResetCurrent()
{
    _clsPartsList->ResetGrid();
    _clsPartsList->DisplaySavedConfiguration();
    StartNextConfiguration();
}

void clsMainAndroid::ResetApplication()
{
    // Must precede `ResetCurrent`, which displays the saved configuration again.
    _clsPartsList->ResetSavedConfiguration();
    _services.storage.Remove(SAVED_DATA_FILE);
    ResetCurrent();
}

void clsMainAndroid::AddOperator()
{
    if (_intState == States::SELECTOR_STATE || !DisplayOverlay())
        return;
    _clsController.DisplayAddOperator();
    AwaitClose(_clsController, clsControllerAddOperatorEvent::CANCEL_OPERATOR);
    AwaitClose(_clsController, clsControllerAddOperatorEvent::ADD_OPERATOR, [this] {
        // Must come before the next configuration starts, which resets the objects of this one.
        _clsPartsList->SaveConfiguration();
        StartNextConfiguration();
        _tmrSave.Start();
    });
}

void clsMainAndroid::StartNextConfiguration()
{
    _intState = _intPreviousState = States::SELECTOR_STATE;
    _clsConfigurationArea->Reset();
    _clsController.ResetObjects();
    LoadProductMenu();
}

} // namespace mirelta
