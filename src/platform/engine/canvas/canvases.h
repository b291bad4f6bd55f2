#pragma once

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/scene/service.h"

namespace Engine {

/// The service that readies the enabled canvases for each picture.
class Canvases {
 public:
  Canvases();

  void Add(Canvas& canvas);
  /// Fits the canvases to their views, works out the marked layouts and builds the dirty meshes.
  void Update();

  unsigned MeshBuildCount() const { return m_meshBuilds; }
  void CountMeshBuild() { ++m_meshBuilds; }

 private:
  /// Tells whether any was dirty.
  bool BuildMeshes();

  /// One that is disabled stays here until the next update.
  std::vector<Handle<Canvas>> m_canvases;
  unsigned m_meshBuilds = 0;
  bool m_updating = false;
};

}  // namespace Engine
