#pragma once

#include "platform/core/timer.h"
#include "platform/ui/cached_viewport.h"
#include "platform/ui/inertial_throw.h"
#include "theme/frames.h"
#include "workspace/menu_item.h"

namespace mirelta {

struct clsScrollingMenuScrollEvent {
    /// Every tile has its picture.
    static constexpr EventType<clsScrollingMenuScrollEvent> LOADED{"menuLoaded"};
};

struct clsScrollingMenuItemAddEvent {
    static constexpr EventType<clsScrollingMenuItemAddEvent> ITEM_ADD{"itemAdd"};
    QString _strName;
};

struct clsScrollMenuDragEvent {
    static constexpr EventType<clsScrollMenuDragEvent> DRAG_ITEM{"dragItem"};
    QString _strName;
    /// Where the finger holds the tile, in the tile's units.
    qreal _numXDiff;
    qreal _numYDiff;
    /// A copy of the tile, for the listener to take.
    Owned<mveMenuItem>& _mveMenuItem;
};

/// The strip. It outlasts the menus that are shown in it.
struct mveScrollingMenu : Panel {
    mveScrollingMenu();

    View& _mveMenuItems;
};

/// One menu: a row of tiles in the strip. A tile is tapped or dragged out, and a row that is too
/// long for the strip scrolls and flings.
class clsScrollingMenu : public EventDispatcher {
public:
    static constexpr int SPACING_X = 5;
    static constexpr int ANDROID_MAX_VISIBLE_ITEMS = 10;
    static constexpr int IOS_MAX_VISIBLE_ITEMS = 8;
    static constexpr int ANDROID_BOUNDS_MAX = 1300;
    static constexpr int IOS_BOUNDS_MAX = 978;
    static constexpr int BOUNDS_MIN = 0;
    static constexpr int BOUNDS_TOP = 36;
    static constexpr int BOUNDS_BOTTOM = 145;
    /// The pixels of finger travel that start a scroll, and a drag-out.
    static constexpr qreal START_MOVEMENT = 0.25;
    static constexpr qreal START_DRAG = 0.25;
    /// The travel, or the milliseconds, between two frames that bring in the cached picture.
    static constexpr qreal MOVEMENT = 5;
    static constexpr qint64 TIME = 1000;

    /// `mveMenu` is on a stage.
    clsScrollingMenu(mveScrollingMenu& mveMenu, MenuItems aryMenuItems, int intProfile);
    /// Ends a touch and a fling, and leaves the strip empty.
    void Destroy() override;

    /// Loads the tiles' pictures, and then sends "menuLoaded". One that fails stops it for good.
    void LoadMenu() { _pictures.Start(_aryMenuItems); }
    void DrawMenu();

    int GetItemCount() const { return static_cast<int>(_aryMenuItems.size()); }
    /// The last of the tiles that have been tapped since the previous call.
    clsMenuItem* GetSelectedItem();

private:
    struct Sample {
        qreal x = 0;
        qint64 time = 0;
    };

    void HandlePress(const PointerEvent& event);
    void HandleMove(const PointerEvent& event);
    void HandleRelease();
    void HandleFrame();
    void HandleTap(const QString& name);
    void StartScrolling();
    void DragOut(QPointF pointer);
    void EndTouch();
    void Rest();
    /// How far the last tile stands from the first.
    qreal RowLength() const;

    mveScrollingMenu& _mveScrollingMenu;
    View& _holder;
    Stage& _stage;
    MenuItems _aryMenuItems;
    int _intMaxItems;
    int _intMaxBounds;
    PictureChain _pictures;
    /// Only a menu that scrolls has one.
    Owned<CachedViewport> _viewport;

    /// The strip follows the finger, or is flying.
    bool _blnScrolling = false;
    /// This touch stopped a fling.
    bool _blnStopped = false;
    /// This touch dragged a tile out.
    bool _blnDragAndDrop = false;
    /// The tile pressed last.
    QString _strName;
    QPointF _pressedAt;
    Sample _latest;
    Sample _previous;
    std::optional<InertialThrow> _fling;
    qint64 _flungAt = 0;
    Listeners _touch;
    /// Runs only during a touch or a fling.
    Timer _frames{FRAME_PERIOD, [this] { HandleFrame(); }};
};

} // namespace mirelta
