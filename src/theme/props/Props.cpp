/*
 * Builds the board's furniture as trees of objects whose meshes and textures come from Shapes and
 * Paintwork. These are passed as Lazy functions, which hold their measurements by value since they
 * may run after the builder has returned. Trays are a painted sheet with a rim around it, and the
 * magnet is a bent bar with a capped pole on each leg. The chute alone is physical: a chain of
 * rigid bodies, each hung by a ball joint from the one before.
 */
#include "theme/props/Props.h"

#include "theme/props/Paintwork.h"
#include "theme/props/Shapes.h"

namespace Theme {
namespace {

using namespace Engine;

constexpr Vec2 tableSize{15, 20.4f};
constexpr Color honey = Color::Hex(0xFFC65C);
constexpr Color feltBlue = Color::Hex(0x2F62B4);
constexpr Color cherry = Color::Hex(0xF0342E);
constexpr Color cream = Color::Hex(0xFFF4DE);
constexpr Color steel = Color::Hex(0xE4ECF6);

constexpr float rimRadius = 0.2f;
constexpr float trayMargin = 0.8f;
// Seven of these take 12.32 of the holder's 12.9 units, which leaves 0.29 at either end.
constexpr float slotPitch = 1.76f;

constexpr int chuteLinks = 5;
constexpr float linkMass = 0.6f;
constexpr float hoseRadius = 0.5f;
/// The mouth hangs from a point beside its neck, so that it leans back up the mat by some 55 degrees. A toy leaves it
/// drifting towards the holder and thrown out of the mouth: leaning back, the throw cancels most of the drift, and the
/// toys land all over the mat instead of sliding down to its lower edge, so a small pile covers it as a full one does.
constexpr Vec3 mouthHook{0, 0.5f, 0.7f};

constexpr float magnetBend = 1.05f;
constexpr float magnetThickness = 0.46f;
constexpr float magnetArm = 0.9f;
constexpr float poleLength = 0.5f;

MeshRenderer& AddPart(Object& whole, std::string name, std::function<Mesh()> shape, Material material) {
    return whole.AddChild(std::move(name)).Add<MeshRenderer>(Lazy<Mesh>(std::move(shape)), std::move(material));
}

// The shadow around the frame is painted into the lining, so the rim itself casts none.
void BuildTray(Object& tray, const Paintwork::Felt& felt) {
    AddPart(tray, "Lining", [felt] { return Shapes::Sheet(felt.size + 2 * felt.margin); },
            {.texture = Lazy<Bitmap>([felt] { return Paintwork::Lining(felt); }), .finish = Finish::Decal});
    AddPart(tray, "Rim",
            [felt] { return Shapes::Bar(Shapes::RoundedRectangle(felt.size, felt.cornerRadius), rimRadius); },
            {.color = honey})
        .castsShadow = false;
}

/// Three ribs, which overlap those of the next link so that a bend shows no gap.
Mesh HoseLink() {
    constexpr int steps = 24;
    // The profile starts and ends on the axis, which closes both ends of the link, and runs
    // upwards, which makes Turned point the normals outwards.
    std::vector<Vec2> profile{{0, -0.6f}};
    for (int i = 0; i <= steps; ++i) {
        const float along = float(i) / steps;
        // The sine's absolute value over 540 degrees makes three humps, from radius 0.5 to 0.6.
        // The link is 1.2 long while links hang 1 apart, so neighbours overlap by 0.2.
        profile.emplace_back(hoseRadius + 0.1f * std::abs(std::sin(glm::radians(540 * along))), 1.2f * along - 0.6f);
    }
    profile.emplace_back(0, 0.6f);
    return Shapes::Turned(profile);
}

Mesh HoseMouth() {
    constexpr Vec2 bell[] = {{0, 0},          {0.8f, -0.62f}, {0.95f, -0.66f}, {1.05f, -0.56f},
                             {1.03f, -0.42f}, {0.9f, -0.33f}, {0.72f, -0.12f}, {0.63f, 0.2f},
                             {0.64f, 0.5f},   {0.5f, 0.62f},  {0, 0.62f}};
    return Shapes::Turned(bell);
}

// `anchor` is in the link's own space and is held to the point half a unit below the middle of
// `above`. With links placed one unit apart, the default makes the two points coincide from the
// start, so the joint has nothing to pull together.
void Hang(RigidBody& link, RigidBody& above, Vec3 anchor = Up / 2.0f) {
    link.mass = linkMass;
    // A strong pull makes the hose stiff, so that it hangs straight again soon after it is swung into view.
    link.gravityScale = 12;
    link.drag = 10;
    link.angularDrag = 9;
    auto& joint = link.Owner().Add<BallJoint>();
    joint.connected = above;
    joint.anchor = anchor;
    joint.connectedAnchor = -Up / 2.0f;
}

Mesh Horseshoe() {
    std::vector<Vec2> path{{magnetBend, -magnetArm}};
    for (int degrees = 0; degrees <= 180; degrees += 10) {
        path.push_back(magnetBend *
                       Vec2(std::cos(glm::radians(float(degrees))), std::sin(glm::radians(float(degrees)))));
    }
    path.emplace_back(-magnetBend, -magnetArm);
    return Shapes::Bar(path, magnetThickness);
}

Object& AddPole(Object& magnet, std::string name, float x) {
    Object& pole = magnet.AddChild(std::move(name));
    // The tip's mesh lies turned along z and reaches from here to 1.02 further up, to z = -0.84.
    // The leg ends at -0.9, so the slightly wider tip overlaps it and covers its open end. The
    // pole's own origin lies 0.2 in front of the tip's face.
    pole.localPosition = {x, 0, -magnetArm - poleLength - magnetThickness};
    const auto tip = [] {
        constexpr float r = magnetThickness + 0.06f;
        constexpr Vec2 profile[] = {{0, 0.2f},          {r - 0.12f, 0.2f},           {r - 0.03f, 0.24f},
                                    {r, 0.33f},         {r, poleLength + r - 0.06f}, {r - 0.04f, poleLength + r},
                                    {0, poleLength + r}};
        return Shapes::Turned(profile);
    };
    AddPart(pole, "Tip", tip, {.color = steel}).Owner().SetLocalEuler({90, 0, 0});
    return pole;
}

}  // namespace

Material TableMaterial(Season season) {
    static const Lazy<Bitmap> oak([] { return Paintwork::Oak(tableSize); });
    static const Lazy<Bitmap> frostedOak([] { return Paintwork::FrostedOak(tableSize); });
    return {.texture = season == Season::Winter ? frostedOak : oak, .finish = Finish::Backdrop};
}

MeshRenderer& BuildTable(Object& table, Season season) {
    return table.Add<MeshRenderer>(Lazy<Mesh>([] { return Shapes::Sheet(tableSize); }), TableMaterial(season));
}

void BuildPlayMat(Object& mat, Vec2 size) {
    BuildTray(mat, {.size = size, .cornerRadius = 1.1f, .margin = trayMargin, .color = feltBlue});
}

std::vector<Handle<Object>> BuildHolder(Object& holder) {
    BuildTray(holder, {.size = HolderSize,
                       .cornerRadius = 0.6f,
                       .margin = trayMargin,
                       .color = feltBlue,
                       .hollows = HolderSlots,
                       .hollowPitch = slotPitch});
    std::vector<Handle<Object>> slots;
    for (int i = 0; i < HolderSlots; ++i) {
        slots.emplace_back(holder.AddChild("Slot"));
        // The integer division gives 7 / 2 = 3, so the slots run from -3 to 3 pitches, x = -5.28
        // to 5.28. This matches the painted hollows for an odd count only; an even one would be
        // off by half a pitch.
        slots.back()->localPosition.x = float(i - HolderSlots / 2) * slotPitch;
    }
    return slots;
}

std::vector<Handle<RigidBody>> BuildChute(Object& chute, Vec3 top) {
    // One mesh for all links but the last, which gets the mouth.
    const Lazy<Mesh> hose(HoseLink);
    std::vector<Handle<RigidBody>> links;
    for (int i = 0; i < chuteLinks; ++i) {
        Object& link = chute.AddChild("Link");
        link.SetPosition(top - float(i) * Up);
        if (i == chuteLinks - 1) {
            link.Add<MeshRenderer>(Lazy<Mesh>(HoseMouth), Material{.color = honey});
        } else {
            link.Add<MeshRenderer>(hose, Material{.color = i % 2 == 0 ? cream : cherry});
        }
        auto& body = link.Add<RigidBody>();
        // True for the first link alone. Physics doesn't move it, so it carries the rest of the
        // hose.
        body.isKinematic = links.empty();
        // Has to come before the link is added to `links`, while back() is still the one above it.
        if (!links.empty()) Hang(body, links.back(), i == chuteLinks - 1 ? mouthHook : Up / 2.0f);
        links.emplace_back(body);
    }
    return links;
}

MagnetPoles BuildMagnet(Object& magnet) {
    AddPart(magnet, "Horseshoe", Horseshoe, {.color = cherry});
    return {AddPole(magnet, "LeftPole", -magnetBend), AddPole(magnet, "RightPole", magnetBend)};
}

}  // namespace Theme
