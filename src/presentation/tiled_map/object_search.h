#pragma once

#include "presentation/tiled_map/map.h"

namespace Tamrel {

using MapObjectFinder = Callback<bool(Ref<MapObjectLayer>, Ref<MapObject>), "Tamrel.MapObjectFinder">;

/// One walk through the objects of a map, layer by layer, that stops at each one that the finder accepts.
class ObjectEnumerator : public Object {
  OBJECT(Object, "Tamrel.ObjectEnumerator");

  ObjectEnumerator(Map& map, MapObjectFinder finder) : m_map(&map), m_finder(std::move(finder)) {}

  /// False at the end.
  bool MoveNext();
  /// Null before the first and after the last.
  const Ref<MapObject>& Current() const { return m_current; }

 private:
  Ref<Map> m_map;
  MapObjectFinder m_finder;
  std::size_t m_layer = 0;
  std::size_t m_next = 0;
  Ref<MapObject> m_current;
};

/// The objects of a map that a finder accepts. The finder is asked during each walk, not before.
class ObjectSequence : public Object {
  OBJECT(Object, "Tamrel.ObjectSequence");

  ObjectSequence(Map& map, MapObjectFinder finder);

  Ref<ObjectEnumerator> GetEnumerator() const { return New<ObjectEnumerator>(*m_map, m_finder); }

 private:
  Ref<Map> m_map;
  MapObjectFinder m_finder;
};

Ref<ObjectSequence> GetAllObjects(Map& map);
/// The first that the finder accepts, or null.
Ref<MapObject> FindObject(Map& map, MapObjectFinder finder);

}  // namespace Tamrel
