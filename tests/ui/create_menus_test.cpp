/*
 * Looks up a sample of menu items in the menus they should sit in, then triggers three of them and
 * checks the records they leave in the scene. Both halves use the same window, which starts with
 * an empty scene.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "ui/form1.h"

namespace vexlor::ui {
namespace {

struct Item {
    const char* name;
    const char* caption;
    const char* menu;
};

TEST(CreateMenus, ThePrimitiveCsgAndLightItemsSitInTheirMenusAndRunTheirCommands) {
    Form1 form;
    // Captions are compared exactly: the Bezier cone differs from the plain one by its trailing
    // space.
    const Item items[] = {
        {"PlaneXCMD", "Plane_X", "ObjectCMD"}, {"SphereCMD", "Sphere", "ObjectCMD"},
        {"ConeCMD", "Cone", "ObjectCMD"},      {"BezierConeCMD", "Cone ", "BezierCMD"},
        {"UnionCMD", "Union", "CSGCMD"},       {"CloseCMD", "Close", "CSGCMD"},
        {"LightCMD", "Light", "MiscCMD"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        auto* menu = form.findChild<QMenu*>(item.menu);
        ASSERT_NE(menu, nullptr);
        QAction* found = nullptr;
        // Searches this menu's own actions; a search from the form would also find an item placed
        // in the wrong menu.
        for (QAction* action : menu->actions())
            if (action->objectName() == item.name) found = action;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), item.caption);
    }
    // Menu items without prompts run straight through.
    for (const char* name : {"UnionCMD", "PlaneXCMD", "CloseCMD"})
        form.findChild<QAction*>(name)->trigger();
    const App& app = form.State();
    EXPECT_EQ(app.objects.ObjectCount, 3);
    EXPECT_EQ(app.objects.Record(1), "UNION");
    EXPECT_EQ(app.objects.Record(2), "PLN X 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(app.objects.Record(3), "ENDF");
    // The union opened a group and Close ended it, so the depth is back at 0 after UNION, the
    // plane and ENDF.
    EXPECT_EQ(app.create.GroupDepth, 0);
}

}  // namespace
}  // namespace vexlor::ui
