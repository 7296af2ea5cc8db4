/*
 * Measures a group's children, then places them in lines from the top downward. BreakIntoLines
 * picks the children that take part and sizes each line. Arrange adds the lines up, resizes its
 * own object if asked to, and only then reads the rectangle in which Put places the items.
 */
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

struct Line {
    std::vector<Object*> items;
    Vec2 size{0};
};

std::vector<Line> BreakIntoLines(const Object& parent, std::size_t perLine, float spacing) {
    std::vector<Line> lines;
    for (const auto& child : parent.Children()) {
        const auto* ignore = child->Get<IgnoreLayout>();
        if (!child->IsActive() || (ignore && ignore->IsEnabled())) continue;
        if (lines.empty() || lines.back().items.size() == perLine) lines.emplace_back();
        Line& line = lines.back();
        const Vec2 size = child->Size();
        line.size = {line.size.x + (line.items.empty() ? 0 : spacing) + size.x, std::max(line.size.y, size.y)};
        line.items.push_back(child.get());
    }
    return lines;
}

/// Puts the item's bottom left corner at a point of its parent's rectangle.
void Put(Object& item, Vec2 corner, const Box& parentBox) {
    // Read before the anchors change, since the size can depend on them. With both anchors at one
    // point, sizeDelta is the whole size.
    const Vec2 size = item.Size();
    item.rect.anchorMin = item.rect.anchorMax = Align::TopLeft;
    item.rect.sizeDelta = size;
    item.SetAnchoredPosition(corner + size * item.rect.pivot - Vec2(parentBox.min.x, parentBox.max.y));
}

}  // namespace

void LayoutGroup::Arrange() {
    // A row's limit is never reached, so its children stay in one line.
    const std::size_t perLine = flow == Flow::Row ? SIZE_MAX : flow == Flow::Column ? 1 : std::size_t(columns);
    const std::vector<Line> lines = BreakIntoLines(Owner(), perLine, spacing);

    // Starts one spacing short because the loop adds one per line: two lines of 10 with spacing 4
    // give -4 + 14 + 14 = 24.
    Vec2 content(0, lines.empty() ? 0 : -spacing);
    for (const Line& line : lines) content = {std::max(content.x, line.size.x), content.y + spacing + line.size.y};
    const Vec2 padded = content + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    if (fitsWidth || fitsHeight) Owner().SetSize(glm::mix(Owner().Size(), padded, glm::bvec2(fitsWidth, fitsHeight)));

    const Box box = Owner().LocalBox();
    const Vec2 origin = box.min + Vec2(padding.left, padding.bottom) + (box.Size() - padded) * align;
    float top = origin.y + content.y;
    for (const Line& line : lines) {
        float left = origin.x + (content.x - line.size.x) * align.x;
        for (Object* item : line.items) {
            Put(*item, {left, top - line.size.y + (line.size.y - item->Size().y) * align.y}, box);
            left += item->Size().x + spacing;
        }
        top -= line.size.y + spacing;
    }
}

}  // namespace Engine
