/*
 * Looks for crashes, stuck overlays and lost orders by feeding the app random input and damaged
 * files. Monkey performs one random action per Step, and the tests check after or between steps
 * that the user can still go on. One test walks through many restarts and compares the order
 * before and after each; the other two start the app on altered saved files and altered data
 * files. Random choices come from SeededRandom, and Rounds sets the length of each run.
 */
#include "support/app.h"
#include "support/assets_copy.h"
#include "support/mutation.h"
#include "support/settings.h"

#include <QWidget>

namespace mirelta::test {
namespace {

/// Uses the app at random, as fast as events can come.
class Monkey {
public:
    Monkey(App& app, QRandomGenerator& random) : _app(app), _random(random) {}

    void Step()
    {
        // Looked up anew in each step, so that the monkey can go on after app.Start() or a
        // restart.
        Screen& screen = *_app.screen;
        // Of 100 numbers, 78 tap a target, 8 drag, 5 tap anywhere, 5 send keys, text or a
        // deactivation, and the last 4 settle. The other actions follow one another without a
        // wait.
        const int action = _random.bounded(100);
        if (action < 78)
            screen.Tap(SomeTarget());
        else if (action < 86)
            screen.Drag(SomeTarget(), Anywhere());
        else if (action < 91)
            screen.Tap(Anywhere());
        else if (action < 92)
            screen.Key(Qt::Key_Back);
        else if (action < 94)
            screen.Type("a\n");
        else if (action < 95)
            screen.Key(Qt::Key_Tab);
        else if (action < 96)
            screen.stage.Dispatch(StageEvent::DEACTIVATE);
        else
            Settle();
    }

    /// Every overlay has something above it that the user can answer.
    bool IsLockedOut() const
    {
        // The last child lies on top. If that is an overlay, it covers everything and offers
        // nothing to tap.
        return dynamic_cast<mveOverlay*>(_app.screen->Get<clsMainAndroid>().Children().last());
    }

private:
    QPointF Anywhere()
    {
        const QSize size = _app.setup.size;
        return QPoint(_random.bounded(size.width()), _random.bounded(size.height()));
    }

    /// Leans to what builds a configuration, or the walk would rarely get far into one.
    QPointF SomeTarget()
    {
        const QStringList favoured{"_btnOK", "_btnAdd", "_btnMinus", "_btnAddOperator", "body"};
        QList<QPointF> points;
        for (View* view : _app.screen->All()) {
            const QPointF point = view->mapToScene(view->Width() * _random.bounded(1.0),
                                                   view->Height() * _random.bounded(1.0));
            // A view counts if its cursor is not the plain arrow, if the point hits this very view
            // and not something covering it, and if the point is on the screen.
            if (view->CursorShape() != Qt::ArrowCursor &&
                _app.screen->root.Parent()->HitTest(point) == view &&
                QRectF({}, _app.setup.size).contains(point))
                points << QList<QPointF>(favoured.contains(view->objectName()) ? 5 : 1, point);
        }
        return points.isEmpty() ? Anywhere() : points[_random.bounded(points.size())];
    }

