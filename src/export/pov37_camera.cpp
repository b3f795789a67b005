/*
 * Builds the lines of a POV-Ray camera statement, either from the view's state or from the texts
 * of the camera dialog. SceneReach comes first: its bound on the distance from the origin tells
 * both builders how far back a camera must stand. Each builder returns its lines together with the
 * location, target, up and right as plain vectors, which the scene builder needs for placing
 * default lights and for finding planes that hide objects. Values of the frame stay in double
 * until they are stored in those vectors.
 */
#include "export/pov37_camera.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/records.h"
#include "export/pov37_writer.h"
#include "files/data_file_cache.h"
#include "view/view_frame.h"

namespace vexlor {

namespace {

float Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vec3 Times(const Vec3& v, float f) { return {v.x * f, v.y * f, v.z * f}; }
Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
std::string Text(const Vec3& v) { return Pov37Vector(v.x, v.y, v.z); }

float Biggest(const Vec3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

// No points give 0, so a data file that cannot be read adds nothing beyond its object's position.
float Farthest(const std::vector<Vec3>& points) {
    float far = 0;
    for (const Vec3& p : points) far = std::max(far, Length(p));
    return far;
}

// How far an object reaches from its translation point.
float Extent(const Fields& f, const Transform& t) {
    const std::string& code = Field(f, 1);
    // Sizes count without their sign, since a negative one reaches just as far.
    const auto n = [&](int i) { return std::fabs(static_cast<float>(NumberValue(Field(f, i)))); };
    const float s = Biggest(t.scale);
    if (code == "BOX") return Length(t.scale);
    if (code == "SPH") return n(2) * std::fabs(t.scale.x);
    // The far rim of the cylinder: radius 3 and length 8 give hypot(3, 4) = 5, times the largest
    // scale factor. Using the largest factor keeps the bound valid however the object is turned.
    if (code == "CYL") return std::hypot(n(2), n(3) / 2) * s;
    if (code == "CON") return std::hypot(n(2), n(3)) * s;
    if (code == "ELI") return std::max({n(2), n(3), n(4)}) * s;
    if (code == "TOR") return (n(2) + n(3)) * s;
    // The field fills a unit cube with one corner at its origin, so the opposite corner lies at
    // the square root of 3.
    if (code == "HFL") return std::sqrt(3.0f) * s;
    if (code == "POL")
        return std::max({std::hypot(n(2), n(3)), std::hypot(n(4), n(5)), std::hypot(n(6), n(7))}) *
               s;
    if (code == "SWP" || code == "RAW") {
        std::vector<Vec3> corners;
        if (const auto triangles = SharedDataFiles().Triangles(Field(f, 2)))
            for (const Triangle& tri : *triangles)
                corners.insert(corners.end(), tri.begin(), tri.end());
        return Farthest(corners) * s;
    }
    return 0;
}

}  // namespace

float SceneReach(const ObjectList& objects) {
    float reach = 0;
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        const Fields f = SplitRecord(objects.Record(i));
        const std::string& code = Field(f, 1);
        // Codes without transform fields have no position to read, so they must be skipped before
        // ReadTransform.
        if (IsGroupMarker(code) || code == "LTS" || FirstTransformField(code) == 0) continue;
        if (code == "BEZ") {
            // Patches are drawn at their control points, whatever the transform says.
            std::vector<Vec3> points;
            if (const auto patches = SharedDataFiles().Patches(Field(f, 2)))
                for (const Patch& p : *patches) points.insert(points.end(), p.begin(), p.end());
            reach = std::max(reach, Farthest(points));
            continue;
        }
        const Transform t = ReadTransform(f);
        // Distance and extent are simply added, which can overstate the reach but is independent
        // of direction: an object at (3, 4, 0) with extent 2 counts as 7.
        reach = std::max(reach, Length(t.translation) + Extent(f, t));
    }
    // Beyond this the camera's own arithmetic would leave the range of a single.
    return std::isfinite(reach) ? std::min(reach, 1e30f) : 1e6f;
}

Pov37Camera ViewCamera(const ViewState& view, float reach) {
    const ViewFrame f = ViewFrameFor(view);
    // Orthographic rays start on the camera's plane, so it stands beyond everything drawn, and
    // far enough that a plane seen at a grazing angle is met in front of it across the picture.
    const double window = std::max(std::fabs(f.width), std::fabs(f.height));
    // With reach 10 and a window 4 wide this is 15 + 4000 = 4015. The inner maximum keeps at least
    // 1000 units even for a tiny window or an empty scene.
    const double back = double{reach} * 1.5 + 1000 * std::max(1.0, window);
    const auto along = [](const Direction& base, const Direction& d, double k) {
        return Direction{base.x + d.x * k, base.y + d.y * k, base.z + d.z * k};
    };
    const Direction location = along(f.centre, f.forward, -back);
    Pov37Camera camera;
    const auto single = [](const Direction& d) {
        return Vec3{static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z)};
    };
    camera.location = single(location);
    camera.target = single(f.centre);
    camera.up = single(f.up);
    camera.right = single(f.right);
    // For a picture of 800 by 600 the right vector grows by 800 / 600 = 1.33, while the factor for
    // up is held at 1 because 600 / 800 is smaller. The shorter side thus keeps the window's full
    // size.
    camera.lines = {
        "// The camera of the view: orthographic, framing the world window",
        "camera {",
        "  orthographic",
        "  location " + Pov37Vector(location),
        "  direction " + Pov37Vector(f.forward),
        // A picture that is not square shows more on its long side, as the square view would.
        "  right " + Pov37Vector(along({}, f.right, f.width)) +
            " * max(1, image_width / image_height)",
        "  up " + Pov37Vector(along({}, f.up, f.height)) + " * max(1, image_height / image_width)",
        "}",
    };
    return camera;
}

