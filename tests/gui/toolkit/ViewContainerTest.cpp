// View container and control factory: the kit view of every kind, moving views between containers,
// removal, tags under a point and containment.
#include "ViewsFixture.h"

#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/toolkit/CQelBaseControlWrapper.h"
#include "gui/toolkit/CQelOptionMenuWrapper.h"
#include "gui/toolkit/CQelTextEditWrapper.h"
#include "gui/toolkit/CQelTextLabelWrapper.h"

namespace Kelvorn::test {
namespace {

// Sorts the outcome of the factory into one value per case, so the table below can state the
// expected result directly; Nothing covers both a control with no view and a view of none of the
// four wrapper types.
enum class Made { Nothing, Bridge, Label, Edit, Menu };

// Tries each wrapper type in turn with dynamic_cast and stops at the first match; a null view and
// a view of an unlisted type both come back as Nothing, so the test cannot tell those two apart.
Made madeFor(QelBaseControl* control)
{
    QelEngineView* view = control->getEngineView();
    if (view == nullptr)
        return Made::Nothing;
    if (dynamic_cast<CQelBaseControlWrapper*>(view))
        return Made::Bridge;
    if (dynamic_cast<CQelTextLabelWrapper*>(view))
        return Made::Label;
    if (dynamic_cast<CQelTextEditWrapper*>(view))
        return Made::Edit;
    if (dynamic_cast<CQelOptionMenuWrapper*>(view))
        return Made::Menu;
    return Made::Nothing;
}

// Per the table, kinds 0 and 14 get no view, kinds 1 to 9 and 13 get the bridge wrapper, and 10,
// 11 and 12 get the label, edit and menu wrappers.
TEST_F(EngineViews, FactoryMakesTheKitViewOfEveryKind)
{
    struct Case {
        QelControlKind kind;
        Made made;
    };
    const Case cases[] = {
        {0, Made::Nothing}, {1, Made::Bridge}, {2, Made::Bridge}, {3, Made::Bridge},  {4, Made::Bridge},
        {5, Made::Bridge},  {6, Made::Bridge}, {7, Made::Bridge}, {8, Made::Bridge},  {9, Made::Bridge},
        {10, Made::Label},  {11, Made::Edit},  {12, Made::Menu},  {13, Made::Bridge}, {14, Made::Nothing},
    };
    std::vector<QelBaseControl*> viewless;
    for (const Case& c : cases) {
        QelBaseControl* control = nullptr;
        // The three text kinds are built as their own control classes so the factory sees their
        // real type; every other kind, including those expected to get no view, is a ProbeControl
        // that differs only in the kind passed to it.
        if (c.kind == kQelKindTextLabel)
            control = new QelTextLabel({0, 0, 10, 10}, 60);
        else if (c.kind == kQelKindTextEdit)
            control = new QelTextEdit({0, 0, 10, 10}, 60, 0);
        else if (c.kind == kQelKindOptionMenu)
            control = new QelOptionMenu({0, 0, 10, 10}, 60);
        else
            control = new ProbeControl({0, 0, 10, 10}, 60, c.kind);
        // addControl succeeds and sets the container even for kinds that get no view, so only
        // containsControl and removeControl tell the two cases apart.
        EXPECT_TRUE(container->addControl(control)) << "kind " << c.kind;
        EXPECT_EQ(control->getContainer(), container.get()) << "kind " << c.kind;
        EXPECT_EQ(madeFor(control), c.made) << "kind " << c.kind;
        EXPECT_EQ(container->containsControl(control, false), c.made != Made::Nothing) << "kind " << c.kind;
        // Removing a control with a view removes it, whatever its kind; without a view there is nothing to remove.
        EXPECT_EQ(container->removeControl(control), c.made != Made::Nothing) << "kind " << c.kind;
        // The container pointer is cleared after removal whether or not removeControl reported
        // success, viewless controls included.
        EXPECT_EQ(control->getContainer(), nullptr) << "kind " << c.kind;
        EXPECT_FALSE(container->containsControl(control, true)) << "kind " << c.kind;
        // Controls without a view are collected and deleted by hand after the loop instead of
        // being handed back to the container.
        if (c.made == Made::Nothing)
            viewless.push_back(control);
        else
            container->addControl(control); // back into the tree, which frees it
    }
    for (QelBaseControl* control : viewless)
        delete control;
    // Null is refused by both add and remove, which return false.
    EXPECT_FALSE(container->addControl(nullptr));
    EXPECT_FALSE(container->removeControl(nullptr));
}

TEST_F(EngineViews, ReAddingAControlMovesItsOneView)
{
    auto* otherKit = new CQelViewContainer({0, 50, 200, 100});
    h.frame->addView(otherKit);
    // A second engine container over its own kit container, placed below the first at y 50,
    // sharing the fixture's listener.
    CQelViewContainerWrapper other(nullptr, otherKit, &listener);
    auto* control = new ProbeControl({0, 0, 10, 10}, 60);
    container->addControl(control);
    QelEngineView* view = control->getEngineView();

    // Added elsewhere without a remove: moved, never held by two containers.
    EXPECT_TRUE(other.addControl(control));
    // The move reuses the same engine view object rather than building a new one.
    EXPECT_EQ(control->getEngineView(), view);
    EXPECT_FALSE(container->containsControl(control, true));
    EXPECT_TRUE(other.containsControl(control, false));
    EXPECT_EQ(control->getContainer(), &other);

    // Going back takes an explicit remove and then an add; the kit container then has exactly one
    // child, so the view was neither left in the other container nor added twice.
    EXPECT_TRUE(other.removeControl(control));
    EXPECT_TRUE(container->addControl(control));
    EXPECT_EQ(control->getEngineView(), view);
    EXPECT_EQ(kitContainer->getChildren().size(), 1u);
}

TEST_F(EngineViews, TextEditKeepsItsTextAcrossRemoveAndAdd)
{
    auto* edit = new QelTextEdit({0, 0, 50, 20}, 61, 0);
    edit->setText("kLFORate");
    container->addControl(edit);
    auto* view = dynamic_cast<CQelTextEditWrapper*>(edit->getEngineView());
    container->removeControl(edit);
    container->addControl(edit);
    // The wrapper outlives its removal: re-adding hands back the same object, which still holds
    // the text set before it was created.
    EXPECT_EQ(edit->getEngineView(), static_cast<QelEngineView*>(view));
    EXPECT_EQ(view->getText(), "kLFORate");
}

TEST_F(EngineViews, FactoryCopiesTheTextSettings)
{
    auto* label = new QelTextLabel({0, 0, 50, 20}, 62);
    label->setAlignment(5);
    label->setText("label");
    label->setBackColor({10, 20, 30, 255});
    label->setTooltip("tip");
    container->addControl(label);
    auto* labelView = dynamic_cast<CQelTextLabelWrapper*>(label->getEngineView());
    EXPECT_EQ(labelView->getHoriAlign(), guikit::kCenterText); // alignment 5 keeps the kit's default
    EXPECT_EQ(labelView->getText(), "label");
    EXPECT_EQ(labelView->getTag(), -1); // labels get no tag and no listener
    EXPECT_EQ(labelView->getListener(), nullptr);
    std::string tip;
    EXPECT_TRUE(labelView->getAttribute(guikit::kTooltipAttribute, tip));

    // The test expects the third constructor argument 2 to give right alignment on the kit view.
    auto* edit = new QelTextEdit({0, 30, 50, 50}, 63, 2);
    edit->setStyle(256 | 128);
    container->addControl(edit);
    auto* editView = dynamic_cast<CQelTextEditWrapper*>(edit->getEngineView());
    EXPECT_EQ(editView->getHoriAlign(), guikit::kRightText);
    EXPECT_EQ(editView->getStyle(), 256); // bit 128 keeps its previous (clear) state
    EXPECT_EQ(editView->getTag(), 63);

    auto* menu = new QelOptionMenu({60, 0, 100, 20}, 64);
    container->addControl(menu);
    auto* menuView = dynamic_cast<CQelOptionMenuWrapper*>(menu->getEngineView());
    // The menu view is expected with no background, 32 items per column and kit style 0x318, none
    // of which the control set.
    EXPECT_EQ(menuView->getBackground(), nullptr);
    EXPECT_EQ(menuView->getNbItemsPerColumn(), 32);
    EXPECT_EQ(menuView->getStyle(), 0x318);
}

TEST_F(EngineViews, LabelShowsNoBackgroundWhateverItsBackColour)
{
    auto* label = new QelTextLabel({0, 0, 50, 20}, 62);
    label->setBackColor({255, 0, 0, 255});
    container->addControl(label);
    h.frame->idle();
    // The pixel at (2, 2) lies inside the label's rectangle, yet stays the frame's black after a
    // redraw.
    EXPECT_EQ(h.pixel(2, 2), guikit::test::argb({0, 0, 0, 255}));
}

// The child kit container starts at x 100, so the point (115, 15) falls on the inner control at
// child coordinates (15, 15), inside its rectangle from 10 to 20; (50, 50) lies outside control 70
// and left of the child.
TEST_F(EngineViews, TagAtAPointIsTheControlsOrMinusOne)
{
    auto* control = new ProbeControl({0, 0, 10, 10}, 70);
    container->addControl(control);
    auto* childKit = new CQelViewContainer({100, 0, 200, 100});
    CQelViewContainerWrapper child(nullptr, childKit, &listener);
    EXPECT_TRUE(container->addViewContainer(&child));
    auto* inner = new ProbeControl({10, 10, 20, 20}, 71);
    child.addControl(inner);

    EXPECT_EQ(container->getControlTagAt({5, 5}, false), 70);
    EXPECT_EQ(container->getControlTagAt({115, 15}, false), -1); // a child container is not a control
    EXPECT_EQ(container->getControlTagAt({115, 15}, true), 71);
    EXPECT_EQ(container->getControlTagAt({50, 50}, true), -1);
    EXPECT_TRUE(container->containsViewContainer(&child, false));
    EXPECT_TRUE(container->containsControl(inner, true));
    // With false, only controls held directly count; true also searches child containers.
    EXPECT_FALSE(container->containsControl(inner, false));
    EXPECT_TRUE(container->removeViewContainer(&child));
    EXPECT_FALSE(container->containsViewContainer(&child, true));
    EXPECT_TRUE(container->addViewContainer(&child)); // and back, so the tree frees it
}

TEST_F(EngineViews, ContinuousRedrawKeepsEngineContainersDirty)
{
    container->setContinuousRedraw(true);
    h.frame->idle();
    const int32_t passes = h.frame->getRedrawCount();
    h.frame->idle();
    h.frame->idle();
    // While continuous redraw is on, every idle counts one more redraw pass: two idles give two
    // passes.
    EXPECT_EQ(h.frame->getRedrawCount(), passes + 2);
    container->setContinuousRedraw(false);
    h.frame->idle();
    h.frame->idle();
    // After switching it off, two more idles add a single pass in all, so the container is no
    // longer redrawn on every idle.
    EXPECT_EQ(h.frame->getRedrawCount(), passes + 3);
}

} // namespace
} // namespace Kelvorn::test
