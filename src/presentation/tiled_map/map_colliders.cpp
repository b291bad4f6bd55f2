/*
 * Turns map objects into 2D or 3D colliders. `GenerateCollidersFromLayer` walks a layer,
 * `GenerateCollider` places a scene object for one map object, and `AddCollider` fits the collider
 * to it. From there `AddFlat` or `AddSolid` takes a primitive collider where `IsRegular` allows
 * it, and otherwise builds one from the shape's outline. Shapes are laid out from their upper left
 * corner at the target's origin, so they extend towards negative y.
 */
#include "presentation/tiled_map/map_colliders.h"

#include "platform/base/log.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/physics/primitives.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/render/mesh_renderer.h"
#include "presentation/tiled_map/object_properties.h"
#include "presentation/tiled_map/triangulator.h"

namespace Tamrel {
namespace {

using namespace Engine;

/// Whether the shape stays an upright box or a circle in the world.
bool IsRegular(const Map& map, const Shape& shape) {
  // The sides must be exactly equal: an ellipse of 2 by 2 is a circle, one of 2 by 3 goes by its
  // outline. An isometric map skews shapes, so nothing counts as regular there.
  const bool circle = shape.ObjectType == ObjectType::Ellipse && shape.Bounds.width == shape.Bounds.height;
  return map.Orientation != Orientation::Isometric && (circle || shape.ObjectType == ObjectType::Box);
}

// The shape hangs down from its corner: one of 2 by 4 has its centre at (1, -2).
Vector2 CenterOf(const Shape& shape) { return shape.Bounds.Size() * Vector2(0.5f, -0.5f); }

/// Relative to the shape's corner.
std::vector<Vector2> WorldOutline(const Map& map, const Shape& shape) {
  // Upright ellipses are only flipped, which keeps their size in step with the circles, whose
  // bounds are used as they are.
  const bool upright = map.Orientation != Orientation::Isometric && shape.ObjectType == ObjectType::Ellipse;
  // The target already stands at the shape's corner, so the map's own offset has to come off
  // again. On an isometric map 10 cells wide, position (0, 0) lies at x = 5; with cells of 64 by
  // 32, the point (1, 0) lies at (5.5, -0.25) and ends up as (0.5, -0.25).
  const Vector2 origin = map.TiledPositionToWorldPoint(Vector2(0));
  std::vector<Vector2> outline = shape.Outline();
  for (Vector2& point : outline)
    point = upright ? point * Vector2(1, -1) : map.TiledPositionToWorldPoint(point) - origin;
  return outline;
}

Collider2D& AddFlat(const Map& map, SceneObject& target, const Shape& shape) {
  // A polyline is open, so it must not become a polygon, which would close it.
  if (shape.ObjectType == ObjectType::Polyline) {
    auto& edge = target.AddComponent<EdgeCollider2D>();
    edge.points = WorldOutline(map, shape);
    return edge;
  }
  if (!IsRegular(map, shape)) {
    auto& polygon = target.AddComponent<PolygonCollider2D>();
    polygon.points = WorldOutline(map, shape);
    return polygon;
  }
  // Only boxes and circles get past the test above, so what is not a box here is a circle.
  if (shape.ObjectType == ObjectType::Box) {
    auto& box = target.AddComponent<BoxCollider2D>();
    box.offset = CenterOf(shape);
    box.size = shape.Bounds.Size();
    return box;
  }
  auto& circle = target.AddComponent<CircleCollider2D>();
  circle.offset = CenterOf(shape);
  circle.radius = shape.Bounds.width / 2;
  return circle;
}

/// A unit box that the target's scale stretches over the shape.
Collider& AddBox(SceneObject& target, const Shape& shape, const ColliderOptions& options, const std::string* shownAs) {
  // The target's z scale is `width`, so the depth is divided by it beforehand. With `zDepth` 2 and
  // `width` 4 the centre is 0.5 + 0.5 = 1, which the scale turns into 4, midway between 2 and 6.
  const Vector3 center(0.5f, -0.5f, DivideOr(options.zDepth, options.width, 0) + 0.5f);
  // When drawn, the collider sits on the cube and not on the target; `AddCollider` therefore asks
  // the collider for its object.
  SceneObject& holder = shownAs ? CreateCube(*shownAs, target, center) : target;
  auto& box = holder.AddComponent<BoxCollider>();
  box.center = center;
  target.GetTransform().SetLocalScale({shape.Bounds.Size(), options.width});
  return box;
}

Collider& AddCapsule(SceneObject& target, const Shape& shape, const ColliderOptions& options,
                     const std::string* shownAs) {
  auto& capsule = target.AddComponent<CapsuleCollider>();
  // No scale is set here, so these are plain lengths: `zDepth` 2 and `width` 4 put the centre at z
  // = 4.
  capsule.center = {CenterOf(shape), options.zDepth + options.width / 2};
  capsule.radius = shape.Bounds.width / 2;
  capsule.height = options.width;
  capsule.direction = CapsuleCollider::kAlongZ;
  if (shownAs) CreateSphere(*shownAs, target, capsule.center, capsule.radius);
  return capsule;
}

/// With a name in `shownAs`, the solid is drawn too.
Collider& AddSolid(const Map& map, SceneObject& target, const Shape& shape, const ColliderOptions& options,
                   const std::string* shownAs) {
  if (IsRegular(map, shape)) {
    return (shape.ObjectType == ObjectType::Box ? AddBox : AddCapsule)(target, shape, options, shownAs);
  }
  // Only a polyline stays open; other outlines get a front and a back.
  MeshCollider& walls = AddWalls(target, WorldOutline(map, shape), shape.ObjectType != ObjectType::Polyline, options);
  if (shownAs) target.AddComponent<MeshRenderer>().mesh = walls.sharedMesh;
  return walls;
}

}  // namespace

MeshCollider& AddWalls(SceneObject& target, std::span<const Vector2> outline, bool closed,
                       const ColliderOptions& options) {
  const auto mesh = New<Mesh>();
  // With `zDepth` 0 and `width` 1 the back lies at 1, or at -1 for an inner collider.
  const float back = options.zDepth + (options.inner ? -options.width : options.width);
  for (const Vector2& point : outline) {
    // Point i gets its front vertex at index 2i and its back vertex at 2i + 1. The indices below
    // rely on this order.
    for (const float z : {options.zDepth, back}) mesh->EditVertices().push_back({.position = {point, z}});
  }
  auto& indices = mesh->EditIndices();
  // An open outline has one wall fewer than it has points: 4 points give 3 walls, or 4 when
  // closed, where the remainder leads the last point back to the first. Adding on the left, rather
  // than subtracting from the size, keeps an empty outline from wrapping around.
  for (std::uint32_t i = 0; i + !closed < outline.size(); ++i) {
    const std::uint32_t from = 2 * i, to = 2 * ((i + 1) % outline.size());
    // Two triangles make a wall; the first wall is 0, 2, 1 and 1, 2, 3.
    indices.insert(indices.end(), {from, to, from + 1, from + 1, to, to + 1});
  }
  if (closed) {
    const auto face = Utils::Triangulate(outline);
    for (const std::uint32_t corner : face) indices.push_back(2 * corner);
    // The back runs through the corners in reverse, so that it faces away from the front: the
    // triangle 0, 1, 2 gives 0, 2, 4 in front and 5, 3, 1 behind.
    for (auto corner = face.rbegin(); corner != face.rend(); ++corner) indices.push_back(2 * *corner + 1);
  }
  auto& collider = target.AddComponent<MeshCollider>();
  collider.sharedMesh = mesh;
  return collider;
}

void AddCollider(const Map& map, SceneObject& target, const MapObject& object, ObjectType kind,
                 const ColliderOptions& options) {
  // A copy, so that `kind` applies to this collider and the map's object keeps its own type.
  Shape shape = object;
  shape.ObjectType = kind;
  const bool isTrigger = options.isTrigger || object.IsTrigger();
  SceneObject* holder = &target;
  if (options.is2D) {
    AddFlat(map, target, shape).isTrigger = isTrigger;
  } else {
    const bool shown = object.GetPropertyAsBoolean("create mesh3d");
    Collider& collider = AddSolid(map, target, shape, options, shown ? &object.Name : nullptr);
    collider.isTrigger = isTrigger;
    holder = &collider.GetSceneObject();
  }
  // The turn is about the target's origin, which is the object's corner and not its centre.
  // Without a rotation the target keeps the one it has.
  if (object.Rotation != 0) target.GetTransform().SetLocalEulerAngles({0, 0, object.Rotation});
  ApplyCustomProperties(map, holder, object);

  if (!options.createRigidbody) return;
  if (options.is2D) {
    // The target may be an existing object that has a body already. The body goes on the target
    // even when the collider sits on a cube.
    target.GetOrAddComponent<Rigidbody2D>().isKinematic = options.rigidbodyIsKinematic;
  } else {
    target.GetOrAddComponent<Rigidbody>().isKinematic = options.rigidbodyIsKinematic;
  }
}

SceneObject& GenerateCollider(const Map& map, const MapObject& object, ObjectType kind,
                              const ColliderOptions& options) {
  SceneObject& target = SceneObject::Create(object.Name, &ParentFor(map, object));
  target.GetTransform().SetLocalPosition({map.TiledPositionToWorldPoint(object.Bounds.Min()), 0});
  target.SetActive(object.Visible);
  AddCollider(map, target, object, kind, options);
  return target;
}

std::vector<SceneObject*> GenerateCollidersFromLayer(const Map& map, const OptionalText& layerName,
                                                     const ColliderOptions& options) {
  const auto* layer = map.GetLayer<MapObjectLayer>(layerName);
  // A layer of another kind ends up here too. `layerName` holds a value, since `GetLayer` fails
  // without one.
  if (!layer) {
    Log::Warning("There's no Layer \"{}\" in tile map.", *layerName);
    return {};
  }
  std::vector<SceneObject*> colliders;
  for (const Ref<MapObject>& object : layer->Objects()) {
    // Objects that do not collide still have their templates placed, with a null collider, so the
    // result can be shorter than the layer.
    SceneObject* collider = object->Collides() ? &GenerateCollider(map, *object, object->ObjectType, options) : nullptr;
    AddPrefabs(map, *object, collider, options.is2D, true);
    if (collider) colliders.push_back(collider);
  }
  return colliders;
}

}  // namespace Tamrel
