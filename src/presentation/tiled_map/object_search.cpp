#include "presentation/tiled_map/object_search.h"

namespace Tamrel {

bool ObjectEnumerator::MoveNext() {
  // The finder can change the layers, and even move this walk on, so nothing is kept across a call of it.
  while (m_layer < m_map->Layers->items.size()) {
    const Ref<MapObjectLayer> layer = As<MapObjectLayer>(m_map->Layers->items[m_layer].Get());
    if (!layer || m_next >= layer->Objects().size()) {
      ++m_layer;
      m_next = 0;
    } else if (const Ref<MapObject> object = layer->Objects()[m_next++]; m_finder(layer, object)) {
      m_current = object;
      return true;
    }
  }
  m_current = nullptr;
  return false;
}

ObjectSequence::ObjectSequence(Map& map, MapObjectFinder finder) : m_map(&map), m_finder(std::move(finder)) {
  if (!m_finder) Fail("a search needs a finder");
}

Ref<ObjectSequence> GetAllObjects(Map& map) {
  return New<ObjectSequence>(map, [](const Ref<MapObjectLayer>&, const Ref<MapObject>&) { return true; });
}

Ref<MapObject> FindObject(Map& map, MapObjectFinder finder) {
  const auto walk = New<ObjectSequence>(map, std::move(finder))->GetEnumerator();
  walk->MoveNext();
  return walk->Current();
}

}  // namespace Tamrel