    App& _app;
    QRandomGenerator& _random;
};

TEST(RandomWalk, NeverLocksTheScreenAndARestartKeepsTheOrder)
{
    QRandomGenerator random = SeededRandom();
    App app({.size = SMALL_SCREEN});
    Monkey monkey(app, random);
    qsizetype longestOrder = 0;
    for (int step = 0; step < Rounds(3000); ++step) {
        monkey.Step();
        ASSERT_FALSE(monkey.IsLockedOut()) << "step " << step;
        ASSERT_EQ(app.screen->Messages(), QStringList()) << "step " << step;
        // A run ends when the window has closed, or else with a chance of 1 in 150 per step.
        if (app.screen->stage.Window().isVisible() && random.bounded(150) > 0)
            continue;

        const QStringList order = app.Order();
        longestOrder = std::max(longestOrder, order.size());
        // A desktop often ends a run without notice.
        if (random.bounded(2) == 0)
            app.screen->stage.Exit();
        else
            Settle();
        app.setup.enableCpq = random.bounded(2) == 0;
        app.setup.enableSendInfo = random.bounded(2) == 0;
        app.setup.input = random.bounded(2) == 0 ? Screen::Input::Mouse : Screen::Input::Touch;
        // Now and then a run also ends on the splash, or in the middle of its restore.
        if (random.bounded(3) == 0) {
            app.Launch();
            // Each poll has a chance of 1 in 30 to stop waiting, so the exit falls at varying
            // moments of the start.
            ASSERT_TRUE(WaitUntil([&] { return app.IsOnMainScreen() || random.bounded(30) == 0; }));
            app.screen->stage.Exit();
        }
        app.Start();
        app.reachability.Report(Settings().Text("MonitorURL"), random.bounded(2) == 0);
        // Compared without regard to sequence: parts and quantities must survive, while rows may
        // change places.
        ASSERT_THAT(app.Order(), testing::UnorderedElementsAreArray(order)) << "step " << step;
    }
    // Guards the test itself: a walk that adds hardly any parts would pass without having tested
    // the restore.
    EXPECT_GT(longestOrder, 3) << "The walk got nowhere";
}

QByteArrayList SomeSavedFiles(App& app)
{
    QByteArrayList files;
    for (const char* model : {"Pellum05", "Kendro10", "Kendro50", "Kendro70"}) {
        app.Configure(model);
        app.AddAccessory(app.MenuTiles().first());
        app.Restart();
        // value() throws if no file was saved, so a missing file cannot slip into the samples.
        files << app.SavedFile().value();
        app.Tap("_btnReset");
        app.Tap("_btnResetAll");
        app.Configure(model);
        app.Tap(*app.screen->Get<Grid>().CellAt(0, clsPartsList::DESCRIP_COL_ID));
        // Moves the drive into the list, so the next model's file holds a finished row as well as
        // a configuration in progress.
        app.AddOperator();
    }
    return files;
}

TEST(Mutation, NoSavedFileHarmsTheApp)
{
    QRandomGenerator random = SeededRandom();
    App app({.size = SMALL_SCREEN, .enableCpq = true});
    Monkey monkey(app, random);
    const QByteArrayList files = SomeSavedFiles(app);
    for (int round = 0; round < Rounds(60); ++round) {
        QByteArray bytes = files[random.bounded(files.size())];
        // Changing a byte in place keeps the lengths right, so the file is read further.
        if (random.bounded(3) == 0)
            bytes = Mutated(bytes, random);
        // Counts from 0 to 3 down to 0, so one to four bytes are overwritten. The emptiness check
        // protects bounded and the index after a mutation that left nothing.
        for (int change = random.bounded(4); change >= 0 && !bytes.isEmpty(); --change)
            bytes[random.bounded(bytes.size())] = static_cast<char>(random.bounded(256));

        app.WriteSavedFile(bytes);
        app.Start();
        for (int step = 0; step < 4; ++step) {
            // Checked before the step, so the first check sees the app just as the damaged file
            // left it.
            ASSERT_FALSE(monkey.IsLockedOut()) << bytes.toHex().constData();
            monkey.Step();
        }
        app.screen->stage.Exit();
    }
}

TEST(Mutation, NoDataFileHarmsTheApp)
{
    QRandomGenerator random = SeededRandom();
    const AssetsCopy assets;
    App app({.assets = assets.Folder(), .size = SMALL_SCREEN});
    Monkey monkey(app, random);
    const QStringList files{"Data.xml", PRODUCT_FILE, "Norvale - Product Families.xml",
                            "application.xml"};
    for (int round = 0; round < Rounds(40); ++round) {
        const QString& file = files[random.bounded(files.size())];
        // Read from the shipped folder, since the copy is what gets damaged.
        const QByteArray original = ReadFile(ShippedAssets().filePath(file));
        assets.Write(file, Mutated(original, random));
        app.Restart();
        for (int step = 0; step < 20 && app.screen->stage.Window().isVisible(); ++step) {
            monkey.Step();
            ASSERT_FALSE(monkey.IsLockedOut()) << "round " << round;
        }
        // Put back so that each round has one damaged file at most.
        assets.Write(file, original);
    }
}

} // namespace
} // namespace mirelta::test
