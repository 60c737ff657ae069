/*
 * Tries out a group box with radio buttons, a drop-down list and steppers under touch input. The
 * fixture creates the box and records the name of the control behind each change event, so a test
 * can tell a user's action from a change made by code. Controls are added first, then the box is
 * drawn, and only then can it be tapped.
 */
#include "options/group_box.h"
#include "support/screen.h"

namespace mirelta::test {
namespace {

class GroupBox : public testing::Test {
protected:
    GroupBox()
    {
        box->name = "gbxTest";
        listeners.On(*box, clsGroupBoxControlEvent::CHANGED,
                     [this](const clsGroupBoxControlEvent& event) { changes << event._strName; });
    }

    Screen screen{{1280, 800}, ShippedAssets(), Screen::Input::Touch};
    Owned<clsGroupBox> box = MakeOwned<clsGroupBox>("<b>Title</b>", 100, 50);
    Listeners listeners;
    QStringList changes;
};

TEST_F(GroupBox, StacksItsControlsAndReportsOnlyTheUser)
{
    // The name takes the first two characters of the label. The long label therefore gives "optA"
    // with a space, which sets it apart from the plain "A".
    for (const char* label : {"A", "B", "A long label that goes well beyond its control"})
        box->AddRadioButton(QString("opt") + label[0] + label[1], label, "group",
                            label == QString("A"));
    box->DrawGroupBox(screen.root);
    EXPECT_EQ(screen.Get("gbxTest").StageRect(), QRectF(100, 50, 540, 82));

    box->SetSelectedValue("B");
    // Values are matched by case, so this one is unknown and leaves "B" selected. Neither call
    // counts as a selection by the user.
    box->SetSelectedValue("b");
    EXPECT_EQ(box->GetSelectedValue(), "B");
    EXPECT_FALSE(box->_blnSelected);

    // Hits the third button, the long one. The second tap changes nothing but is reported all the
    // same.
    screen.Tap(QPointF(300, 120));
    screen.Tap(QPointF(300, 120));
    EXPECT_EQ(changes, (QStringList{"optA ", "optA "}));
    EXPECT_EQ(box->GetSelectedControlName(), "optA ");
    EXPECT_TRUE(box->_blnSelected);
}

TEST_F(GroupBox, ADropDownScrollsUnderTheFingerWithoutPicking)
{
    box->AddComboBox("cbo", QString("a b c d e f g h i j k l").split(' '), 0);
    box->DrawGroupBox(screen.root);
    auto& combo = screen.Get<ComboBox>();
    EXPECT_EQ(combo.StageRect(), QRectF(110, 65, 200, 26));

    screen.Tap(combo);
    EXPECT_EQ(combo.List().Height(), 330);
    screen.Drag({200, 400}, {200, 360});
    EXPECT_EQ(combo.List().ScrollOffset(), 40);
    // A drag of 200 would go far beyond the end, so the offset stops at 66. The list is 330 high,
    // and 330 + 66 = 396 is the height of twelve rows of 33.
    screen.Drag({200, 400}, {200, 200});
    EXPECT_EQ(combo.List().ScrollOffset(), 66);
    EXPECT_TRUE(changes.isEmpty());

    // A tap without movement is what picks. With the list scrolled to its end, this point lies on
    // the last entry.
    screen.Tap(QPointF(200, 410));
    EXPECT_EQ(box->GetSelectedItem(), "l");
    EXPECT_EQ(changes, QStringList{"cbo"});
}

TEST_F(GroupBox, AStepperStaysWithinItsBoundsAndAlwaysReports)
{
    clsStepper& stepper = box->AddStepper("Count", "Spare fuses");
    box->AddRadioButtonStepper("optOther", "Other", "group", true);
    // Set low so that both bounds are reached within four taps.
    stepper.maximum = 1;
    box->DrawGroupBox(screen.root);

    QString counts;
    for (View* button : {&stepper._btnDecrement, &stepper._btnIncrement, &stepper._btnIncrement,
                         &stepper._btnDecrement}) {
        screen.Tap(*button);
        counts += stepper._lblCount.Text();
    }
    // Down stays at 0, up gives 1, up again stays at 1, down returns to 0. All four taps are
    // reported, including the two that change nothing.
    EXPECT_EQ(counts, "0110");
    EXPECT_EQ(changes.size(), 4);
    screen.Shoot("stepper");
}

} // namespace
} // namespace mirelta::test
