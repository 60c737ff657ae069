#pragma once

#include "platform/ui/stage.h"
#include "support/environment.h"

#include <stdexcept>

class QPointingDevice;

namespace mirelta {
class ComboBox;
}

namespace mirelta::test {

/// A stage in a window, operated through the window system's events as a user would.
class Screen {
public:
    enum class Input { Mouse, Touch };

    explicit Screen(QSize size = {1280, 800}, const QDir& assets = ShippedAssets(),
                    Input input = Input::Mouse);

    Stage stage;
    View& root = stage.Root();

    void Press(QPointF position);
    void Move(QPointF position);
    void Release(QPointF position);
    void Tap(QPointF position);
    /// In its middle; a radio button or check box on its mark.
    void Tap(View& view);
    /// Taps the view that `Get` finds.
    void Tap(const QString& name) { Tap(Get(name)); }
    void Drag(QPointF from, QPointF to);
    /// Opens the list, scrolls to the entry and taps it.
    void Pick(ComboBox& combo, const QString& entry);
    void Key(Qt::Key key);
    void Type(const QString& text);

    /// The shown views of a class, in drawing order.
    template <class T = View>
    std::vector<T*> All(View* within = nullptr)
    {
        std::vector<T*> found;
        for (View* view : Shown(within ? *within : *root.Parent())) {
            if (auto* typed = dynamic_cast<T*>(view))
                found.push_back(typed);
        }
        return found;
    }

    /// The topmost shown view of a class and, unless it is empty, a name.
    template <class T = View>
    T* Find(const QString& name = {}, View* within = nullptr)
    {
        T* found = nullptr;
        for (T* view : All<T>(within)) {
            if (name.isEmpty() || view->objectName() == name)
                found = view;
        }
        return found;
    }

    /// As `Find`, but ends the test if there is none.
    template <class T = View>
    T& Get(const QString& name = {}, View* within = nullptr)
    {
        if (T* view = Find<T>(name, within))
            return *view;
        throw std::runtime_error(std::string("Not on screen: ") + typeid(T).name() + ' ' +
                                 name.toStdString());
    }

    /// Every text that is shown, one field to a line.
    QString Texts(View* within = nullptr);
    /// The texts of the message boxes that are up.
    QStringList Messages();
    QImage Grab();
    /// Leaves `name`.png among the artifacts, and fails the test if a text is cut off.
    void Shoot(const QString& name);

private:
    static QList<View*> Shown(View& parent);

    QPointingDevice* _finger = nullptr;
    bool _down = false;
};

} // namespace mirelta::test
