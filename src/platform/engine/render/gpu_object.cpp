/*
 * Creates OpenGL objects at once but puts off their deletion, since the last handle may vanish on
 * a thread without the context. Copies of a `GpuObject` share one `Entry`, whose destructor only
 * notes the name in `Accounts`; `Sweep` makes the GL calls later. Creating and sweeping therefore
 * belong on the context's thread.
 */
#include "platform/engine/render/gpu_object.h"

#include <GLES3/gl3.h>

#include <mutex>
#include <vector>

#include "platform/engine/device/display.h"

namespace Engine {
namespace {

using Kind = GpuObject::Kind;

/// Shared by the objects of one context, which it outlives if they do. What is left in it went with the context.
struct Accounts {
  // Guards both members below, as entries can end on any thread.
  std::mutex lock;
  std::vector<std::pair<Kind, GLuint>> dropped;
  int live = 0;
};

GLuint Generate(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  return name;
}

void Delete(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Texture: return glDeleteTextures(1, &name);
    case Kind::Buffer: return glDeleteBuffers(1, &name);
    case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
    case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
    case Kind::Program: return glDeleteProgram(name);
  }
}

}  // namespace

struct GpuObject::Ledger {
  // Asks for the display first, so that it is there before a name is generated.
  Ledger() { Service<Display>(); }

  std::shared_ptr<Accounts> accounts = std::make_shared<Accounts>();
};

struct GpuObject::Entry {
  explicit Entry(Kind objectKind) : kind(objectKind) {
    const std::lock_guard held(accounts->lock);
    ++accounts->live;
  }
  ~Entry() {
    const std::lock_guard held(accounts->lock);
    accounts->dropped.emplace_back(kind, name);
  }

  // The order of the members matters: this one is initialised first and brings up the ledger with
  // its display, which `Generate` needs for `name` below. Holding the accounts here also spares
  // the destructor a look at a service that may be gone.
  std::shared_ptr<Accounts> accounts = Service<Ledger>().accounts;
  Kind kind;
  GLuint name = Generate(kind);
};

GpuObject::GpuObject(Kind kind) : m_entry(std::make_shared<Entry>(kind)), m_name(m_entry->name) {}

int GpuObject::LiveCount() {
  // Without this, objects already dropped would still be counted.
  Sweep();
  const Ledger* ledger = FindService<Ledger>();
  return ledger ? ledger->accounts->live : 0;
}

void GpuObject::Sweep() {
  const Ledger* ledger = FindService<Ledger>();
  if (!ledger) return;
  Accounts& accounts = *ledger->accounts;
  const std::lock_guard held(accounts.lock);
  for (const auto& [kind, name] : accounts.dropped) Delete(kind, name);
  // The count falls here and not in the entry's destructor: with 5 live and 2 dropped, it becomes
  // 3.
  accounts.live -= static_cast<int>(accounts.dropped.size());
  accounts.dropped.clear();
}

}  // namespace Engine
