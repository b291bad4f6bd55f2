// What a sorting canvas draws, and in which order. The mesh is made in canvas_batch_mesh.cpp.

#include "platform/engine/canvas/canvas_batch.h"

#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/canvas/masks.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

template <class T>
T* Enabled(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (T* match = As<T>(component.Get()); match && match->IsActiveAndEnabled()) return match;
  }
  return nullptr;
}

}  // namespace

// A mask's graphic has two entries, one to open the mask and one to close it; leaving out the
// closing one lists the graphic once.
std::vector<Graphic*> CanvasBatch::GraphicsOf(const Canvas& nearest) {
  Gather();
  std::vector<Graphic*> graphics;
  for (const Entry& entry : m_entries) {
    if (entry.around.canvas == &nearest && entry.around.stencil.operation != Stencil::Operation::Pop) {
      graphics.push_back(entry.graphic);
    }
  }
  return graphics;
}

bool CanvasBatch::BuildMeshes() {
  Gather();
  bool built = false;
  // By index, because building a mesh may reach a script.
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    Graphic& graphic = *m_entries[i].graphic;
    // A disabled graphic keeps its dirty mark, so it can be built once it is enabled again.
    if (!graphic.m_verticesDirty || !graphic.IsActiveAndEnabled()) continue;
    graphic.GetMesh();
    built = true;
  }
  return built;
}

void CanvasBatch::Draw(Painter& painter) {
  Gather();
  Refresh();
  // A faulty shader is logged, and the log may reach a script that drops what is still to be drawn.
  m_held.clear();
  for (const DrawCall& call : m_calls)
    m_held.insert(m_held.end(), {const_cast<Material*>(call.material), call.texture});
  for (const DrawCall& call : m_calls) painter.Draw(call);
  m_held.clear();
}

void CanvasBatch::Gather() {
  const std::uint64_t version = World::Get().StructureVersion();
  // The lists hold bare pointers and indices into each other, so a new structure version throws
  // all of them away together, and the assembled mesh with them.
  if (std::exchange(m_structureVersion, version) == version) return;
  m_entries.clear();
  m_groups.clear();
  m_clips.clear();
  m_assembled = false;

  // Unlike masks, canvas groups reach into a canvas that overrides sorting.
  const SceneObject& top = m_canvas.GetSceneObject();
  Surroundings around;
  around.group = GatherGroupsAbove(top.Parent());
  Gather(top, around);
}

int CanvasBatch::GatherGroupsAbove(const SceneObject* object) {
  // The recursion reaches the top of the tree before it adds anything, so an outer group precedes
  // the inner ones, as RefreshGroups() needs.
  return object ? AddGroup(*object, GatherGroupsAbove(object->Parent())) : kNone;
}

int CanvasBatch::AddGroup(const SceneObject& object, int outer) {
  const auto* group = Enabled<CanvasGroup>(object);
  if (!group) return outer;
  m_groups.push_back({group, outer});
  return static_cast<int>(m_groups.size()) - 1;
}

// `around` is a copy, so what an object adds to it reaches its children but not its siblings.
void CanvasBatch::Gather(const SceneObject& object, Surroundings around) {
  if (!object.IsActiveInHierarchy()) return;
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    if (!canvas->IsEnabled() || (canvas != &m_canvas && canvas->OverridesSorting())) return;
    around.canvas = canvas;
  }
  around.group = AddGroup(object, around.group);

  // Copied before the children are gathered, since they can grow `m_entries` and leave `entry`
  // dangling.
  std::optional<Entry> closing;
  if (auto* graphic = Enabled<Graphic>(object)) {
    graphic->m_depth = static_cast<int>(m_entries.size());
    Entry& entry = m_entries.emplace_back(Entry{graphic, &object.GetTransform(), around, Enabled<Mask>(object)});
    if (entry.mask) {
      entry.around.stencil.operation = Stencil::Operation::Push;
      // For an outermost mask the graphic itself is pushed at depth 0, the children are drawn at
      // depth 1, and the closing entry pops at depth 1.
      ++around.stencil.depth;
      closing = entry;
      closing->around.stencil = {around.stencil.depth, Stencil::Operation::Pop};
    }
  }
  // Comes after the graphic, so a rectangle mask clips what is below its object but not the
  // graphic on it.
  if (Enabled<RectMask>(object)) {
    m_clips.push_back({As<LayoutRect>(&object.GetTransform()), around.clip});
    around.clip = static_cast<int>(m_clips.size()) - 1;
  }

  for (const auto& child : object.Children()) Gather(*child, around);
  if (closing) m_entries.push_back(*closing);
}

}  // namespace Engine