namespace {

Vec3 Values(const std::string& x, const std::string& y, const std::string& z) {
    return {static_cast<float>(NumberValue(x)), static_cast<float>(NumberValue(y)),
            static_cast<float>(NumberValue(z))};
}

bool Parallel(const Vec3& a, const Vec3& b) {
    const Vec3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    // The cross product's length is the product of both lengths and the sine of the angle, so
    // scaling Eps by the lengths makes this a test of the angle alone. A zero vector counts as
    // parallel to everything.
    return Length(c) <= Eps * Length(a) * Length(b);
}

}  // namespace

Pov37Camera DialogCamera(const CameraSettings& c, float reach) {
    Vec3 location = Values(c.CameraLocationX, c.CameraLocationY, c.CameraLocationZ);
    const Vec3 direction = Values(c.CameraDirectionX, c.CameraDirectionY, c.CameraDirectionZ);
    const Vec3 up = Values(c.CameraUpX, c.CameraUpY, c.CameraUpZ);
    Vec3 right = Values(c.CameraRightX, c.CameraRightY, c.CameraRightZ);
    const Vec3 lookAt = Values(c.CameraLookAtX, c.CameraLookAtY, c.CameraLookAtZ);

    Pov37Camera camera;
    auto& lines = camera.lines;
    lines.push_back("// The camera of the camera dialog");
    if (Length(Minus(location, lookAt)) <= Eps) {
        // POV-Ray refuses a camera on the point it looks at.
        const Vec3 axis =
            Length(direction) > Eps ? Times(direction, 1 / Length(direction)) : Vec3{0, 0, 1};
        // A reach of 5 moves the camera back 15 units; an empty scene still gets 1, so location
        // and look_at differ.
        const float back = std::max(1.0f, reach * 3);
        location = Minus(lookAt, Times(axis, back));
        lines.push_back("// Its location was its look_at point: moved back " + NumberText(back) +
                        " along the view axis");
    }
    lines.push_back("camera {");
    lines.push_back("  location " + Text(location));
    // The vector is written with its own length, because POV-Ray takes the angle of view from it.
    // A zero vector is left out and POV-Ray's default applies; the same goes for up.
    if (Length(direction) > Eps) lines.push_back("  direction " + Text(direction));
    if (Length(up) > Eps) lines.push_back("  up " + Text(up));
    // The right vector gives the picture's right only; its length follows the picture, so a
    // square picture is not squashed.
    if (Length(right) <= Eps) right = {1, 0, 0};
    // Up of length 2 and right <4, 0, 0> give <2, 0, 0> times the picture's aspect, so right and
    // up stand in the same ratio as width and height.
    const float upLength = Length(up) > Eps ? Length(up) : 1;
    lines.push_back("  right " + Text(Times(right, upLength / Length(right))) +
                    " * image_width / image_height");
    const Vec3 look = Minus(lookAt, location);
    // POV-Ray's default sky is the y axis, and looking along it leaves the camera's roll
    // undefined. The dialog's up serves as sky if it is usable; otherwise z does, which cannot be
    // parallel here.
    if (Parallel(look, {0, 1, 0})) {
        const Vec3 sky = Length(up) > Eps && !Parallel(look, up) ? up : Vec3{0, 0, 1};
        lines.push_back("  sky " + Text(sky));
    }
    lines.push_back("  look_at " + Text(lookAt));
    lines.push_back("}");
    camera.location = location;
    camera.target = lookAt;
    // From here on only the returned vectors are set. Up is the dialog's vector at unit length,
    // not tilted to stand square to the view.
    const Vec3 sky = Length(up) > Eps ? Times(up, 1 / Length(up)) : Vec3{0, 1, 0};
    camera.up = sky;
    // Up cross look, in this order for POV-Ray's left-handed axes: up (0, 1, 0) and look (0, 0, 1)
    // give right (1, 0, 0). If the two are parallel the product vanishes and the x axis stands in.
    const Vec3 side{sky.y * look.z - sky.z * look.y, sky.z * look.x - sky.x * look.z,
                    sky.x * look.y - sky.y * look.x};
    camera.right = Length(side) > Eps ? Times(side, 1 / Length(side)) : Vec3{1, 0, 0};
    return camera;
}

}  // namespace vexlor
