#pragma once

#include <memory>

namespace Engine {

/// Owns one OpenGL object. It may be dropped on any thread, and after the context has gone.
class GpuObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  GpuObject() = default;
  /// Opens the display if need be.
  explicit GpuObject(Kind kind);

  /// How many exist, for finding leaks; 0 while the display is not open.
  static int LiveCount();
  /// Frees those that were dropped. Called once a frame.
  static void Sweep();

  explicit operator bool() const { return m_entry != nullptr; }
  unsigned Name() const { return m_name; }

 private:
  struct Entry;
  struct Ledger;

  std::shared_ptr<Entry> m_entry;
  unsigned m_name = 0;
};

}  // namespace Engine
