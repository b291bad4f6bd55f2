/*
 * Parses shader text at construction and compiles it on demand, pass by pass. `Program`, `Compile`
 * and `IsSupported` go through `Compiled`, which keeps either the program or the fault of a
 * variant. `Compile` turns a fault into a failure, while `Program` logs it and gives null.
 * `KnownShaders` holds the stock shaders by `Ref` and lists living ones by `Handle`, and `Find`
 * looks in that order.
 */
#include "platform/engine/render/shader.h"

#include <algorithm>
#include <map>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/engine/render/shader_program.h"
#include "platform/engine/render/stock_shaders.h"
#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

constexpr int kVariantsPerPass = 2;

struct KnownShaders {
  std::vector<Handle<Shader>> living;
  std::map<std::string, Ref<Shader>, std::less<>> stock;
};

}  // namespace

/// It has a program or a fault once it has been compiled.
struct Shader::Variant {
  std::unique_ptr<ShaderProgram> program;
  std::string fault;
};

Shader::Shader(std::string_view text)
    : m_source(std::make_unique<ShaderSource>(ShaderSource::Parse(text))),
      m_variants(m_source->passes.size() * kVariantsPerPass) {
  SetName(m_source->name);
  auto& living = Service<KnownShaders>().living;
  // Dead handles are swept here, so the list does not keep growing with shaders long gone.
  std::erase_if(living, [](const Handle<Shader>& shader) { return !shader; });
  living.emplace_back(this);
}

Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
  auto& known = Service<KnownShaders>();
  if (const std::string_view text = StockShaderText(name); !text.empty()) {
    Ref<Shader>& stock = known.stock[std::string(name)];
    // A stock shader is built at the first request, and again if it was destroyed.
    if (!IsAlive(stock)) stock = New<Shader>(text);
    return stock;
  }
  // The constructor appends, so a search from the back finds the youngest.
  const auto found = std::find_if(known.living.rbegin(), known.living.rend(), [&](const Handle<Shader>& shader) {
    return shader && shader->Source().name == name;
  });
  return found == known.living.rend() ? nullptr : found->Get();
}

int Shader::PassCount() const { return static_cast<int>(m_source->passes.size()); }

void Shader::Compile() {
  for (int pass = 0; pass < PassCount(); ++pass) {
    if (const Variant& variant = Compiled(pass, false); !variant.program) Fail("{}", variant.fault);
  }
}

bool Shader::IsSupported() {
  for (int pass = 0; pass < PassCount(); ++pass) {
    if (IsDestroyed() || !Program(pass, false)) return false;
  }
  return true;
}

ShaderProgram* Shader::Program(int pass, bool dropsClearPixels) {
  const Variant& variant = Compiled(pass, dropsClearPixels);
  if (variant.program) return variant.program.get();
  // One flag serves the whole shader, so after the first fault those of other passes go unlogged.
  if (!std::exchange(m_reported, true)) Log::Error("{}", variant.fault);
  return nullptr;
}

Shader::Variant& Shader::Compiled(int pass, bool dropsClearPixels) {
  // `OnDestroy` empties `m_variants`, so indexing it after that would be out of range.
  if (IsDestroyed()) FailAbsent(kType);
  if (pass < 0 || pass >= PassCount()) Fail("the shader \"{}\" has no pass {}", m_source->name, pass);
  // Pass 2 with `dropsClearPixels` lands at 2 * 2 + 1 = 5.
  Variant& variant = m_variants[pass * kVariantsPerPass + dropsClearPixels];
  // A fault is kept like a program, so faulty GLSL is not compiled again at each draw.
  if (variant.program || !variant.fault.empty()) return variant;
  try {
    variant.program = std::make_unique<ShaderProgram>(*m_source, pass, dropsClearPixels);
  } catch (const Failure& failure) {
    variant.fault = fmt::format("pass {} of the shader \"{}\": {}", pass, m_source->name, failure.what());
  }
  return variant;
}

void Shader::OnDestroy() { m_variants.clear(); }

}  // namespace Engine
