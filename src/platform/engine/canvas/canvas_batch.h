#pragma once

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/polygon_clipper.h"
#include "platform/engine/render/painter.h"

namespace Engine {

class CanvasGroup;
class Mask;

/// All that one sorting canvas draws, as a single mesh in world space. Neighbours in the drawing order that share a
/// texture, a material and their stencil masks make one draw call.
///
/// The work is in three tiers. The list of graphics is gathered when the scene's structure has changed; the mesh is
/// assembled when a graphic has other triangles; and one that has only moved or faded is rewritten in place.
class CanvasBatch {
 public:
  explicit CanvasBatch(const Canvas& canvas) : m_canvas(canvas) {}

  /// Those whose nearest canvas is `nearest`, in drawing order.
  std::vector<Graphic*> GraphicsOf(const Canvas& nearest);
  /// Builds the graphics' dirty meshes, and tells whether there were any.
  bool BuildMeshes();
  void Draw(Painter& painter);

 private:
  static constexpr int kNone = -1;

  /// What the objects above a graphic do to it.
  struct Surroundings {
    const Canvas* canvas = nullptr;
    int group = kNone;
    int clip = kNone;
    Stencil stencil;
  };

  /// What a graphic's part of the mesh was made from.
  struct Look {
    bool operator==(const Look&) const = default;

    std::uint32_t meshVersion = 0;
    const Material* material = nullptr;
    Texture* texture = nullptr;
    bool visible = false;
    bool writesColor = true;
  };

  struct Entry {
    Graphic* graphic;
    const Transform* transform;
    Surroundings around;
    /// Set when the graphic is drawn as the shape of this mask.
    const Mask* mask = nullptr;
    Look look{};
    std::uint32_t worldVersion = 0;
    Color tint{};
    std::size_t firstVertex = 0;
  };

  /// A canvas group; it follows the one around it in the list.
  struct Group {
    const CanvasGroup* group;
    int outer;
    float alpha = 1;
  };

  /// A rectangle mask and its four sides in world space.
  struct Clip {
    const LayoutRect* rect;
    int outer;
    std::array<Vector4, 4> sides{};
  };

  void Gather();
  void Gather(const SceneObject& object, Surroundings around);
  int GatherGroupsAbove(const SceneObject* object);
  int AddGroup(const SceneObject& object, int outer);

  void Refresh();
  void RefreshGroups();
  /// Tells whether a side has moved.
  bool RefreshClips();
  void Assemble();
  void Append(Entry& entry);
  /// Lists in `m_cuts` the sides that pass through the vertices; false when all of these lie beyond one side.
  bool FindCuts(int clip, std::span<const Vertex> vertices);
  void AppendTriangles(const Entry& entry, std::span<const std::uint32_t> indices, const Material* material,
                       Texture* texture);
  static void Place(const Entry& entry, Vertex* destination);

  const Canvas& m_canvas;
  /// The pointers in the lists are good while the world has this version.
  std::uint64_t m_structureVersion = 0;
  std::vector<Entry> m_entries;
  std::vector<Group> m_groups;
  std::vector<Clip> m_clips;

  bool m_assembled = false;
  Ref<Mesh> m_mesh = New<Mesh>();
  std::vector<DrawCall> m_calls;
  std::vector<Ref<Asset>> m_held;
  std::vector<Vector4> m_cuts;
  PolygonClipper m_clipper;
};

}  // namespace Engine
