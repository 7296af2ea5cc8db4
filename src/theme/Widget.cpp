/*
 * Implements the chained calls that create and place interface objects. A Widget holds a bare
 * pointer, so its copies act on the same object, which must outlive them. Later calls overwrite
 * what earlier ones set, so order matters: Pinned and Stretched look at the parent's layout group
 * at the time of the call, and Sized switches off fitting to the content.
 */
#include "theme/Widget.h"

#include <stdexcept>

#include "engine/system/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Theme {

using namespace Engine;

namespace {

Widget Flowing(Widget group, LayoutGroup::Flow flow, float spacing) {
    auto& layout = group->Add<LayoutGroup>(flow, spacing);
    layout.fitsWidth = layout.fitsHeight = true;
    return group;
}

void LeaveLayout(Object& object) {
    // Looks at the parent as it is now: an object pinned before its parent gets a layout group
    // receives no IgnoreLayout.
    if (object.Parent() && object.Parent()->Get<LayoutGroup>()) object.GetOrAdd<IgnoreLayout>();
}

}  // namespace

Widget Widget::Part(std::string_view name) const {
    Object* part = object->Find(name);
    if (!part) throw std::logic_error(fmt::format("\"{}\" has no part \"{}\"", object->name, name));
    return *part;
}

Widget Widget::At(float x, float y) const {
    object->SetAnchoredPosition({x, y});
    return *this;
}

Widget Widget::Pinned(Vec2 anchor, float x, float y) const {
    LeaveLayout(*object);
    object->rect.anchorMin = object->rect.anchorMax = anchor;
    return At(x, y);
}

Widget Widget::Sized(float width, float height) const {
    if (auto* text = object->Get<Text>()) text->grow = Text::Grow::None;
    if (auto* layout = object->Get<LayoutGroup>()) layout->fitsWidth = layout->fitsHeight = false;
    object->rect.sizeDelta = {width, height};
    return *this;
}

Widget Widget::Stretched(Insets insets) const {
    LeaveLayout(*object);
    // Sized comes first so that a label or a group stops fitting its content, which would work
    // against the stretched size.
    Sized(0, 0)->Stretch(insets);
    return *this;
}

Widget Widget::Band(Vec2 side, float height) const {
    Pinned(side).Pivoted(side).Sized(0, height);
    // Pinned has set both anchors to one point. Spreading x from 0 to 1 with a width of 0 makes
    // the object exactly as wide as its parent.
    object->rect.anchorMin.x = 0;
    object->rect.anchorMax.x = 1;
    return *this;
}

Widget Widget::Pivoted(Vec2 pivot) const {
    object->rect.pivot = pivot;
    return *this;
}

Widget Widget::Scaled(float scale) const {
    object->SetScale(scale);
    return *this;
}

Widget Widget::Rotated(float degrees) const {
    object->SetLocalEuler({0, 0, degrees});
    return *this;
}

Widget Widget::Behind() const {
    object->SetSiblingIndex(0);
    return *this;
}

Widget Widget::Hidden() const {
    object->SetActive(false);
    return *this;
}

Widget Widget::Named(std::string name) const {
    object->name = std::move(name);
    return *this;
}

Widget Widget::Tinted(Color color) const {
    As<Graphic>().color = color;
    return *this;
}

Widget Widget::Fadeable(float alpha) const {
    object->GetOrAdd<CanvasGroup>().alpha = alpha;
    return *this;
}

Widget Widget::Solid() const {
    // An object without a graphic gets a touch area, so that a bare group can stop taps too.
    auto* graphic = object->Get<Graphic>();
    (graphic ? *graphic : object->Add<TouchArea>()).raycastTarget = true;
    return *this;
}

Widget Widget::Aligned(Vec2 align) const {
    // A layout group on this very object goes before a label.
    auto* layout = object->Get<LayoutGroup>();
    (layout ? layout->align : As<Text>().style.align) = align;
    return *this;
}

Widget Widget::Padded(Insets padding) const {
    object->Require<LayoutGroup>().padding = padding;
    return *this;
}

Widget Widget::FixedDigits() const {
    As<Text>().style.fixedDigits = true;
    return *this;
}

Widget Widget::Outlined(Color color) const {
    TextStyle& style = As<Text>().style;
    style.outline = style.shadow = color;
    return *this;
}

Widget Widget::Group(std::string name) const {
    return object->AddChild(std::move(name));
}

Widget Widget::Canvas(std::string name, int layer) const {
    return Group(std::move(name)).Stretched()->Add<Engine::Canvas>(layer).Owner();
}

Widget Widget::SafeArea() const {
    // Pixels become canvas units: on a screen 2400 high with the safe area ending at 2280 and a
    // scale of 1.5, the top inset is 80. With y up, the top comes from the high corner and the
    // bottom from the low one.
    const Box safe = Screen::SafeArea();
    const Vec2 low = safe.min / Screen::CanvasScale();
    const Vec2 high = (Screen::Size() - safe.max) / Screen::CanvasScale();
    return Group("SafeArea").Stretched({.left = low.x, .top = high.y, .right = high.x, .bottom = low.y});
}

Widget Widget::Row(float spacing) const {
    return Flowing(Group("Row"), LayoutGroup::Flow::Row, spacing);
}

Widget Widget::Column(float spacing) const {
    return Flowing(Group("Column"), LayoutGroup::Flow::Column, spacing);
}

Widget Widget::Grid(int columns, float spacing) const {
    const Widget grid = Flowing(Group("Grid"), LayoutGroup::Flow::Grid, spacing);
    grid.As<LayoutGroup>().columns = columns;
    return grid;
}

Widget Widget::Gap(float size) const {
    // Square, so that it serves in a row and in a column alike.
    return Group("Gap").Sized(size, size);
}

Widget Widget::ScrollingColumn(float spacing) const {
    // Band makes the column as wide as the view but, through Sized, turns off fitting in both
    // directions.
    const Widget content = Column(spacing).Named("Content").Band(Align::Top, 0).Pivoted(Align::TopLeft);
    // The height fits again, after Band, so that the content grows with its children while its
    // width stays that of the view.
    content.Aligned(Align::Top).As<LayoutGroup>().fitsHeight = true;
    // Gives the view a surface of its own, which takes touches between and beside the items.
    Solid();
    object->Add<Mask>();
    object->Add<ScrollView>().content = content;
    return content;
}

}  // namespace Theme
